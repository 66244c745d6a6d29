// What counts of a cell's text (blanks around it do not), and how it is shown on a terminal.
// Inline: every line's cells are trimmed and shown.
#pragma once

#include <string>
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

// Appends a cell's text as every output for people shows it (the readable report, the page's
// table, messages quoting a cell): each line break (CR, LF or CRLF) and each tab as a blank, any
// other control character (C0, DEL, C1) as U+FFFD, so that no cell can steer a terminal or break
// a line of the report. The report as a table keeps the cells as read.
inline void appendShown(std::string& out, std::string_view text) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // C1 is U+0080 to U+009F, in UTF-8 0xC2 before 0x80 to 0x9F.
        const bool c1 =
            byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0;
        if (byte >= 0x20 && byte != 0x7F && !c1) {
            continue;
        }
        out.append(text.substr(start, i - start));
        const bool blank = byte == '\t' || byte == '\n' || byte == '\r';
        out += blank ? " " : "\xEF\xBF\xBD";  // U+FFFD
        i += c1 || (byte == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 1 : 0;
        start = i + 1;
    }
    out.append(text.substr(start));
}

}  // namespace abitur::batch
