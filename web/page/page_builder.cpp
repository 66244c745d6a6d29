/*
 * Looks up the element of each layout record in the document and narrows wrapped labels that come
 * out too tall. findPage fills its list in the order of layout::kLayout, and fitLabels pairs
 * records with elements by that order, so the list must reach it unchanged.
 */
#include "page_builder.h"

#include <string>

#include "layout.h"
#include "page_markup.h"

namespace abitur::web {

namespace {

using emscripten::val;
using layout::Kind;
using layout::LayoutRecord;

std::string px(double value) {
    return std::to_string(value) + "px";
}

void setStyle(val& element, const char* property, const std::string& value) {
    element["style"].set(property, value);
}

// Draws a wrapped label a little narrower, so that its text keeps the lines it was laid out
// for and does not run under the band below it.
void narrowLabel(val& element, const LayoutRecord& r) {
    // One pixel of slack, since offsetHeight comes rounded to whole pixels.
    const double allowed = designedLines(r) * lineSpacing(r) + 1;
    for (int stretch = 95; stretch >= 80 && element["offsetHeight"].as<double>() > allowed;
         stretch -= 5) {
        // The box is laid out wider and drawn scaled back to its designed width: 190 px at 95
        // becomes 200 px, drawn as 190. offsetHeight ignores transforms, so the next test measures
        // only the new line breaks.
        setStyle(element, "width", px(r.width * 100.0 / stretch));
        setStyle(element, "transformOrigin", "0 0");
        setStyle(element, "transform", "scaleX(" + std::to_string(stretch / 100.0) + ")");
    }
}

}  // namespace

Elements findPage() {
    const val document = val::global("document");
    const val pictures = val::global("JSON").call<val>(
        "parse", document.call<val>("getElementById", std::string("pictures"))["textContent"]);
    Elements elements;
    elements.reserve(layout::kLayout.size());
    for (const LayoutRecord& r : layout::kLayout) {
        val element = document.call<val>("getElementById", std::string(r.name));
        if (r.kind == Kind::picture) {
            element.set("src", pictures[std::string(layout::pictureName(r.picture))]);
        }
        elements.push_back(element);
    }
    return elements;
}

void fitLabels(const Elements& elements) {
    // Starts at 1 because place 0 is the window itself.
    for (std::size_t i = 1; i < layout::kLayout.size(); ++i) {
        const LayoutRecord& r = layout::kLayout[i];
        if (r.kind == Kind::label && !r.caption.empty() && r.wordWrap && designedLines(r) > 1) {
            val element = elements[i];
            narrowLabel(element, r);
        }
    }
}

}  // namespace abitur::web
