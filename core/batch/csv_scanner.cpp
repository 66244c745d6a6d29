#include "csv_scanner.h"

#include <tuple>

#include "messages.h"

namespace abitur::batch {

bool CsvScanner::feed(std::string_view piece) {
    runBegin_ = 0;
    for (std::size_t at = 0; at < piece.size() && !stopped_;) {
        const ByteFinder<5>::Block block = finder_.block(piece, at);
        scan(piece, block);
        at = block.end;
    }
    if (!stopped_) {
        text_ += piece.substr(runBegin_);  // the piece goes, the line goes on
    }
    runBegin_ = 0;
    fed_ += piece.size();
    return !stopped_;
}

// The bytes of one block of the piece, taken one after the other: the runs of text between the
// bytes of the set, and each byte of the set as the state says.
void CsvScanner::scan(std::string_view piece, ByteFinder<5>::Block block) {
    // No line can grow too long within the block when the line it starts in cannot.
    const bool roomy = fed_ + block.end - lineBegin_ <= kLongestLine;
    for (std::size_t i = block.begin; !stopped_;) {
        if (i < block.end && (state_ == State::afterReturn || state_ == State::quoteInQuoted) &&
            byteAfter(piece, i)) {
            block.found &= block.found - 1;  // the byte taken was the next of the set
            continue;
        }
        if (block.found == 0) {  // the rest of the block is text
            text(i, block.end);
            current_.high |= block.highs != 0;
            within(block.end);
            return;
        }
        const int k = std::countr_zero(block.found);
        block.found &= block.found - 1;
        const std::size_t end = block.begin + std::size_t(k);
        text(i, end);
        i = end + 1;
        const char c = piece[end];
        // The usual bytes: a separator or a line break outside quotes. A separator is a byte of
        // the line as written, a line break is not.
        if (!roomy && !within(c == separator_ ? i : end)) {
            return;
        }
        if (state_ == State::quoted || (c != separator_ && c != '\n' && c != '\r')) {
            special(piece, end);
            if (!stopped_) {
                within(i);
            }
        } else if (c == separator_) {
            std::tie(i, block.found) = endCells(block, block.found, end, roomy);
            state_ = State::cellStart;
        } else {
            const uint64_t upTo = (uint64_t(2) << k) - 1;  // the line's bytes are those up to k
            current_.high |= (block.highs & upTo) != 0;
            block.highs &= ~upTo;
            endLine(piece, end);
            state_ = c == '\r' ? State::afterReturn : State::cellStart;
            if (state_ == State::afterReturn && i < block.end && byteAfter(piece, i)) {
                block.found &= block.found - 1;  // the LF of CRLF, taken at once
            }
        }
    }
}

// The separator at piece[at], outside quotes, and when no line can grow too long in the block
// (roomy) the separators that follow it before any other byte of the set, the commonest bytes:
// the cells they end, taken in a row from the block's bits. Returns the position after the last
// of them and the bits of the block's bytes of the set after it.
std::pair<std::size_t, uint64_t> CsvScanner::endCells(const ByteFinder<5>::Block& block,
                                                      uint64_t found, std::size_t at, bool roomy) {
    const std::size_t toText = text_.size() - runBegin_;  // from the piece to the line's text
    endCell(at + toText, 64);                             // a block holds 64 bytes at most
    const uint64_t others = found & ~block.firsts;
    uint64_t run =
        roomy ? found & block.firsts & (others != 0 ? (others & -others) - 1 : ~0ULL) : 0;
    found &= ~run;
    CellSpan* cell = cells_.data() + cellCount_;
    uint32_t begin = uint32_t(cellBegin_);
    for (; run != 0; run &= run - 1) {
        at = block.begin + std::size_t(std::countr_zero(run));
        const uint32_t end = uint32_t(at + toText);
        *cell++ = {begin, end};
        begin = end + 1;  // after the separator
    }
    cellCount_ = std::size_t(cell - cells_.data());
    cellBegin_ = begin;
    return {at + 1, found};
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
        fail(message::quoteNeverClosed(current_.line));
    }
    if (!stopped_ && fed_ > lineBegin_) {
        endLine({}, 0);
    }
    return !stopped_;
}

// The bytes [from, to) of the piece, when there are any: text of the current cell.
void CsvScanner::text(std::size_t from, std::size_t to) {
    if (from >= to) {
        return;
    }
    if (state_ == State::cellStart) {
        state_ = State::unquoted;
    } else if (state_ == State::afterQuote && current_.textAfterQuote == std::string_view::npos) {
        current_.textAfterQuote = cellCount_;
    }
}

// The byte at piece[at] that may end a run of text, inside quotes, or a quote or NUL.
void CsvScanner::special(std::string_view piece, std::size_t at) {
    const char c = piece[at];
    if (c == '\0') {
        fail(message::binaryFile(fileStart_, line_));
    } else if (state_ != State::quoted) {
        current_.asWritten = false;
        if (state_ == State::cellStart) {
            skip(piece, at);
            state_ = State::quoted;
        } else {
            text(0, 1);  // a quote as a character of the cell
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
    current_.asWritten = false;
}

void CsvScanner::endLine(std::string_view piece, std::size_t at) {
    endCell(text_.size() + at - runBegin_);
    std::string_view text = piece.substr(runBegin_, at - runBegin_);
    if (!text_.empty()) {
        text_ += text;
        text = text_;
    }
    current_.text = text;
    current_.cells = std::span(cells_.data(), cellCount_);
    const bool more = receiver_.line(current_);
    current_ = {.line = ++line_};
    text_.clear();
    cellCount_ = 0;
    cellBegin_ = 0;
    runBegin_ = at + 1;
    lineBegin_ = fed_ + at + 1;
    stopped_ = !more;
}

bool CsvScanner::tooLong() {
    fail(message::lineTooLong(current_.line,
                              state_ == State::quoted || state_ == State::quoteInQuoted));
    return false;
}

void CsvScanner::fail(std::string reason) {
    stopped_ = true;
    receiver_.unreadable(std::move(reason));
}

}  // namespace abitur::batch
