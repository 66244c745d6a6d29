/*
 * Escapes in a single pass over the input, so the & of a reference just written is not escaped
 * again.
 */
#include "html_escape.h"

namespace abitur::web {

std::string escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            // Bytes of multi-byte UTF-8 characters such as ü pass unchanged.
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace abitur::web
