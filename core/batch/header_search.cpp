/*
 * Looks for the header under one separator while the file's bytes stream in. The scanner calls
 * line() back for each line; it is decoded, and unless empty it is counted and handed to
 * candidate(). over_ ends the search at the header, at the line limit or at an unreadable line,
 * and the decoder then stands just after the last line read. Lines that name only some slots are
 * remembered for noHeaderReason().
 */
#include "header_search.h"

#include "accepted_names.h"
#include "messages.h"

namespace abitur::batch {

namespace {

constexpr std::size_t kHeaderSearchLines = 20;

// Whether a line before the header is empty: it holds nothing but blanks, separators of any of
// the three kinds and quote characters, as a spreadsheet writes an empty row.
bool isEmptyLine(std::string_view text) {
    return text.find_first_not_of(" \t\";,") == std::string_view::npos;
}

}  // namespace

HeaderSearch::HeaderSearch(char separator, std::size_t firstLine, std::string_view fileStart,
                           bool byteOrderMark)
    : scanner_(separator, firstLine, fileStart, *this) {
    // The bytes fed begin after the mark, so the decoder cannot see it and has to be told.
    if (byteOrderMark) {
        decoder_.startsWithByteOrderMark();
    }
}

std::string HeaderSearch::noHeaderReason() const {
    if (nonEmptyLines_.empty()) {
        return message::emptyFile();
    }
    if (mostNamed_) {
        return message::missingColumns(*mostNamed_);
    }
    return message::noHeader(nonEmptyLines_.size() < kHeaderSearchLines, nonEmptyLines_.front(),
                             firstLine_);
}

bool HeaderSearch::line(const ScannedLine& line) {
    const DecodedLine decoded = decoder_.decode(line);
    if (decoded.how == Decoded::unreadable) {
        unreadable(message::unreadableLine(line.line));
    } else if (!isEmptyLine(decoded.text)) {
        // Counted before candidate() runs, which relies on this line being the last entry.
        nonEmptyLines_.push_back(line.line);
        if (nonEmptyLines_.size() == 1) {
            firstLine_ = decoded.text;
        }
        candidate(decoded, line.line);
        // Set after candidate(), so the 20th line that is not empty can still be the header.
        over_ = over_ || nonEmptyLines_.size() == kHeaderSearchLines;
    }
    return !over_;
}

void HeaderSearch::unreadable(std::string reason) {
    error_ = std::move(reason);
    over_ = true;
}

// A line that is not empty: the header when its cells name all of P1 to P5.
void HeaderSearch::candidate(const DecodedLine& line, std::size_t number) {
    Header header{.separator = scanner_.separator(), .line = number};
    header.slotColumns.fill(kNoColumn);
    std::size_t named = 0;
    std::string twice;
    for (const CellSpan& cell : line.cells) {
        // The cell's index from 0. The name is stored before namedTwice is called, because that
        // message quotes header.names at both columns.
        const std::size_t column = header.names.size();
        header.names.emplace_back(line.text.substr(cell.begin, cell.end - cell.begin));
        const std::size_t choice = choiceColumnNamed(header.names.back());
        if (choice == kNoChoiceColumn) {
            continue;
        }
        const bool bll = choice == kBllColumnName;
        std::size_t& place = bll ? header.bllColumn : header.slotColumns[choice];
        if (place == kNoColumn) {
            place = column;
            named += bll ? 0 : 1;
        } else if (twice.empty()) {
            twice = message::namedTwice(header, place, column, bll ? "BLL" : slotName(choice));
        }
    }
    if (named == kExamSlots) {
        header.skippedLines.assign(nonEmptyLines_.begin(), nonEmptyLines_.end() - 1);
        header_ = std::move(header);
        // A header with a doubled column still ends the search, so callers must look at error() as
        // well as header().
        error_ = std::move(twice);
        // Strictly more, so among lines naming equally many slots the earliest is kept, and a line
        // naming none is never kept.
        over_ = true;
    } else if (named > slotsNamed_) {
        mostNamed_ = std::move(header);
        slotsNamed_ = named;
    }
}

}  // namespace abitur::batch
