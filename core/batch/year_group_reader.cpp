#include "year_group_reader.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "choice_cache.h"
#include "csv_scanner.h"
#include "file_head.h"
#include "text_decoding.h"
#include "text_join.h"

namespace abitur::batch {

namespace {

// The result of a line with an error: no verdicts.
const CheckResult kNoVerdicts{};

// Extra cells a message quotes at most.
constexpr std::size_t kQuotedExtras = 3;

// "Zeile 4, Spalte P3: …" or "Zeile 4: Deutsch steht …": the problems of the line, then those
// of its choice, one after the other. Returns the part after the line's number.
std::string_view lineErrorText(std::size_t line, const std::vector<std::string>& ofLine,
                               const std::vector<std::string>& ofChoice, std::string& out) {
    const std::string& first = ofLine.empty() ? ofChoice.front() : ofLine.front();
    out.assign("Zeile ");  // into the text kept from the line before, without allocating
    out += number(line);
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

}  // namespace

// The table's lines: the file's start held until the header is known, then each line read as
// it comes.
class YearGroupReader::Lines : private CsvScanner::Receiver {
  public:
    explicit Lines(YearGroupSink& sink) : sink_(sink), head_(std::make_unique<FileHead>()) {}

    bool feed(std::string_view bytes) {
        if (!error_.empty()) {
            return false;
        }
        return scanner_ ? scanner_->feed(bytes) || stopped() : afterHead(head_->feed(bytes));
    }

    bool finish() {
        if (!error_.empty() || (!scanner_ && !afterHead(head_->finish()))) {
            return false;
        }
        return scanner_->finish() || stopped();
    }

    const std::string& error() const { return error_; }

  private:
    bool afterHead(FileHead::Outcome outcome);
    bool stopped();
    bool line(const ScannedLine& line) override;
    void readPupil(const DecodedLine& line, const ScannedLine& scanned);
    void collectProblems(Decoded how, std::size_t textAfterQuote, std::size_t cellCount);
    std::string cellName(std::size_t column) const;
    static std::string_view joinedChoice(const ChoiceCells& choice, bool quotes);

    YearGroupSink& sink_;
    std::unique_ptr<FileHead> head_;  // until the header is known
    std::optional<CsvScanner> scanner_;
    std::string fileStart_;  // the file's first bytes, which tell what binary data is
    Header header_;
    TextDecoder decoder_;
    ChoiceCache choices_;
    // Reused from line to line, so that a long file costs no allocation per line.
    std::vector<std::string_view> cells_;
    std::vector<std::string> problems_;  // of the line, apart from its choice
    Pupil pupil_;
    std::string errorText_;
    std::string error_;
};

// The header is known once the head says so: the lines are read again from the start, with the
// separator settled, and the head's memory goes.
bool YearGroupReader::Lines::afterHead(FileHead::Outcome outcome) {
    if (outcome == FileHead::Outcome::undecided) {
        return true;
    }
    if (outcome == FileHead::Outcome::failed) {
        error_ = head_->error();
        return false;
    }
    header_ = head_->header();
    decoder_ = head_->decoder();
    fileStart_ = head_->fileStart();
    sink_.header(header_);
    scanner_.emplace(header_.separator, head_->firstLine(),
                     static_cast<CsvScanner::Receiver&>(*this));
    const bool fed = scanner_->feed(head_->lines());
    head_.reset();
    return fed || stopped();
}

bool YearGroupReader::Lines::stopped() {
    if (error_.empty()) {
        error_ =
            scanner_->binary() ? binaryReason(fileStart_, scanner_->error()) : scanner_->error();
    }
    return false;
}

bool YearGroupReader::Lines::line(const ScannedLine& line) {
    if (line.line <= header_.line) {
        return true;  // read with the head
    }
    const auto blank = [&line](const CellSpan& cell) {
        return isBlankCell(line.text.substr(cell.begin, cell.end - cell.begin));
    };
    if (std::all_of(line.cells.begin(), line.cells.end(), blank)) {
        return true;
    }
    const DecodedLine decoded = decoder_.decode(line);
    if (decoded.how == Decoded::unreadable) {
        error_ = concat({"Zeile ", number(line.line),
                         " ist weder UTF-8 noch Windows-1252 und damit kein lesbarer Text."});
        return false;
    }
    readPupil(decoded, line);
    return true;
}

void YearGroupReader::Lines::readPupil(const DecodedLine& line, const ScannedLine& scanned) {
    // A line with fewer cells than the header has the rest empty.
    const std::size_t cellCount = line.cells.size();
    const std::size_t width = header_.names.size();
    cells_.resize(std::max(cellCount, width));
    for (std::size_t i = 0; i < cellCount; ++i) {
        cells_[i] = line.text.substr(line.cells[i].begin, line.cells[i].end - line.cells[i].begin);
    }
    std::fill(cells_.begin() + std::ptrdiff_t(cellCount), cells_.end(), std::string_view());
    problems_.clear();
    collectProblems(line.how, scanned.textAfterQuote, cellCount);
    ChoiceCells choice;
    for (std::size_t s = 0; s < kExamSlots; ++s) {
        choice.slots[s] = cells_[header_.slotColumns[s]];
    }
    choice.bll = header_.bllColumn != kNoColumn ? cells_[header_.bllColumn] : std::string_view();
    const ChoiceOutcome& outcome = choices_.find(choice, joinedChoice(choice, scanned.quotes));
    pupil_.line = scanned.line;
    pupil_.cells = std::span<const std::string_view>(cells_.data(), width);
    pupil_.text = line.text;
    pupil_.quotes = scanned.quotes;
    if (problems_.empty() && outcome.problems.empty()) {
        pupil_.error = {};
        pupil_.problems = {};
        pupil_.result = outcome.result;
    } else {
        pupil_.problems = lineErrorText(scanned.line, problems_, outcome.problems, errorText_);
        pupil_.error = errorText_;
        pupil_.result = kNoVerdicts;
    }
    sink_.pupil(pupil_);
}

// What is wrong with the line apart from its choice: its encoding, text after a closing quote,
// cells beyond the header's.
void YearGroupReader::Lines::collectProblems(Decoded how, std::size_t textAfterQuote,
                                             std::size_t cellCount) {
    const std::size_t width = header_.names.size();
    if (how == Decoded::otherEncoding) {
        const Encoding file = decoder_.encoding();
        const Encoding other = file == Encoding::utf8 ? Encoding::windows1252 : Encoding::utf8;
        problems_.push_back(
            concat({"Die Zeile ist nicht wie die übrige Datei in ", encodingName(file),
                    " geschrieben, sondern in ", encodingName(other), "."}));
    }
    if (textAfterQuote < width) {
        problems_.push_back(concat({"Spalte ", cellName(textAfterQuote),
                                    ": Nach dem schließenden Anführungszeichen folgt noch Text."}));
    }
    std::string extras;
    std::size_t quotedExtras = 0;
    for (std::size_t i = width; i < cellCount; ++i) {
        if (!isBlankCell(cells_[i]) && quotedExtras++ < kQuotedExtras) {
            extras += concat({extras.empty() ? "" : ", ", quoted(cells_[i])});
        }
    }
    if (!extras.empty()) {
        problems_.push_back(concat(
            {"Die Zeile hat ", number(cellCount), " Zellen, die Kopfzeile nur ", number(width),
             "; darüber hinaus steht ", extras, quotedExtras > kQuotedExtras ? " …" : "", "."}));
    }
}

// The choice cells as they stand in a line without quotes, when they follow each other in it
// (P1 to P5, then BLL, as tables mostly have them); else empty.
std::string_view YearGroupReader::Lines::joinedChoice(const ChoiceCells& choice, bool quotes) {
    const char* end = choice.slots[0].data();
    const auto follows = [&end](std::string_view cell) {
        if (cell.data() != end || end == nullptr) {  // a cell the line is too short for has none
            return false;
        }
        end = cell.data() + cell.size() + 1;  // after its separator
        return true;
    };
    const bool joined = !quotes && std::all_of(choice.slots.begin(), choice.slots.end(), follows) &&
                        (choice.bll.data() == nullptr || follows(choice.bll));
    return joined ? std::string_view(choice.slots[0].data(),
                                     std::size_t(end - 1 - choice.slots[0].data()))
                  : std::string_view();
}

// How a message names a column: "P3", "BLL", „Name“ or its number from 1.
std::string YearGroupReader::Lines::cellName(std::size_t column) const {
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

YearGroupReader::YearGroupReader(YearGroupSink& sink) : lines_(std::make_unique<Lines>(sink)) {}

YearGroupReader::~YearGroupReader() = default;

bool YearGroupReader::feed(std::string_view bytes) {
    return lines_->feed(bytes);
}

bool YearGroupReader::finish() {
    return lines_->finish();
}

const std::string& YearGroupReader::error() const {
    return lines_->error();
}

}  // namespace abitur::batch
