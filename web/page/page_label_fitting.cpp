#include "page_label_fitting.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace abitur::web {

namespace {

#include "font_metrics.inc"

std::vector<char32_t> codePoints(std::string_view text) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? byte : byte & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + k < text.size(); ++k) {
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        points.push_back(point);
        i += length;
    }
    return points;
}

// A character's advance in pixels: the larger of its exact width and its width rounded to whole
// pixels, which is how engines that lay text out in hinted advances (WebKitGTK) place it.
double advance(char32_t c, int pixels, bool bold) {
    const auto& table = bold ? kBoldAdvances : kRegularAdvances;
    const int units = c < table.size() ? table[c] : table['0'];
    const double exact = double(units) * pixels / kUnitsPerEm;
    return std::max(exact, std::round(exact));
}

// A piece of text up to a place where a line may break: its width with and without the blanks
// that end it (blanks at the end of a line hang outside the box).
struct Segment {
    double width = 0;
    double inked = 0;
};

std::vector<Segment> segments(const std::vector<char32_t>& text, int pixels, bool bold) {
    std::vector<Segment> pieces(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        Segment& piece = pieces.back();
        piece.width += advance(c, pixels, bold);
        if (c != U' ') {
            piece.inked = piece.width;
        }
        const bool last = i + 1 == text.size();
        const bool blanksEnd = c == U' ' && !last && text[i + 1] != U' ';
        const bool hyphenInWord = c == U'-' && i > 0 && text[i - 1] != U' ' && !last &&
                                  text[i + 1] != U' ' && text[i + 1] != U'-';
        if (blanksEnd || hyphenInWord) {
            pieces.emplace_back();
        }
    }
    return pieces;
}

// The number of lines the UTF-8 text takes in a box of the given width in pixels, at the given
// pixel size. Characters outside Latin-1 count as wide as a digit.
int lineCount(std::string_view text, double width, int pixels, bool bold) {
    int lines = 1;
    double used = 0;  // the current line's width, its hanging blanks included
    for (const Segment& piece : segments(codePoints(text), pixels, bold)) {
        if (used > 0 && used + piece.inked > width + 0.01) {
            ++lines;
            used = 0;
        }
        used += piece.width;
    }
    return lines;
}

// The distance between two lines of the label in pixels, in a face with the metrics of Arial.
double lineSpacing(const layout::LayoutRecord& label) {
    return 1.149 * layout::fontPixels(label);
}

}  // namespace

int labelStretch(const layout::LayoutRecord& label) {
    const int pixels = layout::fontPixels(label);
    const bool bold = label.font.height != 0 ? label.font.bold : false;
    int stretch = 100;
    while (stretch > 80 && lineCount(label.caption, label.width * 100.0 / stretch, pixels, bold) >
                               designedLines(label)) {
        stretch -= 5;
    }
    return stretch;
}

int designedLines(const layout::LayoutRecord& label) {
    return std::max(1, int(std::lround(label.height / lineSpacing(label))));
}

}  // namespace abitur::web
