// Prints the core's layout table as JSON on standard output, for the page's browser tests: they
// compare the page with the same records the page was built from, not with a copy of them.
//   { "clientWidth", "clientHeight", "records": [{ name, kind, parent, left, top, width,
//     height, caption, fontPixels, bold, hiddenAtStart, picture, designColour,
//     accessibleName, handler, wordWrap }, ...],
//     "panelColours": [{ panel, rgb: [r, g, b] }, ...] }
// fontPixels is the size the object is drawn in, its parents' when it has none of its own.
#include <cstdio>
#include <string>
#include <string_view>

#include "accessible_names.h"
#include "json_string.h"
#include "layout.h"

namespace {

using namespace abitur;

// The text as a JSON string.
std::string quoted(std::string_view text) {
    std::string out;
    web::appendJsonString(out, text);
    return out;
}

const char* kindName(layout::Kind kind) {
    switch (kind) {
        case layout::Kind::window:
            return "window";
        case layout::Kind::panel:
            return "panel";
        case layout::Kind::label:
            return "label";
        case layout::Kind::button:
            return "button";
        case layout::Kind::picture:
            return "picture";
    }
    return "";
}

std::string rgb(layout::Rgb c) {
    return "[" + std::to_string(c.red) + "," + std::to_string(c.green) + "," +
           std::to_string(c.blue) + "]";
}

std::string record(const layout::LayoutRecord& r) {
    const auto number = [](const char* key, int value) {
        return std::string(",\"") + key + "\":" + std::to_string(value);
    };
    const auto flag = [](const char* key, bool value) {
        return std::string(",\"") + key + "\":" + (value ? "true" : "false");
    };
    return "{\"name\":" + quoted(r.name) + ",\"kind\":" + quoted(kindName(r.kind)) +
           ",\"parent\":" + quoted(r.parent) + number("left", r.left) + number("top", r.top) +
           number("width", r.width) + number("height", r.height) +
           ",\"caption\":" + quoted(r.caption) + number("fontPixels", layout::fontPixels(r)) +
           flag("bold", r.font.bold) + flag("hiddenAtStart", r.hiddenAtStart) +
           flag("wordWrap", r.wordWrap) + ",\"picture\":" + quoted(layout::pictureName(r.picture)) +
           ",\"designColour\":" + rgb(layout::designColour(r.colour)) +
           ",\"accessibleName\":" + quoted(accessibleName(r)) +
           ",\"handler\":" + quoted(r.handler) + "}";
}

std::string panelColour(const layout::PanelColour& p) {
    return "{\"panel\":" + quoted(p.panel) + ",\"rgb\":" + rgb(p.colour) + "}";
}

}  // namespace

int main() {
    std::string json = "{\"clientWidth\":" + std::to_string(layout::kClientWidth) +
                       ",\"clientHeight\":" + std::to_string(layout::kClientHeight) +
                       ",\n\"records\":[\n";
    for (std::size_t i = 0; i < layout::kLayout.size(); ++i) {
        json += (i ? ",\n" : "") + record(layout::kLayout[i]);
    }
    json += "],\n\"panelColours\":[\n";
    for (std::size_t i = 0; i < layout::kPanelColours.size(); ++i) {
        json += (i ? ",\n" : "") + panelColour(layout::kPanelColours[i]);
    }
    json += "]}\n";
    std::fputs(json.c_str(), stdout);
    return 0;
}
