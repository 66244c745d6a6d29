// What counts of a cell's text: blanks around it do not. Inline: every line's cells are trimmed.
#pragma once

#include <string_view>

namespace abitur::batch {

// The cell without the spaces and tabs around it.
inline std::string_view trimmed(std::string_view cell) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!cell.empty() && blank(cell.front())) {
        cell.remove_prefix(1);
    }
    while (!cell.empty() && blank(cell.back())) {
        cell.remove_suffix(1);
    }
    return cell;
}

inline bool isBlankCell(std::string_view cell) {
    return trimmed(cell).empty();
}

}  // namespace abitur::batch
