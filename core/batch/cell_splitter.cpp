#include "cell_splitter.h"

#include <algorithm>

#include "byte_scan.h"

namespace abitur::batch {

namespace {

constexpr auto npos = std::string_view::npos;

// Reads the quoted cell that starts at text[i] (a quote) into out.unquoted, with any text after
// its closing quote up to the separator. Returns where the cell ends (the separator or the end).
std::size_t readQuotedCell(std::string_view text, std::size_t i, char separator, Cells& out) {
    const std::size_t start = out.unquoted.size();
    for (++i; i < text.size(); ++i) {
        if (text[i] == '"') {
            if (i + 1 < text.size() && text[i + 1] == '"') {
                ++i;
            } else {
                ++i;
                break;
            }
        }
        out.unquoted += text[i];
    }
    const std::size_t end = std::min(text.find(separator, i), text.size());
    if (end > i && out.textAfterQuote == npos) {
        out.textAfterQuote = out.cells.size();
    }
    out.unquoted.append(text.substr(i, end - i));  // kept, so that nothing of the cell is lost
    out.cells.push_back(std::string_view(out.unquoted).substr(start));
    return end;
}

// Splits a line without quotes, finding the separators many bytes at once.
void splitPlain(std::string_view text, char separator, Cells& out) {
    std::size_t start = 0;
    forEachByte(text, separator, [&](std::size_t at) {
        out.cells.push_back(text.substr(start, at - start));
        start = at + 1;
    });
    out.cells.push_back(text.substr(start));
}

}  // namespace

void splitCells(std::string_view text, char separator, bool quotes, Cells& out) {
    out.cells.clear();
    out.unquoted.clear();
    out.textAfterQuote = npos;
    if (!quotes) {
        splitPlain(text, separator, out);
        return;
    }
    // The quoted cells' texts are never longer than the line: views of them stay valid.
    out.unquoted.reserve(text.size());
    std::size_t i = 0;
    while (true) {
        std::size_t end;
        if (i < text.size() && text[i] == '"') {
            end = readQuotedCell(text, i, separator, out);
        } else {
            end = findByte(text, i, separator);
            out.cells.push_back(text.substr(i, end - i));
        }
        if (end >= text.size()) {
            return;
        }
        i = end + 1;
    }
}

}  // namespace abitur::batch
