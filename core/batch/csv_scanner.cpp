#include "csv_scanner.h"

#include "byte_scan.h"

namespace abitur::batch {

bool CsvScanner::feed(std::string_view bytes) {
    if (stopped_) {
        return false;
    }
    std::size_t i = 0;
    while (i < bytes.size()) {
        // A run of bytes without meaning of their own, found many at a time, then the byte that
        // ends it. Right after a CR or a quote inside quotes, the next byte decides alone.
        const std::size_t start = i;
        if (state_ == State::quoted) {
            i = findAnyOf(bytes, i, high_, '"', '\n', '\0');
        } else if (state_ != State::quoteInQuoted && state_ != State::afterReturn) {
            i = findAnyOf(bytes, i, high_, separator_, '"', '\n', '\r', '\0');
        }
        if (i > start && !text(bytes.substr(start, i - start))) {
            return false;
        }
        if (i == bytes.size()) {
            break;
        }
        if (!special(bytes[i])) {
            return false;
        }
        ++i;
    }
    return true;
}

bool CsvScanner::finish() {
    if (stopped_) {
        return false;
    }
    if (state_ == State::quoted) {
        return fail(ScanError::quoteNotClosed, lineStart_);
    }
    return length_ == 0 || endLine();
}

// Bytes of the current cell.
bool CsvScanner::text(std::string_view run) {
    if (state_ == State::cellStart) {
        state_ = State::unquoted;
    } else if (state_ == State::afterQuote && textAfterQuote_ == std::string_view::npos) {
        textAfterQuote_ = cells_.size();
    }
    text_.append(run);
    return count(run.size());
}

// The byte that ended a run, or any byte right after a CR or a quote inside quotes.
bool CsvScanner::special(char c) {
    switch (state_) {
        case State::afterReturn:
            state_ = State::cellStart;
            if (c == '\n') {  // CRLF is one line break
                return true;
            }
            break;
        case State::quoteInQuoted:
            if (c == '"') {  // "" inside quotes: a quote of the cell's text
                state_ = State::quoted;
                text_ += '"';
                return count(1);
            }
            state_ = State::afterQuote;
            break;
        case State::quoted:
            if (c == '"') {
                state_ = State::quoteInQuoted;
                return count(1);
            }
            if (c == '\n') {  // a line break inside quotes belongs to the cell
                text_ += '\n';
                ++line_;
                return count(1);
            }
            return fail(ScanError::nulByte, line_);
        default:
            break;
    }
    if (c == '\0') {
        return fail(ScanError::nulByte, line_);
    }
    if (c == '\n' || c == '\r') {
        const bool more = endLine();
        state_ = c == '\r' ? State::afterReturn : State::cellStart;
        return more;
    }
    if (c == separator_) {
        endCell();
        text_ += c;
        state_ = State::cellStart;
        return count(1);
    }
    if (c == '"' && state_ == State::cellStart) {
        state_ = State::quoted;
        return count(1);
    }
    high_ |= static_cast<unsigned char>(c) >= 0x80;
    return text(std::string_view(&c, 1));
}

// Counts bytes of the line as written, which may not grow beyond kLongestLine.
bool CsvScanner::count(std::size_t bytes) {
    length_ += bytes;
    if (length_ <= kLongestLine) {
        return true;
    }
    const bool open = state_ == State::quoted || state_ == State::quoteInQuoted;
    return fail(open ? ScanError::longQuote : ScanError::longLine, lineStart_);
}

void CsvScanner::endCell() {
    cells_.push_back({uint32_t(cellBegin_), uint32_t(text_.size())});
    cellBegin_ = text_.size() + 1;  // after the separator
}

bool CsvScanner::endLine() {
    endCell();
    const bool more = receiver_.line({text_, cells_, lineStart_, high_, textAfterQuote_});
    text_.clear();
    cells_.clear();
    cellBegin_ = 0;
    length_ = 0;
    high_ = false;
    textAfterQuote_ = std::string_view::npos;
    ++line_;
    lineStart_ = line_;
    stopped_ = !more;
    return more;
}

bool CsvScanner::fail(ScanError error, std::size_t line) {
    error_ = error;
    errorLine_ = line;
    stopped_ = true;
    return false;
}

}  // namespace abitur::batch
