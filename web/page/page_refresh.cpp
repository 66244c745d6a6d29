/*
 * Brings the page up to date by comparing a new display state with a remembered one and writing
 * only the differences. Both public functions share that memory, so a face, picture or hint
 * changed around them would leave it out of step, and a later update could be skipped.
 */
#include "page_refresh.h"

#include <string>

#include "page_button_name.h"
#include "page_dom.h"
#include "window_controller.h"

namespace abitur::web {

namespace {

// What the page shows now, as a display state; the markup shows the start state.
view::DisplayState& shown() {
    // Built on the first call only; later calls return the same object.
    static view::DisplayState state = view::WindowController::start();
    return state;
}

}  // namespace

void showDisplayState(const view::DisplayState& state) {
    view::DisplayState& now = shown();
    for (std::size_t i = 0; i < state.buttons.size(); ++i) {
        const view::ButtonFace& face = state.buttons[i];
        if (face.bold != now.buttons[i].bold || face.pixelSize != now.buttons[i].pixelSize) {
            dom::setFace(face.record, face.bold, face.pixelSize);
            now.buttons[i] = face;
        }
    }
    for (std::size_t i = 0; i < state.pictures.size(); ++i) {
        const view::PictureShown& picture = state.pictures[i];
        if (picture.visible != now.pictures[i].visible) {
            dom::setHidden(picture.record, !picture.visible);
            now.pictures[i] = picture;
        }
    }
    // Otherwise state.hints is not read and the hints on the page stay.
    if (state.hintsRecomputed) {
        showHints(state.hints);
    }
}

void showHints(const std::array<view::HintFace, view::kHintCount>& hints) {
    view::DisplayState& now = shown();
    for (std::size_t i = 0; i < hints.size(); ++i) {
        if (hints[i].caption != now.hints[i].caption) {
            const std::string caption(hints[i].caption);
            // The blank case is decided here because pageButtonName returns the bare name for an
            // empty caption, which would give a blank button something to say.
            dom::setHint(
                hints[i].record, caption,
                caption.empty() ? std::string() : pageButtonName(hints[i].accessibleName, caption));
            now.hints[i] = hints[i];
        }
    }
}

}  // namespace abitur::web
