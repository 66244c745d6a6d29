#include "file_head.h"

#include <algorithm>

#include "accepted_names.h"
#include "csv_scanner.h"
#include "text_join.h"

namespace abitur::batch {

namespace {

constexpr std::size_t kHeaderSearchLines = 20;
constexpr std::string_view kSeparators = ";\t,";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// Whether "sep=" may name the byte: a tab or a sign of ASCII that is no letter, digit or quote.
bool mayBeSeparator(char c) {
    const bool alphanumeric = (c >= '0' && c <= '9') || (lower(c) >= 'a' && lower(c) <= 'z');
    return c == '\t' || (c > ' ' && c < 0x7F && c != '"' && !alphanumeric);
}

// Whether a line before the header is empty: nothing but blanks, separators and quotes, as a
// spreadsheet writes an empty row.
bool isEmptyLine(std::string_view text) {
    return text.find_first_not_of(" \t\";,") == std::string_view::npos;
}

// The start of the line for a message: at most about 60 bytes, cut between characters, its
// control characters shown as U+FFFD.
std::string excerpt(std::string_view text) {
    std::size_t cut = std::min<std::size_t>(text.size(), 60);
    while (cut < text.size() && cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    std::string shown;
    appendShown(shown, text.substr(0, cut));
    return cut < text.size() ? shown + "…" : shown;
}

std::string missingColumns(const Header& header) {
    std::vector<std::string_view> missing;
    for (std::size_t s = 0; s < kExamSlots; ++s) {
        if (header.slotColumns[s] == kNoColumn) {
            missing.push_back(slotName(s));
        }
    }
    std::string list;
    for (std::size_t i = 0; i < missing.size(); ++i) {
        list += concat({i == 0 ? "" : i + 1 == missing.size() ? " und " : ", ", missing[i]});
    }
    return concat({"Der Kopfzeile (Zeile ", number(header.line), ") ",
                   missing.size() == 1 ? "fehlt die Spalte " : "fehlen die Spalten ", list, "."});
}

}  // namespace

// The search for the header under one separator, fed the file's bytes after its prefix. It is
// over once it found the header (and error() says so when a slot is named twice), or saw 20
// lines that are not empty without it, or found the file unreadable.
class HeaderSearch : private CsvScanner::Receiver {
  public:
    HeaderSearch(char separator, std::size_t firstLine, bool byteOrderMark)
        : scanner_(separator, firstLine, *this) {
        if (byteOrderMark) {
            decoder_.startsWithByteOrderMark();
        }
    }

    void feed(std::string_view bytes) { over_ = !scanner_.feed(bytes) || over_; }
    void finish() {
        scanner_.finish();
        over_ = true;
    }

    bool over() const { return over_; }
    // Whether it may still find a header on the line or before it.
    bool mayFindBy(std::size_t line) const { return !over_ && scanner_.lineStart() <= line; }
    const std::optional<Header>& header() const { return header_; }
    const TextDecoder& decoder() const { return decoder_; }
    std::size_t slotsNamed() const { return slotsNamed_; }  // the most by a line not naming all
    const std::string& error() const { return error_.empty() ? scanner_.error() : error_; }
    bool binary() const { return scanner_.binary(); }

    // Why no header was found, when none was.
    std::string noHeaderReason() const {
        if (nonEmptyLines_.empty()) {
            return "Die Datei ist leer: Sie hat keine Kopfzeile mit den Spalten P1 bis P5.";
        }
        if (mostNamed_) {
            return missingColumns(*mostNamed_);
        }
        const bool all = nonEmptyLines_.size() < kHeaderSearchLines;
        return concat({"Die Datei hat keine Kopfzeile: ",
                       all ? "Keine ihrer Zeilen" : "Keine der ersten 20 nicht leeren Zeilen",
                       " nennt die Spalten P1 bis P5 (etwa „P1“, „PF1“, „1. Prüfungsfach“ oder "
                       "„Prüfungsfach 1“). Die erste nicht leere Zeile (Zeile ",
                       number(nonEmptyLines_.front()), "): ", quoted(excerpt(firstLine_))});
    }

  private:
    bool line(const ScannedLine& line) override {
        const DecodedLine decoded = decoder_.decode(line);
        if (decoded.how == Decoded::unreadable) {
            error_ = concat({"Zeile ", number(line.line),
                             " ist weder UTF-8 noch Windows-1252 und damit kein lesbarer Text."});
            over_ = true;
        } else if (!isEmptyLine(decoded.text)) {
            nonEmptyLines_.push_back(line.line);
            if (nonEmptyLines_.size() == 1) {
                firstLine_ = decoded.text;
            }
            candidate(decoded, line.line);
            over_ = over_ || nonEmptyLines_.size() == kHeaderSearchLines;
        }
        return !over_;
    }

    // A line that is not empty: the header when its cells name all of P1 to P5.
    void candidate(const DecodedLine& line, std::size_t number) {
        Header header{.separator = scanner_.separator(), .line = number};
        header.slotColumns.fill(kNoColumn);
        std::size_t named = 0;
        std::string twice;
        for (const CellSpan& cell : line.cells) {
            const std::size_t column = header.names.size();
            header.names.emplace_back(line.text.substr(cell.begin, cell.end - cell.begin));
            const std::size_t choice = choiceColumnNamed(header.names.back());
            const bool bll = choice == kBllColumnName;
            if (choice == kNoChoiceColumn) {
                continue;
            }
            std::size_t& place = bll ? header.bllColumn : header.slotColumns[choice];
            if (place == kNoColumn) {
                place = column;
                named += bll ? 0 : 1;
            } else if (twice.empty()) {
                twice =
                    concat({"Die Spalten ", batch::number(place + 1), " (",
                            quoted(excerpt(header.names[place])), ") und ",
                            batch::number(column + 1), " (", quoted(excerpt(header.names[column])),
                            ") der Kopfzeile (Zeile ", batch::number(number), ") stehen beide für ",
                            bll ? "BLL" : slotName(choice), "."});
            }
        }
        if (named == kExamSlots) {
            header.skippedLines.assign(nonEmptyLines_.begin(), nonEmptyLines_.end() - 1);
            header_ = std::move(header);
            error_ = std::move(twice);
            over_ = true;
        } else if (named > slotsNamed_) {
            mostNamed_ = std::move(header);
            slotsNamed_ = named;
        }
    }

    CsvScanner scanner_;
    TextDecoder decoder_;
    bool over_ = false;
    std::optional<Header> header_;
    std::string error_;
    std::vector<std::size_t> nonEmptyLines_;
    std::string firstLine_;            // the text of the first line that is not empty
    std::optional<Header> mostNamed_;  // the line naming the most slots, not all
    std::size_t slotsNamed_ = 0;
};

FileHead::FileHead() = default;
FileHead::~FileHead() = default;

const Header& FileHead::header() const {
    return *chosen_->header();
}

const TextDecoder& FileHead::decoder() const {
    return chosen_->decoder();
}

FileHead::Outcome FileHead::feed(std::string_view bytes) {
    held_ += bytes;
    if (prefixKnown_) {
        for (const auto& search : searches_) {
            search->feed(bytes);
        }
    } else if (!readPrefix(false)) {
        return error_.empty() ? Outcome::undecided : Outcome::failed;
    }
    return decide();
}

FileHead::Outcome FileHead::finish() {
    if (!prefixKnown_ && !readPrefix(true)) {
        return Outcome::failed;
    }
    for (const auto& search : searches_) {
        search->finish();
    }
    return decide();
}

// The byte order mark and the "sep=X" line (then a line break or the end of the file) at the
// file's start, once no more bytes could change them; then a search for each separator, fed
// what came after them. False while they are not known, or when the file is binary data.
bool FileHead::readPrefix(bool atEnd) {
    std::string_view bytes = held_;
    if (bytes.starts_with(kByteOrderMark)) {
        byteOrderMark_ = true;
        prefixLength_ = kByteOrderMark.size();
        bytes.remove_prefix(kByteOrderMark.size());
    } else if (!atEnd && kByteOrderMark.starts_with(bytes)) {
        return false;
    }
    const std::string_view sep = "sep=";
    const auto mismatch = std::mismatch(sep.begin(), sep.end(), bytes.begin(), bytes.end(),
                                        [](char a, char b) { return a == lower(b); });
    const std::string_view after = bytes.substr(std::min(bytes.size(), sep.size() + 1));
    if (mismatch.first == sep.end() || mismatch.second == bytes.end()) {  // "sep=" begun
        if (!atEnd && (bytes.size() <= sep.size() + 1 || after == "\r")) {
            return false;
        }
        if (bytes.size() > sep.size() && mayBeSeparator(bytes[sep.size()]) &&
            (after.empty() || after[0] == '\r' || after[0] == '\n')) {
            separator_ = bytes[sep.size()];
            prefixLength_ += sep.size() + 1 +
                             std::min<std::size_t>(after.size(), after.starts_with("\r\n") ? 2 : 1);
        }
    }
    prefixKnown_ = true;
    const std::string_view separators =
        separator_ != 0 ? std::string_view(&separator_, 1) : kSeparators;
    for (char separator : separators) {
        searches_.push_back(std::make_unique<HeaderSearch>(separator, firstLine(), byteOrderMark_));
        searches_.back()->feed(lines());
    }
    return true;
}

// The search that found the header on the earliest line (of two on one line, the one tried
// first), once no other can still find one before it. Without a header: the reason of the line
// that named most of the slots, under any separator, else the first separator's.
FileHead::Outcome FileHead::decide() {
    const HeaderSearch* best = nullptr;
    for (const auto& search : searches_) {
        if (search->header() && (!best || search->header()->line < best->header()->line)) {
            best = search.get();
        }
    }
    for (const auto& search : searches_) {
        if (best ? search.get() != best && search->mayFindBy(best->header()->line)
                 : !search->over()) {
            return Outcome::undecided;
        }
    }
    if (best) {
        chosen_ = best;
        error_ = best->error();
        return error_.empty() ? Outcome::found : Outcome::failed;
    }
    const HeaderSearch* reason = searches_.front().get();
    for (const auto& search : searches_) {
        reason = search->slotsNamed() > reason->slotsNamed() ? search.get() : reason;
    }
    const bool failed = reason->slotsNamed() == 0 && !reason->error().empty();
    error_ = failed ? reason->error() : reason->noHeaderReason();
    if (failed && reason->binary()) {
        error_ = binaryReason(held_, error_);
    }
    return Outcome::failed;
}

std::string binaryReason(std::string_view fileStart, std::string_view nulByte) {
    const auto starts = [fileStart](std::string_view bytes) {
        return fileStart.starts_with(bytes);
    };
    if (starts("\xFF\xFE") || starts("\xFE\xFF")) {
        return "Die Datei ist als UTF-16 gespeichert. Bitte im Tabellenprogramm als „CSV UTF-8“ "
               "oder „CSV (Trennzeichen-getrennt)“ speichern.";
    }
    if (starts("PK\3\4") || starts("\xD0\xCF\x11\xE0")) {
        return "Die Datei ist eine Arbeitsmappe (xlsx, ods oder xls), keine Textdatei. Bitte im "
               "Tabellenprogramm als CSV speichern.";
    }
    return std::string(nulByte);
}

}  // namespace abitur::batch
