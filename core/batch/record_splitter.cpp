#include "record_splitter.h"

#include <algorithm>

#include "byte_scan.h"
#include "text_join.h"

namespace abitur::batch {

namespace {

// The bytes that need a look of their own; all others are copied in runs.
constexpr std::array<bool, 256> kSpecial = [] {
    std::array<bool, 256> special{};
    for (unsigned char c : {'\n', '\r', '"', '\0'}) {
        special[c] = true;
    }
    return special;
}();

bool startsWith(const std::array<unsigned char, 4>& start, std::size_t size,
                std::initializer_list<unsigned char> signature) {
    return size >= signature.size() &&
           std::equal(signature.begin(), signature.end(), start.begin());
}

}  // namespace

bool RecordSplitter::feed(std::string_view bytes) {
    if (stopped_) {
        return false;
    }
    noteFileStart(bytes);
    std::size_t i = 0;
    while (i < bytes.size()) {
        if (state_ == State::plain || state_ == State::quoted) {
            bool ascii = false;
            const std::size_t end = nextSpecial(bytes, i, ascii);
            if (end < bytes.size() && wholeLine(bytes[end])) {
                // A line that lies wholly in this piece is handed on without copying it.
                if (!lineEnd(bytes.substr(i, end - i), bytes[end], ascii)) {
                    return false;
                }
                i = end + 1;
                continue;
            }
            if (!append(bytes.substr(i, end - i))) {
                return false;
            }
            i = end;
            if (i == bytes.size()) {
                break;
            }
        }
        if (!take(bytes[i])) {
            return false;
        }
        ++i;
    }
    return true;
}

// The position of the next byte of kSpecial at or after i, or bytes.size(). `ascii` tells
// whether the bytes before it are known to be ASCII: with SSE2 that is seen in the same look at
// sixteen bytes, so that the line need not be looked at again for it (false where not known).
std::size_t RecordSplitter::nextSpecial(std::string_view bytes, std::size_t i, bool& ascii) {
    ascii = false;
#if defined(__SSE2__)
    uint32_t highBefore = 0;
    for (; i + 16 <= bytes.size(); i += 16) {
        const char* sixteen = bytes.data() + i;
        const uint32_t high = scan::sixteenHigh(sixteen);
        if (const uint32_t found = scan::sixteenEqual(sixteen, '\n', '\r', '"', '\0')) {
            const auto at = std::size_t(std::countr_zero(found));
            ascii = (highBefore | (high & ((uint32_t(1) << at) - 1))) == 0;
            return i + at;
        }
        highBefore |= high;
    }
#endif
    return findAnyOf(bytes, i, '\n', '\r', '"', '\0');
}

// Whether the special byte c ends a line that started in this piece and holds no quote.
bool RecordSplitter::wholeLine(char c) const {
    return state_ == State::plain && record_.empty() && !quotes_ && (c == '\n' || c == '\r');
}

// The end of a record whose bytes are all there (a view of the piece), at the line break c.
bool RecordSplitter::lineEnd(std::string_view bytes, char c, bool ascii) {
    if (bytes.size() > kLongestRecord) {
        return append(bytes);  // fails with the reason
    }
    const bool more = receiver_.record({bytes, recordLine_, false, ascii});
    stopped_ = !more;
    ++line_;
    recordLine_ = line_;
    state_ = c == '\r' ? State::afterCarriageReturn : State::plain;
    return more;
}

bool RecordSplitter::finish() {
    if (stopped_) {
        return false;
    }
    if (state_ == State::quoted) {
        return fail(concat({"Das Anführungszeichen in Zeile ", number(recordLine_),
                            " wird bis zum Ende der Datei nicht geschlossen."}));
    }
    if (!record_.empty() || quotes_) {
        return endRecord();
    }
    return true;
}

// One byte of kSpecial, or any byte right after a quote inside quotes or after a CR.
bool RecordSplitter::take(char c) {
    if (c == '\0') {
        return fail(binaryReason());
    }
    switch (state_) {
        case State::afterCarriageReturn:
            state_ = State::plain;
            return c == '\n' || take(c);  // CRLF is one line break
        case State::quoteInQuoted:
            if (c == '"') {  // "" inside quotes: a quote of the cell's text
                state_ = State::quoted;
                return append("\"");
            }
            state_ = State::plain;
            return take(c);
        case State::quoted:
            line_ += c == '\n' ? 1 : 0;
            state_ = c == '"' ? State::quoteInQuoted : State::quoted;
            return append(std::string_view(&c, 1));
        case State::plain:
            break;
    }
    if (!kSpecial[static_cast<unsigned char>(c)]) {  // the byte after a closing quote
        return append(std::string_view(&c, 1));
    }
    if (c == '"') {
        quotes_ = true;
        if (separator_ == 0 || record_.empty() || record_.back() == separator_) {
            state_ = State::quoted;
        }
        return append("\"");
    }
    // LF, or CR: the end of the record.
    const bool ended = endRecord();
    ++line_;
    recordLine_ = line_;
    state_ = c == '\r' ? State::afterCarriageReturn : State::plain;
    return ended;
}

bool RecordSplitter::endRecord() {
    const bool more = receiver_.record({record_, recordLine_, quotes_});
    record_.clear();
    quotes_ = false;
    stopped_ = !more;
    return more;
}

bool RecordSplitter::append(std::string_view bytes) {
    if (record_.size() + bytes.size() > kLongestRecord) {
        const bool open = state_ != State::plain;
        return fail(
            concat({open ? "Das Anführungszeichen in Zeile " : "Zeile ", number(recordLine_),
                    open ? " wird nicht geschlossen: Die Zeile wäre länger als 64 KiB."
                         : " ist länger als 64 KiB."}));
    }
    record_.append(bytes);
    return true;
}

bool RecordSplitter::fail(std::string reason) {
    error_ = std::move(reason);
    stopped_ = true;
    return false;
}

void RecordSplitter::noteFileStart(std::string_view bytes) {
    while (fileStartSize_ < fileStart_.size() && !bytes.empty()) {
        fileStart_[fileStartSize_++] = static_cast<unsigned char>(bytes.front());
        bytes.remove_prefix(1);
    }
}

// The reason for a NUL byte: what the file most likely is instead of a text table.
std::string RecordSplitter::binaryReason() const {
    const auto& s = fileStart_;
    const std::size_t n = fileStartSize_;
    if (startsWith(s, n, {0xFF, 0xFE}) || startsWith(s, n, {0xFE, 0xFF})) {
        return "Die Datei ist als UTF-16 gespeichert. Bitte im Tabellenprogramm als "
               "„CSV UTF-8“ oder „CSV (Trennzeichen-getrennt)“ speichern.";
    }
    if (startsWith(s, n, {'P', 'K', 3, 4}) || startsWith(s, n, {0xD0, 0xCF, 0x11, 0xE0})) {
        return "Die Datei ist eine Arbeitsmappe (xlsx, ods oder xls), keine Textdatei. Bitte im "
               "Tabellenprogramm als CSV speichern.";
    }
    return concat({"Die Datei enthält Binärdaten (ein Nullbyte in Zeile ", number(line_),
                   ") und ist keine Textdatei."});
}

}  // namespace abitur::batch
