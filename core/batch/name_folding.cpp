/*
 * Brings a text into the one spelling used for comparing names, in a single pass from left to
 * right. foldInto handles the blanks and leaves other characters to foldOne, which returns how far
 * to move on. No replacement is longer than the bytes it stands for, so an accepted text always
 * fits into Folded.
 */
#include "name_folding.h"

namespace abitur::batch {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// The folded form of ä, ö, ü, ß (either case) and ẞ at text[i], or empty.
std::string_view foldedLetter(std::string_view text, std::size_t i, std::size_t& length) {
    // Does not check the range itself, so a test of text.size() has to come before byte(1) and
    // byte(2).
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    length = 2;
    if (byte(0) == 0xC3 && i + 1 < text.size()) {
        switch (byte(1)) {
            case 0x84:
            case 0xA4:
                return "ae";
            case 0x96:
            case 0xB6:
                return "oe";
            case 0x9C:
            case 0xBC:
                return "ue";
            case 0x9F:
                return "ss";
            default:
                return {};
        }
    }
    length = 3;
    if (byte(0) == 0xE1 && i + 2 < text.size() && byte(1) == 0xBA && byte(2) == 0x9E) {
        return "ss";
    }
    // length is 3 here although nothing matched, so it counts only together with a non-empty
    // result.
    return {};
}

// Appends the folded form of one character at text[i] and returns the bytes it took.
std::size_t foldOne(std::string_view text, std::size_t i, Folded& out) {
    const char c = text[i];
    if (c >= 'A' && c <= 'Z') {
        out.add(static_cast<char>(c - 'A' + 'a'));
        return 1;
    }
    std::size_t length = 1;
    if (static_cast<unsigned char>(c) >= 0x80) {
        const std::string_view letter = foldedLetter(text, i, length);
        if (!letter.empty()) {
            out.add(letter);
            return length;
        }
    }
    // Other letters pass byte by byte: é (C3 A9) takes two calls and comes out unchanged.
    out.add(c);
    return 1;
}

bool isNoBreakSpace(std::string_view text, std::size_t i) {
    return i + 1 < text.size() && static_cast<unsigned char>(text[i]) == 0xC2 &&
           static_cast<unsigned char>(text[i + 1]) == 0xA0;
}

}  // namespace

void foldInto(std::string_view text, Folded& out) {
    if (text.size() > kLongestName) {
        out.markTooLong();
        return;
    }
    bool blank = false;
    for (std::size_t i = 0; i < text.size();) {
        if (isBlank(text[i]) || isNoBreakSpace(text, i)) {
            blank = true;
            i += isBlank(text[i]) ? 1 : 2;
            continue;
        }
        // A run of blanks is written only when another character follows it, and never first: "
        // Bio  LK " becomes "bio lk".
        if (blank && !out.empty()) {
            out.add(' ');
        }
        blank = false;
        i += foldOne(text, i, out);
    }
}

std::string fold(std::string_view text) {
    Folded folded;
    foldInto(text, folded);
    return std::string(folded.view());
}

}  // namespace abitur::batch
