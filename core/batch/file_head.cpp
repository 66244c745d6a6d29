#include "file_head.h"

#include <algorithm>

#include "accepted_names.h"
#include "text_join.h"

namespace abitur::batch {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// Whether "sep=" may name the byte: a tab or a sign of ASCII that is no letter, digit or quote.
bool mayBeSeparator(char c) {
    const bool alphanumeric = (c >= '0' && c <= '9') || (lower(c) >= 'a' && lower(c) <= 'z');
    return c == '\t' || (c > ' ' && c < 0x7F && c != '"' && !alphanumeric);
}

bool startsWith(std::string_view text, std::initializer_list<unsigned char> signature) {
    return text.size() >= signature.size() &&
           std::equal(signature.begin(), signature.end(), text.begin(),
                      [](unsigned char a, char b) { return a == static_cast<unsigned char>(b); });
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
    std::string missing;
    std::size_t count = 0;
    for (std::size_t s = 0; s < kExamSlots; ++s) {
        if (header.slotColumns[s] == kNoColumn) {
            missing += (missing.empty() ? "" : ", ") + std::string(slotName(s));
            ++count;
        }
    }
    const auto last = missing.rfind(", ");
    if (last != std::string::npos) {
        missing.replace(last, 2, " und ");
    }
    return concat({"Der Kopfzeile (Zeile ", number(header.line), ") ",
                   count == 1 ? "fehlt die Spalte " : "fehlen die Spalten ", missing, "."});
}

std::string columnNamedTwice(const Header& header, std::size_t first, std::size_t second,
                             std::string_view what) {
    return concat({"Die Spalten ", number(first + 1), " (", quoted(excerpt(header.names[first])),
                   ") und ", number(second + 1), " (", quoted(excerpt(header.names[second])),
                   ") der Kopfzeile (Zeile ", number(header.line), ") stehen beide für ", what,
                   "."});
}

}  // namespace

std::optional<FilePrefix> readPrefix(std::string_view bytes, bool atEnd) {
    FilePrefix prefix;
    if (!atEnd && bytes.size() < kByteOrderMark.size() && kByteOrderMark.starts_with(bytes)) {
        return std::nullopt;
    }
    if (bytes.starts_with(kByteOrderMark)) {
        prefix.byteOrderMark = true;
        prefix.length = kByteOrderMark.size();
        bytes.remove_prefix(kByteOrderMark.size());
    }
    constexpr std::string_view kSep = "sep=";
    for (std::size_t i = 0; i < std::min(bytes.size(), kSep.size()); ++i) {
        if (lower(bytes[i]) != kSep[i]) {
            return prefix;
        }
    }
    // "sep=X", then a line break or the end of the file; a CR may be followed by an LF.
    const std::size_t breakAt = kSep.size() + 1;
    const std::string_view after = bytes.substr(std::min(bytes.size(), breakAt));
    if (!atEnd && (bytes.size() <= breakAt || after == "\r")) {
        return std::nullopt;
    }
    if (bytes.size() < breakAt || !mayBeSeparator(bytes[kSep.size()]) ||
        !(after.empty() || after[0] == '\r' || after[0] == '\n')) {
        return prefix;
    }
    prefix.separator = bytes[kSep.size()];
    prefix.length +=
        breakAt + std::min<std::size_t>(after.size(), after.starts_with("\r\n") ? 2 : 1);
    return prefix;
}

bool isEmptyLine(std::string_view text) {
    return text.find_first_not_of(" \t\";,") == std::string_view::npos;
}

std::string scanErrorText(ScanError error, std::size_t line, std::string_view fileStart) {
    switch (error) {
        case ScanError::nulByte:
            if (startsWith(fileStart, {0xFF, 0xFE}) || startsWith(fileStart, {0xFE, 0xFF})) {
                return "Die Datei ist als UTF-16 gespeichert. Bitte im Tabellenprogramm als "
                       "„CSV UTF-8“ oder „CSV (Trennzeichen-getrennt)“ speichern.";
            }
            if (startsWith(fileStart, {'P', 'K', 3, 4}) ||
                startsWith(fileStart, {0xD0, 0xCF, 0x11, 0xE0})) {
                return "Die Datei ist eine Arbeitsmappe (xlsx, ods oder xls), keine Textdatei. "
                       "Bitte im Tabellenprogramm als CSV speichern.";
            }
            return concat({"Die Datei enthält Binärdaten (ein Nullbyte in Zeile ", number(line),
                           ") und ist keine Textdatei."});
        case ScanError::longLine:
            return concat({"Zeile ", number(line), " ist länger als 64 KiB."});
        case ScanError::longQuote:
            return concat({"Das Anführungszeichen in Zeile ", number(line),
                           " wird nicht geschlossen: Die Zeile wäre länger als 64 KiB."});
        case ScanError::quoteNotClosed:
            return concat({"Das Anführungszeichen in Zeile ", number(line),
                           " wird bis zum Ende der Datei nicht geschlossen."});
        case ScanError::none:
            break;
    }
    return {};
}

HeaderSearch::HeaderSearch(char separator, std::size_t firstLine, bool byteOrderMark)
    : scanner_(separator, firstLine, *this) {
    if (byteOrderMark) {
        decoder_.startsWithByteOrderMark();
    }
}

void HeaderSearch::feed(std::string_view bytes) {
    over_ = over_ || !scanner_.feed(bytes);
}

void HeaderSearch::finish() {
    scanner_.finish();
    over_ = true;
}

bool HeaderSearch::line(const ScannedLine& line) {
    const DecodedLine decoded = decoder_.decode(line);
    if (decoded.how == Decoded::unreadable) {
        error_ = concat({"Zeile ", number(line.line),
                         " ist weder UTF-8 noch Windows-1252 und damit kein lesbarer Text."});
        over_ = true;
    } else if (!isEmptyLine(decoded.text)) {
        nonEmptyLines_.push_back(line.line);
        candidate(decoded, line.line);
        over_ = over_ || nonEmptyLines_.size() == kHeaderSearchLines;
    }
    return !over_;
}

// A line that is not empty: the header when its cells name all of P1 to P5.
void HeaderSearch::candidate(const DecodedLine& line, std::size_t number) {
    Header header;
    header.separator = scanner_.separator();
    header.line = number;
    header.slotColumns.fill(kNoColumn);
    std::size_t slotsNamed = 0;
    std::string namedTwice;
    for (const CellSpan& cell : line.cells) {
        const std::size_t column = header.names.size();
        header.names.emplace_back(line.text.substr(cell.begin, cell.end - cell.begin));
        const std::size_t named = choiceColumnNamed(header.names.back());
        if (named == kNoChoiceColumn) {
            continue;
        }
        const bool bll = named == kBllColumnName;
        std::size_t& place = bll ? header.bllColumn : header.slotColumns[named];
        if (place != kNoColumn) {
            if (namedTwice.empty()) {
                namedTwice = columnNamedTwice(header, place, column, bll ? "BLL" : slotName(named));
            }
            continue;
        }
        place = column;
        slotsNamed += bll ? 0 : 1;
    }
    if (nonEmptyLines_.size() == 1) {
        firstLine_ = line.text;
    }
    if (slotsNamed == kExamSlots) {
        header.skippedLines.assign(nonEmptyLines_.begin(), nonEmptyLines_.end() - 1);
        header_ = std::move(header);
        error_ = std::move(namedTwice);
        over_ = true;
    } else if (slotsNamed > mostNamedCount_) {
        mostNamed_ = std::move(header);
        mostNamedCount_ = slotsNamed;
    }
}

std::string HeaderSearch::noHeaderReason() const {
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

FileHead::FileHead() = default;
FileHead::~FileHead() = default;

FileHead::Outcome FileHead::feed(std::string_view bytes) {
    held_ += bytes;
    if (prefix_) {
        for (const auto& search : searches_) {
            search->feed(bytes);
        }
    } else if ((prefix_ = readPrefix(held_, false))) {
        start();
    }
    return decide();
}

FileHead::Outcome FileHead::finish() {
    if (!prefix_) {
        prefix_ = readPrefix(held_, true);
        start();
    }
    for (const auto& search : searches_) {
        search->finish();
    }
    return decide();
}

// Once the prefix is known: a search for each separator, fed what came after the prefix.
void FileHead::start() {
    const std::string_view separators =
        prefix_->separator != 0 ? std::string_view(&prefix_->separator, 1) : kSeparators;
    for (char separator : separators) {
        searches_.push_back(
            std::make_unique<HeaderSearch>(separator, firstLine(), prefix_->byteOrderMark));
        searches_.back()->feed(lines());
    }
}

// The search that found the header on the earliest line (of two on one line, the one tried
// first) once no other can still find one before it.
FileHead::Outcome FileHead::decide() {
    const HeaderSearch* best = nullptr;
    for (const auto& search : searches_) {
        if (search->header() && (!best || search->header()->line < best->header()->line)) {
            best = search.get();
        }
    }
    const bool allOver = std::all_of(searches_.begin(), searches_.end(),
                                     [](const auto& search) { return search->over(); });
    if (best) {
        for (const auto& search : searches_) {
            if (search.get() != best && search->mayFindBy(best->header()->line)) {
                return Outcome::undecided;
            }
        }
        chosen_ = best;
        error_ = best->error();
        return error_.empty() ? Outcome::found : Outcome::failed;
    }
    if (searches_.empty() || !allOver) {
        return Outcome::undecided;
    }
    // No header: the line that named most of the slots, under any separator; else the first
    // separator's reason.
    const HeaderSearch* reason = searches_.front().get();
    for (const auto& search : searches_) {
        if (search->slotsNamed() > reason->slotsNamed()) {
            reason = search.get();
        }
    }
    error_ = reason->slotsNamed() == 0 && reason->scanError() != ScanError::none
                 ? scanErrorText(reason->scanError(), reason->scanErrorLine(), fileStart())
             : reason->slotsNamed() == 0 && !reason->error().empty() ? reason->error()
                                                                     : reason->noHeaderReason();
    return Outcome::failed;
}

}  // namespace abitur::batch
