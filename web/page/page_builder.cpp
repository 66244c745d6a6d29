#include "page_builder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "accessible_names.h"
#include "layout.h"

namespace abitur::web {

namespace {

using emscripten::val;
using layout::Kind;
using layout::LayoutRecord;

// The renamed subset of Liberation Sans that the shell embeds: the metrics of Arial, as the
// window was laid out with.
constexpr const char* kFontFamily = "\"Abiturwahl Sans\", \"Liberation Sans\", Arial, sans-serif";

std::string str(std::string_view text) {
    return std::string(text);
}

std::string px(int value) {
    return std::to_string(value) + "px";
}

std::string css(layout::Rgb c) {
    return "rgb(" + std::to_string(c.red) + "," + std::to_string(c.green) + "," +
           std::to_string(c.blue) + ")";
}

val createElement(const char* tag) {
    return val::global("document").call<val>("createElement", std::string(tag));
}

void setStyle(val& element, const char* property, const std::string& value) {
    element["style"].set(property, value);
}

// Applies a record's font; a record without a font of its own keeps its parent's.
void applyFont(val& element, const layout::FontSpec& font) {
    if (font.height == 0) {
        return;
    }
    setStyle(element, "fontSize", px(-font.height));
    setStyle(element, "fontWeight", font.bold ? "bold" : "normal");
    if (font.colour != layout::DesignColour::unset) {
        setStyle(element, "color", css(layout::designColour(font.colour)));
    }
}

// The pixel size of the font the object is drawn in, following its parents.
int fontSize(const LayoutRecord& r) {
    for (const LayoutRecord* at = &r; at != nullptr; at = layout::findRecord(at->parent)) {
        if (at->font.height != 0) {
            return -at->font.height;
        }
    }
    return 11;
}

// The distance between two lines of a face with the metrics of Arial, in pixels.
double lineSpacing(const LayoutRecord& r) {
    return 1.149 * fontSize(r);
}

int designedLines(const LayoutRecord& r) {
    return std::max(1, int(std::lround(r.height / lineSpacing(r))));
}

// A label laid out for one line widens to its text rather than breaking it; a wrapped label
// keeps its width. Blanks are kept as laid out. Its height follows its text (fitLabels).
void shapeLabel(val& element, const LayoutRecord& r) {
    const bool oneLine = designedLines(r) == 1;
    setStyle(element, "whiteSpace", oneLine || !r.wordWrap ? "pre" : "pre-wrap");
    setStyle(element, oneLine ? "minWidth" : "width", px(r.width));
}

// Draws a wrapped label a little narrower, so that its text keeps the lines it was laid out
// for and does not run under the band below it.
void narrowLabel(val& element, const LayoutRecord& r) {
    const double allowed = designedLines(r) * lineSpacing(r) + 1;
    for (int stretch = 95; stretch >= 80 && element["offsetHeight"].as<double>() > allowed;
         stretch -= 5) {
        setStyle(element, "width", std::to_string(r.width * 100.0 / stretch) + "px");
        setStyle(element, "transformOrigin", "0 0");
        setStyle(element, "transform", "scaleX(" + std::to_string(stretch / 100.0) + ")");
    }
}

const char* pictureKey(layout::Picture picture) {
    switch (picture) {
        case layout::Picture::thumbsDown:
            return "thumbsDown";
        case layout::Picture::thumbsUp:
            return "thumbsUp";
        case layout::Picture::logo:
            return "logo";
        case layout::Picture::closing:
            return "closing";
        case layout::Picture::none:
            break;
    }
    return "";
}

// Stretched pictures fill their box, proportional ones keep their aspect; both start at the
// box's top-left corner, and where they leave it uncovered the parent shows through.
val createPicture(const LayoutRecord& r, const val& pictures) {
    val img = createElement("img");
    img.set("src", pictures[pictureKey(r.picture)]);
    img.set("alt", accessibleName(r));
    img.set("draggable", false);
    setStyle(img, "objectFit", !r.stretch ? "none" : (r.proportional ? "contain" : "fill"));
    return img;
}

const char* kindClass(Kind kind) {
    switch (kind) {
        case Kind::panel:
            return "panel";
        case Kind::label:
            return "label";
        case Kind::button:
            return "button";
        case Kind::picture:
            return "picture";
        case Kind::window:
            break;
    }
    return "window";
}

val createObject(const LayoutRecord& r, const val& pictures) {
    val element = val::undefined();
    switch (r.kind) {
        case Kind::panel: {
            element = createElement("div");
            setStyle(element, "backgroundColor", css(layout::designColour(r.colour)));
            if (!r.caption.empty()) {
                val caption = createElement("span");
                caption.set("className", std::string("caption"));
                caption.set("textContent", str(r.caption));
                caption.call<void>("setAttribute", std::string("aria-hidden"), std::string("true"));
                element.call<void>("appendChild", caption);
            }
            break;
        }
        case Kind::label:
            element = createElement("div");
            element.set("textContent", str(r.caption));
            shapeLabel(element, r);
            break;
        case Kind::button: {
            element = createElement("button");
            element.set("type", std::string("button"));
            element.set("textContent", str(r.caption));
            const std::string name = pageButtonName(accessibleName(r), r.caption);
            if (!name.empty()) {
                element.call<void>("setAttribute", std::string("aria-label"), name);
            }
            break;
        }
        case Kind::picture:
            element = createPicture(r, pictures);
            break;
        case Kind::window:
            break;
    }
    element.set("id", str(r.name));
    element["classList"].call<void>("add", std::string(kindClass(r.kind)));
    applyFont(element, r.font);
    setStyle(element, "left", px(r.left));
    setStyle(element, "top", px(r.top));
    if (r.kind != Kind::label) {
        setStyle(element, "width", px(r.width));
        setStyle(element, "height", px(r.height));
    }
    element.set("hidden", r.hiddenAtStart);
    return element;
}

bool isWindowed(Kind kind) {
    return kind == Kind::panel || kind == Kind::button;
}

// Panels and buttons lie above labels and pictures of the same parent; within each group a
// later object lies above an earlier one.
int stackLevel(std::size_t index) {
    return (isWindowed(layout::kLayout[index].kind) ? 1000 : 0) + int(index);
}

// Within a parent: first what the focus does not visit, in layout order, then the objects of
// the tab order by their place in it.
void appendChildren(std::size_t parent, Elements& elements) {
    std::vector<std::size_t> children;
    for (std::size_t i = 1; i < layout::kLayout.size(); ++i) {
        if (layout::kLayout[i].parent == layout::kLayout[parent].name) {
            children.push_back(i);
        }
    }
    std::stable_sort(children.begin(), children.end(), [](std::size_t a, std::size_t b) {
        return layout::kLayout[a].tab < layout::kLayout[b].tab;
    });
    for (std::size_t i : children) {
        setStyle(elements[i], "zIndex", std::to_string(stackLevel(i)));
        elements[parent].call<void>("appendChild", elements[i]);
    }
}

val setUpWindow(const LayoutRecord& r) {
    val document = val::global("document");
    document.set("title", str(r.caption));
    val area = createElement("div");
    area.set("id", str(r.name));
    setStyle(area, "width", px(layout::kClientWidth));
    setStyle(area, "height", px(layout::kClientHeight));
    setStyle(area, "backgroundColor", css(layout::designColour(r.colour)));
    setStyle(area, "fontFamily", kFontFamily);
    setStyle(area, "fontSize", px(-r.font.height));
    setStyle(area, "color", css(layout::designColour(r.font.colour)));
    return area;
}

}  // namespace

std::string pageButtonName(std::string_view name, std::string_view caption) {
    if (name.empty() || caption.empty()) {
        return str(name);
    }
    return str(name) + ", " + str(caption);
}

void fitLabels(const Elements& elements) {
    for (std::size_t i = 1; i < layout::kLayout.size(); ++i) {
        const LayoutRecord& r = layout::kLayout[i];
        if (r.kind == Kind::label) {
            val element = elements[i];
            if (!r.caption.empty() && r.wordWrap && designedLines(r) > 1) {
                narrowLabel(element, r);
            }
            setStyle(element, "minHeight", px(r.height));
        }
    }
}

Elements buildPage() {
    val document = val::global("document");
    const val pictures = val::global("JSON").call<val>(
        "parse", document.call<val>("getElementById", std::string("pictures"))["textContent"]);

    Elements elements(layout::kLayout.size(), val::undefined());
    elements[0] = setUpWindow(layout::kLayout[0]);
    for (std::size_t i = 1; i < layout::kLayout.size(); ++i) {
        elements[i] = createObject(layout::kLayout[i], pictures);
    }
    for (std::size_t i = 0; i < layout::kLayout.size(); ++i) {
        appendChildren(i, elements);
    }
    document.call<val>("getElementById", std::string("frame"))
        .call<void>("appendChild", elements[0]);
    return elements;
}

}  // namespace abitur::web
