#include "csv_scanner.h"

#include "messages.h"

namespace abitur::batch {

bool CsvScanner::feed(std::string_view piece) {
    finder_.newText();
    runBegin_ = 0;
    for (std::size_t i = 0; i < piece.size() && !stopped_;) {
        if (state_ == State::afterReturn || state_ == State::quoteInQuoted) {
            if (byteAfter(piece, i)) {
                continue;
            }
        }
        const std::size_t end = finder_.next(piece, i, high_);
        if (end > i) {
            text();
        }
        i = end + 1;
        const char c = end < piece.size() ? piece[end] : '\0';
        // The usual bytes: a separator or a line break outside quotes. A separator is a byte of
        // the line as written, a line break is not.
        if (end == piece.size() || !within(c == separator_ ? i : end)) {
            break;
        }
        if (state_ == State::quoted || (c != separator_ && c != '\n' && c != '\r')) {
            special(piece, end);
            if (!stopped_) {
                within(i);
            }
        } else if (c == separator_) {
            endCell(end);
            state_ = State::cellStart;
        } else {
            endLine(piece, end);
            state_ = c == '\r' ? State::afterReturn : State::cellStart;
        }
    }
    if (!stopped_) {
        text_ += piece.substr(runBegin_);  // the piece goes, the line goes on
    }
    runBegin_ = 0;
    fed_ += piece.size();
    return !stopped_;
}

// Right after a CR or a quote inside quotes the byte at piece[i] decides alone: an LF belongs to
// the CR, a second quote is one of the cell's text. True when it was taken so.
bool CsvScanner::byteAfter(std::string_view piece, std::size_t& i) {
    const bool paired = piece[i] == (state_ == State::afterReturn ? '\n' : '"');
    if (state_ == State::afterReturn) {
        state_ = State::cellStart;
        if (paired) {
            runBegin_ = ++i;
            lineBegin_ = fed_ + i;
        }
    } else {
        state_ = paired ? State::quoted : State::afterQuote;
        if (paired) {
            within(++i);
        }
    }
    return paired;
}

bool CsvScanner::finish() {
    if (!stopped_ && state_ == State::quoted) {
        fail(message::quoteNeverClosed(lineStart_));
    }
    if (!stopped_ && fed_ > lineBegin_) {
        endLine({}, 0);
    }
    return !stopped_;
}

// A run of bytes that belong to the current cell.
void CsvScanner::text() {
    if (state_ == State::cellStart) {
        state_ = State::unquoted;
    } else if (state_ == State::afterQuote && textAfterQuote_ == std::string_view::npos) {
        textAfterQuote_ = cells_.size();
    }
}

// The byte at piece[at] that may end a run of text, inside quotes, or a quote or NUL.
void CsvScanner::special(std::string_view piece, std::size_t at) {
    const char c = piece[at];
    if (c == '\0') {
        fail(message::binaryFile(fileStart_, line_));
    } else if (state_ != State::quoted) {
        asWritten_ = false;
        if (state_ == State::cellStart) {
            skip(piece, at);
            state_ = State::quoted;
        } else {
            text();  // a quote as a character of the cell
        }
    } else if (c == '"') {
        skip(piece, at);
        state_ = State::quoteInQuoted;
    } else {
        line_ += c == '\n' ? 1 : 0;  // separators and line breaks inside quotes are the cell's
    }
}

// Leaves the quote at piece[at] out of the line's text.
void CsvScanner::skip(std::string_view piece, std::size_t at) {
    text_ += piece.substr(runBegin_, at - runBegin_);
    runBegin_ = at + 1;
    asWritten_ = false;
}

void CsvScanner::endLine(std::string_view piece, std::size_t at) {
    endCell(at);
    std::string_view text = piece.substr(runBegin_, at - runBegin_);
    if (!text_.empty()) {
        text_ += text;
        text = text_;
    }
    const bool more =
        receiver_.line({text, cells_, lineStart_, high_, asWritten_, textAfterQuote_});
    text_.clear();
    cells_.clear();
    cellBegin_ = 0;
    high_ = false;
    asWritten_ = true;
    textAfterQuote_ = std::string_view::npos;
    lineStart_ = ++line_;
    runBegin_ = at + 1;
    lineBegin_ = fed_ + at + 1;
    stopped_ = !more;
}

bool CsvScanner::tooLong() {
    fail(message::lineTooLong(lineStart_,
                              state_ == State::quoted || state_ == State::quoteInQuoted));
    return false;
}

void CsvScanner::fail(std::string reason) {
    stopped_ = true;
    receiver_.unreadable(std::move(reason));
}

}  // namespace abitur::batch
