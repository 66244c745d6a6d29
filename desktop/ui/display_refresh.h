// Shows an evaluation on the main window's controls.
#pragma once

#include "display_state.h"
#include "layout_builder.h"

namespace abitur {

// Sets the fonts of the choice and core-subject buttons, one picture of each verdict pair and,
// when the hints were recomputed, the five hint captions, as the display state says.
// Precondition: controls were built by buildForm.
void refreshDisplay(const Controls& controls, const view::DisplayState& state);

// Prepares the controls for screen readers before the first click, changing nothing that shows:
// the 34 buttons whose font shows a choice become checkable (and unchecked), and the blank hint
// buttons get their names for the blank state.
void showChoicesToScreenReaders(const Controls& controls);

// Empties the captions of the five hint buttons.
void clearReplacementHints(const Controls& controls);

}  // namespace abitur
