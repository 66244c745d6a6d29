/*
 * Joins pieces into a message with its size reserved beforehand, and copies text with its control
 * characters replaced.
 */
#include "text_join.h"

namespace abitur::batch {

void appendShown(std::string& out, std::string_view text) {
    // The start of the run not yet copied; runs are appended whole when a control character ends
    // them, the last one after the loop.
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Expects valid UTF-8: C2 85 is a C1 control and both bytes become one U+FFFD, while "§"
        // (C2 A7) stays in the run.
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x20 && byte != 0x7F && byte != 0xC2) {
            continue;  // the usual byte, decided by the first look
        }
        // C0 and DEL, or U+0080 to U+009F (C1) in UTF-8.
        const bool c1 =
            byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0;
        if (byte != 0xC2 || c1) {
            out.append(text.substr(start, i - start));
            out += "\xEF\xBF\xBD";  // U+FFFD
            i += c1 ? 1 : 0;
            start = i + 1;
        }
    }
    out.append(text.substr(start));
}

std::string concat(std::initializer_list<std::string_view> parts) {
    std::size_t size = 0;
    for (std::string_view part : parts) {
        size += part.size();
    }
    std::string text;
    text.reserve(size);
    for (std::string_view part : parts) {
        text += part;
    }
    return text;
}

std::string number(std::size_t n) {
    return std::to_string(n);
}

std::string quoted(std::string_view text) {
    return concat({"„", text, "“"});
}

}  // namespace abitur::batch
