#include "page_arrangements.h"

#include <array>
#include <cmath>
#include <string_view>

#include "layout.h"
#include "touch_layout.h"

namespace abitur::web {

namespace {

namespace touch = layout::touch;

std::string number(double value) {
    std::string text = std::to_string(std::round(value * 100) / 100);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
        text.pop_back();
    }
    return text;
}

// A length of the touch arrangement: units times the unit the arrangement's frame defines.
std::string units(int value) {
    return "calc(var(--u)*" + std::to_string(value) + ")";
}

// The unit: the frame's width shared out over the arrangement's width, but small enough that
// the part with P1 to P5 and the verdicts fits the screen's height; never below one pixel (a
// finger's target) nor above kLargestUnit pixels. cqw is the width of <main> without a
// scroll bar; svh the height with the browser's bars shown.
std::string unitRule(const touch::Arrangement& a) {
    return "#frame{--u:max(1px,min(100cqw/" + std::to_string(a.width) + ",100svh/" +
           std::to_string(a.inViewHeight) + "," + std::to_string(touch::kLargestUnit) +
           "px));width:" + units(a.width) + "!important;height:" + units(a.height) +
           "!important;}\n#Form1{width:" + units(a.width) + "!important;height:" + units(a.height) +
           "!important;}\n";
}

// An object's place as four numbers of units, which the arrangement's one rule for all objects
// turns into its box.
std::string placeRule(const touch::Place& p) {
    return "#" + std::string(p.name) + "{--l:" + std::to_string(p.left) +
           ";--t:" + std::to_string(p.top) + ";--w:" + std::to_string(p.width) +
           ";--h:" + std::to_string(p.height) + "}\n";
}

std::string fontRules() {
    std::string rules = "#Form1{";
    for (const touch::FontSize& size : touch::kFontSizes) {
        rules += "--font-" + std::to_string(size.designed) + ":" + units(size.units) + ";";
    }
    return rules + "}\n";
}

// What every object does differently in the touch arrangement: its box from its place in units
// (placeRule), no scaling of the whole window, labels and buttons wrap their texts at blanks,
// hyphens and marked syllables, labels are not narrowed, the notice wraps.
constexpr const char* kTouchRules =
    "#Form1{transform:none!important;}\n"
    "#Form1 [id]{left:calc(var(--u)*var(--l))!important;top:calc(var(--u)*var(--t))!important;"
    "width:calc(var(--u)*var(--w))!important;height:calc(var(--u)*var(--h))!important;}\n"
    "#Form1 .label{white-space:normal!important;min-width:0!important;min-height:0!important;"
    "transform:none!important;line-height:1.15;-webkit-hyphens:manual;hyphens:manual;}\n"
    "#Form1 .button{white-space:normal;line-height:1.15;}\n"
    "#notice{white-space:normal;min-height:calc(var(--u)*50);}\n"
    // Unscaled: the focus ring's designed width.
    "#Form1{--ring:2px!important;}\n";

// The buttons that assign the special learning achievement to a field, each with the panel of
// its field's column. In the designed window these columns run behind the buttons' band; in the
// touch arrangement the band lies apart from them, so each button is backed by its field's
// colour from its top down to the band's bottom, as wide as the column: two units on each side
// of the button, and once more 48 units lower, behind the hint buttons below it.
struct FieldBacking {
    std::string_view button;
    std::string_view column;
};
constexpr std::array<FieldBacking, 3> kFieldBackings{{
    {"B52", "Panel7"},
    {"B55", "Panel5"},
    {"B58", "Panel8"},
}};

std::string fieldBackingRules() {
    std::string rules;
    for (const FieldBacking& backing : kFieldBackings) {
        const std::string colour = cssColour(shownColour(*layout::findRecord(backing.column)));
        rules += "#" + std::string(backing.button) + "{box-shadow:0 0 0 " + units(2) + " " +
                 colour + ",0 " + units(48) + " 0 " + units(2) + " " + colour + ";}\n";
    }
    return rules;
}

std::string variantRules(const touch::Arrangement& a) {
    std::string rules = unitRule(a);
    for (std::size_t i = 1; i < layout::kRecordCount; ++i) {
        const touch::Place& p = touch::place(a.variant, i);
        if (a.variant == touch::Variant::narrow || p != touch::place(touch::Variant::narrow, i)) {
            rules += placeRule(p);
        }
    }
    return rules;
}

// The media query under which the touch arrangement shows (see arrangementStyle).
std::string touchQuery() {
    const double fingers = double(touch::kTouchTarget) / touch::designedSmallestTarget();
    const double any = double(touch::kSmallestTarget) / touch::designedSmallestTarget();
    const auto below = [](double scale) {
        return std::pair{"(width < " + number(scale * layout::kClientWidth) + "px)",
                         "(height < " + number(scale * layout::kClientHeight) + "px)"};
    };
    const auto [fingerWidth, fingerHeight] = below(fingers);
    const auto [anyWidth, anyHeight] = below(any);
    return "screen and (pointer: coarse) and " + fingerWidth +
           ", screen and (pointer: coarse) and " + fingerHeight + ", screen and " + anyWidth +
           ", screen and " + anyHeight;
}

}  // namespace

std::string arrangementStyle() {
    const touch::Arrangement& narrow = touch::kArrangements[0];
    const touch::Arrangement& wide = touch::kArrangements[1];
    return "@media " + touchQuery() + "{\n" + kTouchRules + fontRules() + fieldBackingRules() +
           variantRules(narrow) + "@media (width >= " + std::to_string(wide.width) + "px){\n" +
           variantRules(wide) +
           "}\n}\n"
           // On paper the designed window, on one A4 page turned sideways.
           "@media print{@page{size:A4 landscape;margin:10mm;}#frame{width:" +
           std::to_string(layout::kClientWidth) +
           "px!important;height:" + std::to_string(layout::kClientHeight) +
           "px!important;margin:0;}#Form1{transform:none!important;}#notice{display:none;}}\n";
}

std::string fontSize(int pixels) {
    return "var(--font-" + std::to_string(pixels) + "," + std::to_string(pixels) + "px)";
}

std::string cssColour(layout::Rgb colour) {
    return "rgb(" + std::to_string(colour.red) + "," + std::to_string(colour.green) + "," +
           std::to_string(colour.blue) + ")";
}

layout::Rgb shownColour(const layout::LayoutRecord& panel) {
    for (const layout::PanelColour& entry : layout::kPanelColours) {
        if (entry.panel == panel.name) {
            return entry.colour;
        }
    }
    return layout::designColour(panel.colour);
}

}  // namespace abitur::web
