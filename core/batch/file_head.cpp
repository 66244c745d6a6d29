#include "file_head.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "cell_text.h"
#include "column_names.h"
#include "csv_scanner.h"
#include "messages.h"

namespace abitur::batch {

namespace {

constexpr std::size_t kHeaderSearchLines = 20;

// Whether a line before the header is empty: it holds nothing but blanks, separators of any of
// the three kinds and quote characters, as a spreadsheet writes an empty row.
bool isEmptyLine(std::string_view text) {
    return text.find_first_not_of(" \t\";,") == std::string_view::npos;
}

constexpr std::string_view kSeparators = ";\t,";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Whether "sep=" may name the byte: a tab or a sign of ASCII that is no letter, digit or quote.
bool mayBeSeparator(char c) {
    return c == '\t' || (c > ' ' && c < 0x7F && c != '"' && !std::isalnum(c));
}

}  // namespace

// The search under one separator, fed the file's bytes after its prefix (byte order mark, "sep="
// line). It is over once it found the header (error says so when two columns name the same
// slot), or saw 20 lines that are not empty without it, or found the file unreadable.
struct HeaderSearch final : CsvScanner::Receiver {
    HeaderSearch(char separator, std::size_t firstLine, std::string_view fileStart, bool bom)
        : scanner(separator, firstLine, fileStart, *this) {
        if (bom) {
            decoder.startsWithByteOrderMark();
        }
    }

    bool line(const ScannedLine& line) override {
        const DecodedLine decoded = decoder.decode(line);
        if (decoded.how == Decoded::unreadable) {
            unreadable(message::unreadableLine(line.line));
        } else if (!isEmptyLine(decoded.text)) {
            nonEmptyLines.push_back(line.line);
            firstText = nonEmptyLines.size() == 1 ? std::string(decoded.text) : firstText;
            candidate(decoded, line.line);
            over = over || nonEmptyLines.size() == kHeaderSearchLines;
        } else {
            above.clear();
        }
        return !over;
    }
    void unreadable(std::string reason) override {
        error = std::move(reason);
        over = true;
    }
    void candidate(const DecodedLine& line, std::size_t number);

    CsvScanner scanner;
    TextDecoder decoder;  // as it stands after the header's line, once found
    bool over = false;
    std::optional<Header> header;
    std::string error;
    std::vector<std::size_t> nonEmptyLines;
    std::string firstText;            // of the first line that is not empty
    std::optional<Header> mostNamed;  // the line naming the most slots, not all
    std::size_t slotsNamed = 0;       // by that line
    bool numberedUngrouped = false;   // it named all by number, without their group above
    std::vector<std::string> above;   // the cells of the line just read, unless it was empty
};

// Gives the column the choice (0-4, kBllColumnName or kNoChoiceColumn) unless another column has
// it (the first such clash goes into `twice`). Whether that named one more slot.
bool place(Header& found, std::size_t column, std::size_t choice, std::string& twice) {
    if (choice == kNoChoiceColumn) {
        return false;
    }
    const bool bll = choice == kBllColumnName;
    std::size_t& place = bll ? found.bllColumn : found.slotColumns[choice];
    if (place == kNoColumn) {
        place = column;
        return !bll;
    }
    if (twice.empty()) {
        twice = message::namedTwice(found, place, column, slotName(choice));
    }
    return false;
}

// A header of two rows, as a spreadsheet writes merged cells: where the lower row leaves a column
// unnamed, the column takes the upper row's name ("Name", "Klasse", "BLL", "Bemerkung"), and the
// BLL may be named there only. Columns that only the upper row names widen the header.
void takeNamesFromAbove(Header& lower, const std::vector<std::string>& above) {
    std::size_t width = above.size();
    while (width > lower.names.size() && isBlankCell(above[width - 1])) {
        --width;
    }
    lower.names.resize(std::max(lower.names.size(), width));
    for (std::size_t c = 0; c < width; ++c) {
        if (!isBlankCell(lower.names[c])) {
            continue;
        }
        lower.names[c] = above[c];
        if (lower.bllColumn == kNoColumn && choiceColumnNamed(above[c]) == kBllColumnName &&
            !lower.isChoiceColumn(c)) {
            lower.bllColumn = c;
        }
    }
}

// A line that is not empty: the header when its cells name all of P1 to P5, or name them by
// their numbers under the line above, which names their group.
void HeaderSearch::candidate(const DecodedLine& line, std::size_t number) {
    Header found{.separator = scanner.separator(), .line = number};
    found.slotColumns.fill(kNoColumn);
    for (const CellSpan& cell : line.cells) {
        found.names.emplace_back(line.text.substr(cell.begin, cell.end - cell.begin));
    }
    Header byNumber = found;
    std::size_t named = 0, numbered = 0;
    std::string twice, twiceByNumber;
    for (std::size_t c = 0; c < found.names.size(); ++c) {
        const std::size_t choice = choiceColumnNamed(found.names[c]);
        named += place(found, c, choice, twice) ? 1 : 0;
        // By number: the slots by their numbers alone, the BLL by its name.
        const std::size_t slot = slotNumbered(found.names[c]);
        const std::size_t byNumberChoice = slot != kNoChoiceColumn    ? slot
                                           : choice == kBllColumnName ? choice
                                                                      : kNoChoiceColumn;
        numbered += place(byNumber, c, byNumberChoice, twiceByNumber) ? 1 : 0;
    }
    const std::size_t first =
        *std::min_element(byNumber.slotColumns.begin(), byNumber.slotColumns.end());
    const bool grouped = named < kExamSlots && numbered == kExamSlots && first < above.size() &&
                         namesSlotGroup(above[first]);
    if (grouped) {
        takeNamesFromAbove(byNumber, above);
        found = std::move(byNumber);
        named = numbered;
        twice = std::move(twiceByNumber);
    }
    above = found.names;
    if (named == kExamSlots) {
        found.skippedLines.assign(nonEmptyLines.begin(), nonEmptyLines.end() - (grouped ? 2 : 1));
        header = std::move(found);
        error = std::move(twice);
        over = true;
    } else if (numbered == kExamSlots && !numberedUngrouped) {
        // The closest a file without a header comes: the numbers without their group above.
        numberedUngrouped = true;
        slotsNamed = kExamSlots;
        mostNamed = std::move(byNumber);
    } else if (!numberedUngrouped && named > slotsNamed) {
        mostNamed = std::move(found);
        slotsNamed = named;
    }
}

FileHead::FileHead() = default;
FileHead::~FileHead() = default;

FileHead::Outcome FileHead::feed(std::string_view bytes) {
    held_ += bytes;
    if (!searches_.empty()) {
        for (const auto& search : searches_) {
            search->over = !search->scanner.feed(bytes) || search->over;
        }
    } else if (!readPrefix(false)) {
        return Outcome::undecided;
    }
    return decide();
}

FileHead::Outcome FileHead::finish() {
    if (searches_.empty()) {
        readPrefix(true);
    }
    for (const auto& search : searches_) {
        search->scanner.finish();
        search->over = true;
    }
    return decide();
}

// The byte order mark and the "sep=X" line (then a line break or the end of the file) at the
// file's start, once its first ten bytes are there (enough for both, and for fileStart()) or the
// file has ended; then a search for each separator, fed what came after them.
bool FileHead::readPrefix(bool atEnd) {
    if (!atEnd && held_.size() < 10) {
        return false;
    }
    std::string_view bytes = held_;
    const bool byteOrderMark = bytes.starts_with(kByteOrderMark);
    if (byteOrderMark) {
        prefixLength_ = kByteOrderMark.size();
        bytes.remove_prefix(kByteOrderMark.size());
    }
    const bool sep = bytes.size() >= 5 && mayBeSeparator(bytes[4]) &&
                     std::equal(bytes.begin(), bytes.begin() + 4, "sep=", [](char b, char a) {
                         return a == std::tolower(static_cast<unsigned char>(b));
                     });
    const std::string_view after = bytes.substr(std::min<std::size_t>(bytes.size(), 5));
    if (sep && (after.empty() || after[0] == '\r' || after[0] == '\n')) {
        separator_ = bytes[4];
        prefixLength_ += 5 + (after.starts_with("\r\n") ? 2 : after.empty() ? 0 : 1);
    }
    const std::string_view separators =
        separator_ != 0 ? std::string_view(&separator_, 1) : kSeparators;
    for (char separator : separators) {
        searches_.push_back(
            std::make_unique<HeaderSearch>(separator, firstLine(), fileStart(), byteOrderMark));
        searches_.back()->over = !searches_.back()->scanner.feed(lines());
    }
    return true;
}

// Once every search is over: the one that found the header on the earliest line (of two on one
// line, the one tried first). Without a header: the reason of the line that named most of the
// slots, under any separator, else the first separator's.
FileHead::Outcome FileHead::decide() {
    const HeaderSearch* best = nullptr;
    for (const auto& search : searches_) {
        if (!search->over) {
            return Outcome::undecided;
        }
        if (search->header && (!best || search->header->line < best->header->line)) {
            best = search.get();
        }
    }
    if (best) {
        chosen_ = best;
        error_ = best->error;
        return error_.empty() ? Outcome::found : Outcome::failed;
    }
    const HeaderSearch* reason = searches_.front().get();
    for (const auto& search : searches_) {
        reason = search->slotsNamed > reason->slotsNamed ? search.get() : reason;
    }
    const bool failed = reason->slotsNamed == 0 && !reason->error.empty();
    error_ = failed ? reason->error
                    : message::noHeader(reason->nonEmptyLines, reason->firstText,
                                        reason->mostNamed ? &*reason->mostNamed : nullptr,
                                        reason->numberedUngrouped);
    return Outcome::failed;
}

const Header& FileHead::header() const {
    return *chosen_->header;
}

const TextDecoder& FileHead::decoder() const {
    return chosen_->decoder;
}

}  // namespace abitur::batch
