// The header of a year group's table: its separator, found from the header itself, and the
// columns P1 to P5 (required) and BLL (optional), named in any case and order.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "year_group.h"

namespace abitur::batch {

// The separators a table may use, in the order in which they are tried.
inline constexpr std::string_view kSeparators = ";\t,";

// The header in the UTF-8 text of the table's first non-empty line (line `line` of the file):
// the separator under which its cells name P1 to P5 (of several, the one naming the most),
// the cells and the choice columns. nullopt, with the reason in German in `error`, when no
// separator gives all five or a choice column is named twice.
std::optional<Header> readHeader(std::string_view text, std::size_t line, bool quotes,
                                 std::string& error);

// Whether the text of a line before the header is empty: nothing but blanks, separators and
// quotes, as a spreadsheet writes an empty row.
bool isEmptyLine(std::string_view text);

}  // namespace abitur::batch
