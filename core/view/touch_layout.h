// The window rearranged for touch: every object of the layout table at a second place, for
// screens on which the designed window would give targets too small for a finger. It is the
// same window: the same objects, texts, colours, pictures and tab order, only placed anew.
//
// Places are in units; one unit is one CSS pixel on the narrowest screen served (320 pixels
// wide) and grows with the screen (see kLargestUnit). Children are placed relative to their
// parent, as in the layout table.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "layout.h"

namespace abitur::layout::touch {

struct Place {
    std::string_view name;
    int16_t left = 0;
    int16_t top = 0;
    int16_t width = 0;
    int16_t height = 0;

    bool operator==(const Place&) const = default;
};

// Two variants: a narrow one, one column for phones held upright, and a wide one that puts the
// core subjects, the special learning achievement and the closing picture beside the grid.
enum class Variant : uint8_t { narrow, wide };

struct Arrangement {
    Variant variant;
    int16_t width = 0;  // the window's size in units
    int16_t height = 0;
    // From the top down to here the window shows P1 to P5 and all seven verdicts; the unit
    // shrinks (not below one pixel) so that this part fits the screen's height.
    int16_t inViewHeight = 0;
};

inline constexpr std::array<Arrangement, 2> kArrangements{{
    {Variant::narrow, 320, 856, 644},
    {Variant::wide, 640, 564, 564},
}};

// A unit is at least one CSS pixel and at most this many.
inline constexpr int kLargestUnit = 2;

// The smallest target, in CSS pixels, that a finger hits reliably; the smallest one any pointer
// may be given.
inline constexpr int kTouchTarget = 44;
inline constexpr int kSmallestTarget = 24;

// The smallest side of any button of the designed window, in its pixels.
int designedSmallestTarget();

// Where the object with layout index `record` stands in the variant. Precondition: 0 < record <
// kRecordCount (the window itself has the arrangement's size).
const Place& place(Variant variant, std::size_t record);

// Designed font sizes in pixels mapped to their sizes in units: none is below 12.
struct FontSize {
    int8_t designed = 0;
    int8_t units = 0;
};
inline constexpr std::array<FontSize, 5> kFontSizes{
    {{11, 12}, {12, 12}, {13, 14}, {16, 18}, {32, 18}}};

// Long compounds of the window's texts with their syllable breaks marked by '|'; where the touch
// arrangement's columns are narrow they break there, with a hyphen.
struct Syllables {
    std::string_view word;
    std::string_view marked;
};
inline constexpr std::array<Syllables, 2> kSyllables{{
    {"naturwissenschaftliches", "natur|wissen|schaft|liches"},
    {"gesellschaftswissenschaftliches", "gesell|schafts|wissen|schaft|liches"},
}};

}  // namespace abitur::layout::touch
