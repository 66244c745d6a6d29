// Shows an evaluation on the main window.
#pragma once

#include "rule_evaluation.h"

namespace abitur {

class TForm1;

// Sets the fonts of the choice and core-subject buttons, one picture of each verdict pair and,
// when the hints were recomputed, the five hint captions, all from the result alone.
void refreshDisplay(TForm1& form, const CheckResult& result);

// Empties the captions of the five hint buttons.
void clearReplacementHints(TForm1& form);

}  // namespace abitur
