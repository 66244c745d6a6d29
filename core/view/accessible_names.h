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

// A panel as a grouping for screen readers, named by what it holds: the examinations of its rows
// ("P5: mündliche Prüfung auf grundlegendem Anforderungsniveau"), its subject field, the special
// learning achievement, the compulsory subjects. Empty for the logo's frame, which holds only the
// logo, and for anything that is not a panel.
std::string_view panelAccessibleName(std::string_view panel);

// The name of the replacement-hint button of a column: while it shows its hint "BLL kann Deutsch
// ersetzen" (column 0), while it is blank "BLL kann Deutsch nicht ersetzen", so that the focus
// never rests on a button without a name. The text lives for the run.
// Precondition: column is 0, 1, 3, 4 or 6.
std::string_view hintAccessibleName(int column, bool shown);

}  // namespace abitur
