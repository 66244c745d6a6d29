/*
 * Turns each scanned line after the header into one Pupil for the sink. A line is decoded, its
 * cells are laid out by the header's columns, and then both its own problems and the outcome of
 * its choice are gathered; a single problem of either kind replaces the verdicts with an error
 * text. The cells and the Pupil are reused, so what the sink gets holds only during its call.
 */
#include "pupil_line.h"

#include <algorithm>

#include "cell_text.h"
#include "messages.h"

namespace abitur::batch {

PupilLines::PupilLines(YearGroupSink& sink, const Header& header, const TextDecoder& decoder)
    : sink_(sink), header_(header), decoder_(decoder) {
    std::vector<std::size_t> columns(header.slotColumns.begin(), header.slotColumns.end());
    if (header.bllColumn != kNoColumn) {
        columns.push_back(header.bllColumn);
    }
    // firstChoice_ is set only in the last step, so a gap leaves it at kNoColumn: columns 2, 3, 4,
    // 5, 6 give 2, while 2, 3, 5, 6, 7 end the loop at the 5.
    for (std::size_t i = 1; i < columns.size() && columns[i] == columns[0] + i; ++i) {
        firstChoice_ = i + 1 == columns.size() ? columns[0] : kNoColumn;
    }
    lastChoice_ = columns.back();
}

bool PupilLines::line(const ScannedLine& line) {
    if (line.line <= header_.line) {
        return true;  // read by the head
    }
    const auto blank = [&line](const CellSpan& cell) {
        return isBlankCell(line.text.substr(cell.begin, cell.end - cell.begin));
    };
    if (std::all_of(line.cells.begin(), line.cells.end(), blank)) {
        return true;
    }
    const DecodedLine decoded = decoder_.decode(line);
    if (decoded.how == Decoded::unreadable) {
        error_ = message::unreadableLine(line.line);
        return false;
    }
    // A line with fewer cells than the header has the rest empty.
    const std::size_t cellCount = decoded.cells.size();
    const std::size_t width = header_.names.size();
    // Never narrower than the header, so its columns can be used as indexes even in a short line;
    // surplus cells are kept for collectProblems.
    cells_.resize(std::max(cellCount, width));
    for (std::size_t i = 0; i < cellCount; ++i) {
        const CellSpan cell = decoded.cells[i];
        cells_[i] = decoded.text.substr(cell.begin, cell.end - cell.begin);
    }
    // Without this, a short line would show views left over from an earlier line.
    std::fill(cells_.begin() + std::ptrdiff_t(cellCount), cells_.end(), std::string_view());
    problems_.clear();
    collectProblems(line, decoded.how, cellCount);
    // A missing last choice cell is a null view, from which check could not measure the joined
    // text.
    const ChoiceOutcome& outcome = check(line.asWritten && lastChoice_ < cellCount);
    pupil_.line = line.line;
    pupil_.cells = std::span<const std::string_view>(cells_.data(), width);
    pupil_.joined = line.asWritten && cellCount == width ? decoded.text : std::string_view();
    const bool checked = problems_.empty() && outcome.problems.empty();
    pupil_.problems = checked
                          ? std::string_view()
                          : message::lineError(line.line, problems_, outcome.problems, errorText_);
    // Taken only after lineError was given errorText_, since changing the string could invalidate
    // an earlier view.
    pupil_.error = checked ? std::string_view() : std::string_view(errorText_);
    // Looks at the last problem only, so this depends on the order in which the choice's problems
    // are listed.
    pupil_.unknownName =
        !outcome.problems.empty() && outcome.problems.back() == message::kKnownNames;
    // Reset explicitly, or a faulty line would carry the verdicts of the pupil before it.
    pupil_.result = checked ? outcome.result : CheckResult{};
    pupil_.choice = checked ? outcome.choice : Choice{};
    sink_.pupil(pupil_);
    return true;
}

// The outcome of the line's choice; joinable: the line is as written and has all choice cells.
const ChoiceOutcome& PupilLines::check(bool joinable) {
    ChoiceCells choice;
    for (std::size_t s = 0; s < kExamSlots; ++s) {
        choice.slots[s] = cells_[header_.slotColumns[s]];
    }
    choice.bll = header_.bllColumn != kNoColumn ? cells_[header_.bllColumn] : std::string_view();
    std::string_view joined;  // the cache's key as the line has it, when its columns allow
    if (joinable && firstChoice_ != kNoColumn) {
        // Runs from the first choice cell's start to the last one's end, separators included: with
        // columns 1 to 5, "x;D;M;E;G;B;y" gives "D;M;E;G;B".
        const char* first = cells_[firstChoice_].data();
        joined = {first,
                  std::size_t(cells_[lastChoice_].data() + cells_[lastChoice_].size() - first)};
    }
    return choices_.find(choice, joined);
}

// What is wrong with the line apart from its choice: its encoding, text after a closing quote,
// cells beyond the header's.
void PupilLines::collectProblems(const ScannedLine& line, Decoded how, std::size_t cellCount) {
    if (how == Decoded::otherEncoding) {
        problems_.push_back(message::otherEncoding(decoder_.encoding() == Encoding::utf8));
    }
    const std::size_t width = header_.names.size();
    if (line.textAfterQuote < width) {
        problems_.push_back(message::textAfterQuote(header_, line.textAfterQuote));
    }
    if (cellCount > width) {
        // Surplus cells alone are not yet a problem; an empty message means there is nothing to
        // report.
        std::string extra = message::extraCells(width, std::span(cells_.data(), cellCount));
        if (!extra.empty()) {
            problems_.push_back(std::move(extra));
        }
    }
}

}  // namespace abitur::batch
