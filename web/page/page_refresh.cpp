#include "page_refresh.h"

#include <string>

namespace abitur::web {

namespace {

using emscripten::val;

void setFace(const val& element, const view::ButtonFace& face) {
    val style = element["style"];
    style.set("fontWeight", std::string(face.bold ? "bold" : "normal"));
    if (face.pixelSize != 0) {
        style.set("fontSize", std::to_string(face.pixelSize) + "px");
    }
    element.call<void>("setAttribute", std::string("aria-pressed"),
                       std::string(face.bold ? "true" : "false"));
}

void showHint(val element, const view::HintFace& hint) {
    element.set("textContent", std::string(hint.caption));
    if (hint.caption.empty()) {
        element.call<void>("setAttribute", std::string("aria-hidden"), std::string("true"));
        element.call<void>("setAttribute", std::string("tabindex"), std::string("-1"));
        element.call<void>("removeAttribute", std::string("aria-label"));
    } else {
        element.call<void>("removeAttribute", std::string("aria-hidden"));
        element.call<void>("removeAttribute", std::string("tabindex"));
        element.call<void>("setAttribute", std::string("aria-label"),
                           pageButtonName(hint.accessibleName, hint.caption));
    }
}

}  // namespace

void showDisplayState(const Elements& elements, const view::DisplayState& state) {
    for (const view::ButtonFace& face : state.buttons) {
        setFace(elements[face.record], face);
    }
    for (const view::PictureShown& picture : state.pictures) {
        val element = elements[picture.record];
        element.set("hidden", !picture.visible);
    }
    if (state.hintsRecomputed) {
        showHints(elements, state.hints);
    }
}

void showHints(const Elements& elements,
               const std::array<view::HintFace, view::kHintCount>& hints) {
    for (const view::HintFace& hint : hints) {
        showHint(elements[hint.record], hint);
    }
}

}  // namespace abitur::web
