#include "csv_scanner.h"

#include "text_join.h"

namespace abitur::batch {

bool CsvScanner::feed(std::string_view bytes) {
    if (stopped_) {
        return false;
    }
    piece_ = bytes;
    bytes_.newText();
    for (std::size_t i = 0; i < bytes.size();) {
        if (state_ == State::cellStart && length_ == 0 && plainLine(i)) {
            if (stopped_) {
                return false;
            }
            continue;
        }
        // Any other line byte by byte, as the state machine says, but for the runs of bytes
        // without meaning of their own, found many at a time (right after a CR or a quote inside
        // quotes, the next byte decides alone).
        const bool run = state_ != State::quoteInQuoted && state_ != State::afterReturn;
        const std::size_t end = run ? bytes_.next(bytes, i, high_) : i;
        if (end > i && !text(bytes.substr(i, end - i))) {
            return false;
        }
        if (end == bytes.size()) {
            break;
        }
        if (!special(bytes[end])) {
            return false;
        }
        i = end + 1;
    }
    piece_ = {};
    return true;
}

// A whole line at piece_[i] without quotes, read in one go: the usual line. Its separators are
// the separator bits before the first bit of any other byte that ends a run. False, with nothing
// taken, when the line holds a quote or a NUL byte, or does not end in the piece or in time.
bool CsvScanner::plainLine(std::size_t& i) {
    const std::string_view piece = piece_;
    const std::size_t begin = i;
    std::size_t cellBegin = 0;
    bool high = false;
    for (auto block = bytes_.block(piece, begin);; block = bytes_.block(piece, block.end)) {
        const uint64_t others = block.found & ~block.firsts;
        const uint64_t before = others != 0 ? (others & -others) - 1 : ~uint64_t(0);
        for (uint64_t separators = block.firsts & before; separators != 0;
             separators &= separators - 1) {
            const std::size_t at = block.begin + std::size_t(std::countr_zero(separators)) - begin;
            cells_.push_back({uint32_t(cellBegin), uint32_t(at)});
            cellBegin = at + 1;
        }
        high |= (block.highs & before) != 0;
        if (others == 0) {  // the line goes on in the next block, if there is one
            if (block.end == piece.size() || block.end - begin > kLongestLine) {
                cells_.clear();
                return false;
            }
            continue;
        }
        const std::size_t at = block.begin + std::size_t(std::countr_zero(others));
        if (piece[at] == '"' || piece[at] == '\0' || at - begin > kLongestLine) {
            cells_.clear();
            return false;
        }
        cells_.push_back({uint32_t(cellBegin), uint32_t(at - begin)});
        const bool more = receiver_.line({piece.substr(begin, at - begin), cells_, lineStart_, high,
                                          false, std::string_view::npos});
        cells_.clear();
        ++line_;
        lineStart_ = line_;
        stopped_ = !more;
        i = at + 1;
        if (piece[at] == '\r') {
            if (i == piece.size()) {
                state_ = State::afterReturn;
            } else if (piece[i] == '\n') {
                ++i;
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
    return length_ == 0 || endLine();
}

// Bytes of the current cell.
bool CsvScanner::text(std::string_view run) {
    if (state_ == State::cellStart) {
        state_ = State::unquoted;
    } else if (state_ == State::afterQuote && textAfterQuote_ == std::string_view::npos) {
        textAfterQuote_ = cells_.size();
    }
    text_ += run;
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
                return text("\"");
            }
            state_ = State::afterQuote;
            break;
        case State::quoted:
            if (c == '"') {
                state_ = State::quoteInQuoted;
                return count(1);
            }
            // Separators and line breaks inside quotes belong to the cell.
            line_ += c == '\n' ? 1 : 0;
            return c == '\0' ? failBinary() : text(std::string_view(&c, 1));
        default:
            break;
    }
    if (c == '\0') {
        return failBinary();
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
    quotes_ = quotes_ || c == '"';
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
    return fail(open ? concat({"Das Anführungszeichen in Zeile ", number(lineStart_),
                               " wird nicht geschlossen: Die Zeile wäre länger als 64 KiB."})
                     : concat({"Zeile ", number(lineStart_), " ist länger als 64 KiB."}));
}

void CsvScanner::endCell() {
    cells_.push_back({uint32_t(cellBegin_), uint32_t(text_.size())});
    cellBegin_ = text_.size() + 1;  // after the separator
}

bool CsvScanner::endLine() {
    endCell();
    const bool more = receiver_.line({text_, cells_, lineStart_, high_, quotes_, textAfterQuote_});
    text_.clear();
    cells_.clear();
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
