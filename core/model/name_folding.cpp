#include "name_folding.h"

namespace abitur {

namespace {

// The folded form of ä, ö, ü, ß (either case) or ẞ in UTF-8 at the start of the text, and the
// bytes it takes there; empty when none stands there.
std::string_view foldedLetter(std::string_view text, std::size_t& length) {
    static constexpr std::pair<std::string_view, std::string_view> kLetters[] = {
        {"ä", "ae"}, {"Ä", "ae"}, {"ö", "oe"}, {"Ö", "oe"},    {"ü", "ue"},
        {"Ü", "ue"}, {"ß", "ss"}, {"ẞ", "ss"}, {"\u00A0", " "}};
    for (const auto& [letter, folded] : kLetters) {
        if (text.starts_with(letter)) {
            length = letter.size();
            return folded;
        }
    }
    return {};
}

}  // namespace

std::string fold(std::string_view text) {
    if (text.size() > kLongestName) {
        return {};
    }
    std::string out;
    bool blank = false;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 1;
        std::string_view letter = foldedLetter(text.substr(i), length);
        if (letter.empty()) {
            const char c = text[i];
            letter = c == '\t' ? " " : std::string_view(&text[i], 1);
        }
        if (letter == " ") {
            blank = true;
        } else {
            if (blank && !out.empty()) {
                out += ' ';
            }
            blank = false;
            for (char c : letter) {
                out += c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
            }
        }
        i += length;
    }
    return out;
}

std::string nameKey(std::string_view text) {
    std::string key = fold(text);
    std::erase_if(key, [](char c) { return c == ' ' || c == '.'; });
    return key;
}

}  // namespace abitur
