#include "page_refresh.h"

#include <string>

#include "page_arrangements.h"
#include "page_markup.h"

namespace abitur::web {

namespace {

using emscripten::val;

// The start state: the empty choice's display state, with every hint blank.
view::DisplayState startState() {
    view::DisplayState start = view::displayState(CheckResult{});
    start.hints = view::blankHints();
    return start;
}

// What the page shows now, as a display state; the markup shows the start state.
view::DisplayState& shown() {
    static view::DisplayState state = startState();
    return state;
}

void setFace(val element, const view::ButtonFace& face) {
    val style = element["style"];
    style.set("fontWeight", std::string(face.bold ? "bold" : "normal"));
    if (face.pixelSize != 0) {
        style.set("fontSize", fontSize(face.pixelSize));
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
    view::DisplayState& now = shown();
    for (std::size_t i = 0; i < state.buttons.size(); ++i) {
        const view::ButtonFace& face = state.buttons[i];
        if (face.bold != now.buttons[i].bold || face.pixelSize != now.buttons[i].pixelSize) {
            setFace(elements[face.record], face);
            now.buttons[i] = face;
        }
    }
    for (std::size_t i = 0; i < state.pictures.size(); ++i) {
        const view::PictureShown& picture = state.pictures[i];
        if (picture.visible != now.pictures[i].visible) {
            val element = elements[picture.record];
            element.set("hidden", !picture.visible);
            now.pictures[i] = picture;
        }
    }
    if (state.hintsRecomputed) {
        showHints(elements, state.hints);
    }
}

void showStartState(const Elements& elements) {
    const view::DisplayState start = startState();
    showDisplayState(elements, start);
    showHints(elements, start.hints);
}

void showHints(const Elements& elements,
               const std::array<view::HintFace, view::kHintCount>& hints) {
    view::DisplayState& now = shown();
    for (std::size_t i = 0; i < hints.size(); ++i) {
        if (hints[i].caption != now.hints[i].caption) {
            showHint(elements[hints[i].record], hints[i]);
            now.hints[i] = hints[i];
        }
    }
}

}  // namespace abitur::web
