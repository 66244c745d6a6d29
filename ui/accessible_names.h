// German names and descriptions of the window's controls for screen readers. Nothing of this
// shows on screen.
#pragma once

#include <QString>

#include "layout.h"

namespace abitur {

// What the object means, in words: "P1: Deutsch", "Beide Prüfungen auf erhöhtem Niveau gewählt:
// erfüllt", ... Empty for objects whose caption says it all or that mean nothing by themselves.
QString accessibleName(const layout::LayoutRecord& record);

// The name of a replacement-hint button that shows `caption` ("Deu" -> "BLL kann Deutsch
// ersetzen"); empty while the button is blank.
QString hintAccessibleName(const QString& caption);

// The accessible description of an emphasised (chosen) button; unchosen buttons have none.
QString chosenDescription();

}  // namespace abitur
