#include "message_text.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "cell_text.h"

namespace abitur::batch {

std::string concat(std::initializer_list<std::string_view> parts) {
    std::string text;
    text.reserve(
        std::accumulate(parts.begin(), parts.end(), std::size_t(0),
                        [](std::size_t n, std::string_view part) { return n + part.size(); }));
    for (std::string_view part : parts) {
        text += part;
    }
    return text;
}

void appendNumber(std::string& out, std::size_t n) {
    std::array<char, 32> text;  // written from its end: the digits, a dot before each three
    char* at = text.end();
    for (std::size_t digits = 0; digits == 0 || n != 0; ++digits, n /= 10) {
        if (digits != 0 && digits % 3 == 0) {
            *--at = '.';
        }
        *--at = char('0' + n % 10);
    }
    out.append(at, text.end());
}

std::string number(std::size_t n) {
    std::string digits;
    appendNumber(digits, n);
    return digits;
}

// The start of a text for a message: at most about 60 bytes, cut between characters, its
// control characters shown as U+FFFD.
std::string excerpt(std::string_view text) {
    std::size_t cut = std::min<std::size_t>(text.size(), 60);
    while (cut < text.size() && cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    std::string shown;
    appendShown(shown, text.substr(0, cut));
    return cut < text.size() ? shown + "…" : shown;
}

std::string counted(std::size_t n, std::string_view one, std::string_view many) {
    return concat({number(n), " ", n == 1 ? one : many});
}

}  // namespace abitur::batch
