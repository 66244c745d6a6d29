// What a screen reader is told after a click: one German sentence on the verdicts that changed
// and how many of the seven rules hold now. Both editions speak it as it is.
#pragma once

#include <string>
#include <string_view>

#include "rule_evaluation.h"

namespace abitur::view {

// "Erfüllt: A; B. Nicht mehr erfüllt: C. 4 von 7 Regeln erfüllt." for the verdicts that differ
// between the two results, in rule order; empty when no verdict changed (then nothing is said).
std::string verdictAnnouncement(const CheckResult& before, const CheckResult& after);

}  // namespace abitur::view
