#include "csv_scanner.h"

#include "byte_scan.h"
#include "text_join.h"

namespace abitur::batch {

// Counts bytes of the line as written, which may not grow beyond kLongestLine.
inline bool CsvScanner::count(std::size_t bytes) {
    length_ += bytes;
    if (length_ <= kLongestLine) {
        return true;
    }
    const bool open = state_ == State::quoted || state_ == State::quoteInQuoted;
    return fail(open ? concat({"Das Anführungszeichen in Zeile ", number(lineStart_),
                               " wird nicht geschlossen: Die Zeile wäre länger als 64 KiB."})
                     : concat({"Zeile ", number(lineStart_), " ist länger als 64 KiB."}));
}

// The bytes of the current cell from runBegin_ up to `end` in the piece.
inline bool CsvScanner::text(std::size_t end) {
    if (state_ == State::cellStart) {
        state_ = State::unquoted;
    } else if (state_ == State::afterQuote && textAfterQuote_ == std::string_view::npos) {
        textAfterQuote_ = cells_.size();
    }
    if (!inPiece_) {
        text_.append(piece_.substr(runBegin_, end - runBegin_));
    }
    return count(end - runBegin_);
}

// Where the byte at piece_[at] stands in the line's text.
inline std::size_t CsvScanner::position(std::size_t at) const {
    return inPiece_ ? at - lineBegin_ : text_.size();
}

inline void CsvScanner::endCell(std::size_t at) {
    const std::size_t end = position(at);
    cells_.push_back({uint32_t(cellBegin_), uint32_t(end)});
    cellBegin_ = end + 1;  // after the separator
}

bool CsvScanner::feed(std::string_view bytes) {
    if (stopped_) {
        return false;
    }
    piece_ = bytes;
    lineBegin_ = 0;
    cellBytes_.newText();
    quotedBytes_.newText();
    std::size_t i = 0;
    while (i < bytes.size()) {
        if (state_ == State::cellStart && length_ == 0 && plainLine(i)) {
            if (stopped_) {
                return false;
            }
            continue;
        }
        // A run of bytes without meaning of their own, found many at a time, then the byte that
        // ends it. Right after a CR or a quote inside quotes, the next byte decides alone.
        runBegin_ = i;
        if (state_ == State::quoted) {
            i = quotedBytes_.next(bytes, i, high_);
        } else if (state_ != State::quoteInQuoted && state_ != State::afterReturn) {
            i = cellBytes_.next(bytes, i, high_);
        }
        if (i > runBegin_ && !text(i)) {
            return false;
        }
        if (i == bytes.size()) {
            break;
        }
        if (!special(i)) {
            return false;
        }
        ++i;
    }
    // What the piece holds of a line not yet complete is kept until the next piece; a line not
    // yet begun begins in it.
    if (inPiece_ && (length_ > 0 || !cells_.empty())) {
        copyLine(bytes.size());
    }
    piece_ = {};
    return true;
}

// A whole line at piece_[i] without quotes, read in one go: the usual line. False, with nothing
// taken, when the line holds a quote or a NUL byte, or does not end in the piece or in time.
bool CsvScanner::plainLine(std::size_t& i) {
    const std::size_t begin = i;
    std::size_t cellBegin = begin;
    bool high = false;
    auto block = cellBytes_.block(piece_, begin);
    while (true) {
        if (block.found == 0) {
            high |= block.highs != 0;
            if (block.end == piece_.size() || block.end - begin > kLongestLine) {
                cells_.clear();
                return false;
            }
            block = cellBytes_.block(piece_, block.end);
            continue;
        }
        const auto k = std::size_t(std::countr_zero(block.found));
        const std::size_t at = block.begin + k;
        const char c = piece_[at];
        if (c == '"' || c == '\0' || at - begin > kLongestLine) {
            cells_.clear();
            return false;
        }
        cells_.push_back({uint32_t(cellBegin - begin), uint32_t(at - begin)});
        cellBegin = at + 1;
        if (c == separator_) {
            block.found &= block.found - 1;
            continue;
        }
        high |= (block.highs & ((uint64_t(1) << k) - 1)) != 0;
        const bool more = receiver_.line({piece_.substr(begin, at - begin), cells_, lineStart_,
                                          high, false, std::string_view::npos});
        cells_.clear();
        ++line_;
        lineStart_ = line_;
        stopped_ = !more;
        i = at + 1;
        lineBegin_ = i;
        if (c == '\r') {
            if (i == piece_.size()) {
                state_ = State::afterReturn;
            } else if (piece_[i] == '\n') {
                lineBegin_ = ++i;
            }
        }
        return true;
    }
}

bool CsvScanner::finish() {
    if (stopped_) {
        return false;
    }
    if (state_ == State::quoted) {
        return fail(concat({"Das Anführungszeichen in Zeile ", number(lineStart_),
                            " wird bis zum Ende der Datei nicht geschlossen."}));
    }
    return length_ == 0 || endLine(0);
}

// The byte at piece_[at] that ended a run, or any byte right after a CR or a quote inside quotes.
bool CsvScanner::special(std::size_t at) {
    const char c = piece_[at];
    runBegin_ = at;
    if (c == separator_ && (state_ == State::unquoted || state_ == State::cellStart)) {
        endCell(at);  // the most common case first
        if (!inPiece_) {
            text_ += c;
        }
        state_ = State::cellStart;
        return count(1);
    }
    switch (state_) {
        case State::afterReturn:
            state_ = State::cellStart;
            if (c == '\n') {  // CRLF is one line break
                lineBegin_ = at + 1;
                return true;
            }
            break;
        case State::quoteInQuoted:
            if (c == '"') {  // "" inside quotes: a quote of the cell's text
                state_ = State::quoted;
                return text(at + 1);
            }
            state_ = State::afterQuote;
            break;
        case State::quoted:
            if (c == '"') {
                return quote(at);
            }
            if (c == '\n') {  // a line break inside quotes belongs to the cell
                ++line_;
                return text(at + 1);
            }
            return failBinary();
        default:
            break;
    }
    if (c == '\0') {
        return failBinary();
    }
    if (c == '\n' || c == '\r') {
        const bool more = endLine(at);
        state_ = c == '\r' ? State::afterReturn : State::cellStart;
        return more;
    }
    if (c == separator_) {
        endCell(at);
        if (!inPiece_) {
            text_ += c;
        }
        state_ = State::cellStart;
        return count(1);
    }
    if (c == '"' && state_ == State::cellStart) {
        return quote(at);
    }
    high_ |= static_cast<unsigned char>(c) >= 0x80;
    quotes_ = quotes_ || c == '"';
    return text(at + 1);
}

// A quote that opens or closes a cell, or the first of "" inside quotes: not of the cell's text,
// so the line's text is no longer as it stands in the piece.
bool CsvScanner::quote(std::size_t at) {
    if (inPiece_) {
        copyLine(at);
    }
    quotes_ = true;
    state_ = state_ == State::cellStart ? State::quoted : State::quoteInQuoted;
    return count(1);
}

// The line's text up to `end` in the piece copied, to be continued in the copy.
void CsvScanner::copyLine(std::size_t end) {
    text_.assign(piece_.substr(lineBegin_, end - lineBegin_));
    inPiece_ = false;
}

bool CsvScanner::endLine(std::size_t at) {
    endCell(at);
    const std::string_view text =
        inPiece_ ? piece_.substr(lineBegin_, at - lineBegin_) : std::string_view(text_);
    const bool more = receiver_.line({text, cells_, lineStart_, high_, quotes_, textAfterQuote_});
    text_.clear();
    cells_.clear();
    inPiece_ = true;
    lineBegin_ = at + 1;
    cellBegin_ = 0;
    length_ = 0;
    high_ = false;
    quotes_ = false;
    textAfterQuote_ = std::string_view::npos;
    ++line_;
    lineStart_ = line_;
    stopped_ = !more;
    return more;
}

bool CsvScanner::failBinary() {
    binary_ = true;
    return fail(concat({"Die Datei enthält Binärdaten (ein Nullbyte in Zeile ", number(line_),
                        ") und ist keine Textdatei."}));
}

bool CsvScanner::fail(std::string reason) {
    error_ = std::move(reason);
    stopped_ = true;
    return false;
}

}  // namespace abitur::batch
