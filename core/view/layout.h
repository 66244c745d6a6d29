// The layout of the main window as data: one record per object, the window first, then
// each parent's children in layout order (every parent comes before its children).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace abitur::layout {

enum class Kind : uint8_t { window, panel, label, button, picture };

// The colour names of the layout. The platform colours get fixed values (designColour()).
enum class DesignColour : uint8_t {
    unset,
    clScrollBar,
    clBackground,
    clActiveCaption,
    clGradientActiveCaption,
    clMenuHighlight,
    clWindowText,
    clBlack,
    clNavy,
    clYellow,
    clOlive,
    clGreen,
    clTeal,
};

// An opaque colour, 8 bits per component.
struct Rgb {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;

    bool operator==(const Rgb&) const = default;
};

enum class Picture : uint8_t { none, thumbsDown, thumbsUp, logo, closing };

// A font as laid out. height 0 means the parent's font; a negative height is the character
// height in pixels without internal leading, which is a pixel size of -height.
struct FontSpec {
    int8_t height = 0;
    bool bold = false;
    DesignColour colour = DesignColour::unset;
    std::string_view face = {};  // designed face; empty means the parent's
};

struct LayoutRecord {
    std::string_view name;
    Kind kind = Kind::label;
    std::string_view parent;  // empty for the window itself
    int16_t left = 0;
    int16_t top = 0;
    int16_t width = 0;
    int16_t height = 0;
    std::string_view caption;  // UTF-8; the title for the window
    FontSpec font;
    int8_t tab = -1;  // place in the parent's tab order; -1 for none
    DesignColour colour = DesignColour::unset;
    bool wordWrap = false;
    Picture picture = Picture::none;
    bool stretch = false;
    bool proportional = false;
    bool transparent = false;
    bool hiddenAtStart = false;
    std::string_view handler;  // OnCreate of the window, OnClick of a control; empty for none
};

inline constexpr std::size_t kRecordCount = 84;
extern const std::array<LayoutRecord, kRecordCount> kLayout;

// The window's client area that shows every object at its designed size: the objects reach
// x 993 and y 585; the rest of the designed outer size is frame and title bar.
inline constexpr int kClientWidth = 1000;
inline constexpr int kClientHeight = 589;

// The face used for the designed faces "MS Sans Serif" and "@Arial Unicode MS": a sans-serif
// face with the metrics of Arial, so that texts fit the boxes they were laid out for.
inline constexpr std::string_view kFace = "Liberation Sans";

Rgb designColour(DesignColour colour);

// The working colour of a panel, which replaces its design colour before the window is first
// shown.
struct PanelColour {
    std::string_view panel;
    Rgb colour;
};

// In the order they are set: the three field columns, the three slot bands, the band of the
// special learning achievement and the box of the core subjects. Panel1 keeps its design colour.
extern const std::array<PanelColour, 8> kPanelColours;

// The record of the named object, or nullptr.
const LayoutRecord* findRecord(std::string_view name);

// The name of a picture ("thumbsDown", "thumbsUp", "logo", "closing"); empty for none.
std::string_view pictureName(Picture picture);

// The pixel size of the font the object is drawn in: its own, else its nearest parent's.
int fontPixels(const LayoutRecord& record);

// The place of the named object in kLayout. Precondition: the layout has an object of that name.
std::size_t recordIndex(std::string_view name);

// The record whose handler (OnCreate or OnClick) has this name, or nullptr.
const LayoutRecord* findHandler(std::string_view handler);

// Whether a click on the object runs its handler: every control with one (the buttons that choose,
// the clearing button BLL and the closing picture Image2). The window's own handler is the one it
// runs when it is created, not a click's.
inline bool answersClicks(const LayoutRecord& record) {
    return record.kind != Kind::window && !record.handler.empty();
}

// The record's level in its parent's stack: an object of a higher level lies above one of a
// lower. Panels and buttons lie above labels and pictures of the same parent; within each group a
// later object lies above an earlier one. Precondition: record < kRecordCount.
int stackLevel(std::size_t record);

}  // namespace abitur::layout
