// The cells of one line of a table, quoted as RFC 4180 has it: a cell that starts with a quote
// ends at the next single quote, and "" inside it is a quote of its text. A quote inside an
// unquoted cell is an ordinary character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace abitur::batch {

struct Cells {
    std::vector<std::string_view> cells;  // views of the line or of `unquoted`
    std::string unquoted;                 // the quoted cells' texts
    // The first cell (from 0) with text after its closing quote, or npos when there is none.
    std::size_t textAfterQuote = std::string_view::npos;
};

// Splits a line's UTF-8 text at the separator. quotes: whether the text holds a '"'; without
// one, every cell is a view of `text`. The views stay valid while `text` and `out` do and until
// the next split into `out`.
void splitCells(std::string_view text, char separator, bool quotes, Cells& out);

// The cell without the blanks around it. Here, to be inlined: every line's cells are trimmed.
inline std::string_view trimmed(std::string_view cell) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    std::size_t first = 0;
    std::size_t end = cell.size();
    while (first < end && blank(cell[first])) {
        ++first;
    }
    while (end > first && blank(cell[end - 1])) {
        --end;
    }
    return cell.substr(first, end - first);
}

// Whether a cell holds nothing but blanks.
inline bool isBlankCell(std::string_view cell) {
    return trimmed(cell).empty();
}

}  // namespace abitur::batch
