// Shows what the core decides for an evaluation on the page's window.
#pragma once

#include <array>

#include "display_state.h"

namespace abitur::web {

// Sets the buttons' faces (bold, size, and aria-pressed for screen readers), shows one picture
// of each verdict pair and, when the hints were recomputed, the hint captions. Only what differs
// from what the page shows is written; the page starts in the start state of its markup.
// Precondition: dom::findWindow has run.
void showDisplayState(const view::DisplayState& state);

// Sets the hint buttons' captions and names. A blank hint button is hidden from screen readers
// and left out of the tab order: it has nothing to say and does nothing.
void showHints(const std::array<view::HintFace, view::kHintCount>& hints);

}  // namespace abitur::web
