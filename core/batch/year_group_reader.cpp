#include "year_group_reader.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "header_line.h"
#include "text_join.h"

namespace abitur::batch {

namespace {

// The result of a line with an error: no verdicts.
const CheckResult kNoVerdicts{};

// Extra cells a message quotes at most.
constexpr std::size_t kQuotedExtras = 3;

std::string_view encodingName(Encoding encoding) {
    return encoding == Encoding::windows1252 ? "Windows-1252" : "UTF-8";
}

// "Zeile 4, Spalte P3: …" or "Zeile 4: Deutsch steht …": the problems of the line, then those
// of its choice, one after the other. Returns the part after the line's number.
std::string_view lineErrorText(std::size_t line, const std::vector<std::string>& ofLine,
                               const std::vector<std::string>& ofChoice, std::string& out) {
    const std::string& first = ofLine.empty() ? ofChoice.front() : ofLine.front();
    // Written into the text kept from the line before, without a string for each piece.
    out = "Zeile ";
    std::array<char, 24> digits;
    const auto [end, ok] = std::to_chars(digits.begin(), digits.end(), line);
    out.append(digits.data(), end);
    out += first.starts_with("Spalte ") ? ", " : ": ";
    const std::size_t start = out.size();
    for (const std::vector<std::string>* problems : {&ofLine, &ofChoice}) {
        for (const std::string& problem : *problems) {
            out += out.size() == start ? "" : " ";
            out += problem;
        }
    }
    return std::string_view(out).substr(start);
}

// What the choice cells give: their problems, or the model's verdicts when they have none.
ChoiceOutcome outcomeOf(const ChoiceCells& cells) {
    ChoiceOutcome outcome;
    if (const std::optional<Choice> read = readChoice(cells, outcome.problems)) {
        outcome.result = checkChoice(*read);
    }
    return outcome;
}

// The choice cells of a line without quotes as they stand in it, when they are the line's
// columns one after the other (as P1 to P5 and BLL usually are): each starts right after the
// separator that ends the one before. Empty otherwise.
std::string_view joinedChoice(const ChoiceCells& cells) {
    if (cells.slots[0].data() == nullptr) {  // a cell the line is too short for
        return {};
    }
    const char* end = cells.slots[0].data() + cells.slots[0].size();
    const auto follows = [&end](std::string_view cell) {
        const bool next = cell.data() == end + 1;
        end = cell.data() + cell.size();
        return next;
    };
    for (std::size_t s = 1; s < kExamSlots; ++s) {
        if (!follows(cells.slots[s])) {
            return {};
        }
    }
    if (cells.bll.data() != nullptr && !follows(cells.bll)) {
        return {};
    }
    return std::string_view(cells.slots[0].data(), std::size_t(end - cells.slots[0].data()));
}

}  // namespace

bool YearGroupReader::feed(std::string_view bytes) {
    return error_.empty() && splitter_.feed(bytes);
}

bool YearGroupReader::finish() {
    if (!error_.empty() || !splitter_.finish()) {
        return false;
    }
    return haveHeader_ || stop(
                              "Die Datei ist leer: Sie hat keine Kopfzeile mit den Spalten P1 "
                              "bis P5.");
}

bool YearGroupReader::stop(std::string reason) {
    error_ = std::move(reason);
    return false;
}

bool YearGroupReader::record(const RawRecord& record) {
    Decoded how = Decoded::asFile;
    // A line known to be ASCII reads the same in both encodings, and has no byte order mark.
    const std::string_view text =
        record.ascii ? record.bytes : decoder_.decode(record.bytes, firstRecord_, decoded_, how);
    firstRecord_ = false;
    if (how == Decoded::unreadable) {
        return stop(concat({"Zeile ", number(record.line),
                            " ist weder UTF-8 noch Windows-1252 und damit kein lesbarer Text."}));
    }
    if (!haveHeader_) {
        return readHeaderLine(text, record);
    }
    readPupilLine(text, record, how);
    return true;
}

bool YearGroupReader::readHeaderLine(std::string_view text, const RawRecord& record) {
    if (isEmptyLine(text)) {
        return true;
    }
    std::string reason;
    std::optional<Header> header = readHeader(text, record.line, record.quotes, reason);
    if (!header) {
        return stop(std::move(reason));
    }
    header_ = std::move(*header);
    haveHeader_ = true;
    splitter_.setSeparator(header_.separator);
    sink_.header(header_);
    return true;
}

void YearGroupReader::readPupilLine(std::string_view text, const RawRecord& record, Decoded how) {
    splitCells(text, header_.separator, record.quotes, cells_);
    if (std::all_of(cells_.cells.begin(), cells_.cells.end(), isBlankCell)) {
        return;
    }
    // A line with fewer cells than the header has the rest empty.
    const std::size_t width = header_.names.size();
    if (cells_.cells.size() < width) {
        cells_.cells.resize(width);
    }
    const std::span<const std::string_view> columns(cells_.cells.data(), width);
    problems_.clear();
    collectProblems(how);
    // A member as the pupil below, for the same reason.
    ChoiceCells& choice = choice_;
    for (std::size_t s = 0; s < kExamSlots; ++s) {
        choice.slots[s] = columns[header_.slotColumns[s]];
    }
    choice.bll = header_.bllColumn != kNoColumn ? columns[header_.bllColumn] : std::string_view();
    const ChoiceOutcome& outcome =
        choices_.find(choice, record.quotes ? "" : joinedChoice(choice), outcomeOf);
    // The pupil is a member, each of its fields set anew: clearing a new one for every line
    // costs more than the line's check.
    pupil_.line = record.line;
    pupil_.cells = columns;
    pupil_.text = text;
    if (problems_.empty() && outcome.problems.empty()) {
        pupil_.error = {};
        pupil_.problems = {};
        pupil_.result = outcome.result;
    } else {
        pupil_.problems = lineErrorText(record.line, problems_, outcome.problems, errorText_);
        pupil_.error = errorText_;
        pupil_.result = kNoVerdicts;
    }
    sink_.pupil(pupil_);
}

// What is wrong with the line apart from its choice: its encoding, text after a closing quote,
// cells beyond the header's.
void YearGroupReader::collectProblems(Decoded how) {
    if (how == Decoded::otherEncoding) {
        const Encoding file = decoder_.encoding();
        const Encoding other = file == Encoding::utf8 ? Encoding::windows1252 : Encoding::utf8;
        problems_.push_back(
            concat({"Die Zeile ist nicht wie die übrige Datei in ", encodingName(file),
                    " geschrieben, sondern in ", encodingName(other), "."}));
    }
    if (cells_.textAfterQuote < header_.names.size()) {
        problems_.push_back(concat({"Spalte ", cellName(cells_.textAfterQuote),
                                    ": Nach dem schließenden Anführungszeichen folgt noch Text."}));
    }
    std::string extras;
    std::size_t quotedExtras = 0;
    for (std::size_t i = header_.names.size(); i < cells_.cells.size(); ++i) {
        if (!isBlankCell(cells_.cells[i]) && quotedExtras++ < kQuotedExtras) {
            extras += concat({extras.empty() ? "" : ", ", quoted(cells_.cells[i])});
        }
    }
    if (!extras.empty()) {
        problems_.push_back(
            concat({"Die Zeile hat ", number(cells_.cells.size()), " Zellen, die Kopfzeile nur ",
                    number(header_.names.size()), "; darüber hinaus steht ", extras,
                    quotedExtras > kQuotedExtras ? " …" : "", "."}));
    }
}

// How a message names a column: "P3", "BLL", „Name“ or its number from 1.
std::string YearGroupReader::cellName(std::size_t column) const {
    for (std::size_t s = 0; s < kExamSlots; ++s) {
        if (header_.slotColumns[s] == column) {
            return std::string(slotName(s));
        }
    }
    if (column == header_.bllColumn) {
        return "BLL";
    }
    const std::string_view name = trimmed(header_.names[column]);
    return name.empty() ? number(column + 1) : quoted(name);
}

}  // namespace abitur::batch
