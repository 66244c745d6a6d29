// German names and descriptions of the window's controls for screen readers. Nothing of this
// shows on screen. All texts are UTF-8.
#pragma once

#include <string>
#include <string_view>

#include "layout.h"

namespace abitur {

// What the object means, in words: "P1: Deutsch", "Beide Prüfungen auf erhöhtem Niveau gewählt:
// erfüllt", ... Empty for objects whose caption says it all or that mean nothing by themselves.
std::string accessibleName(const layout::LayoutRecord& record);

// The name of the replacement-hint button of a column while it shows its hint (column 0 ->
// "BLL kann Deutsch ersetzen"); a blank hint button has no name. The text lives for the run.
// Precondition: column is 0, 1, 3, 4 or 6.
std::string_view hintAccessibleName(int column);

// The accessible description of an emphasised (chosen) button; unchosen buttons have none.
inline constexpr std::string_view kChosenDescription = "gewählt";

}  // namespace abitur
