// What a choice still lacks, in the few words of the year group's reports.
#pragma once

#include <string>

#include "rule_evaluation.h"

namespace abitur {

// Appends one phrase per rule that the result does not meet, joined by "; ", in rule order:
// "P2 fehlt; P5 fehlt; kein Fach des gesellschaftswissenschaftlichen Aufgabenfelds". A slot rule
// names only its empty slots. A choice without any examination (P1 to P5 all empty) is
// "keine Prüfungsfächer eingetragen" instead of every rule. Appends nothing when every rule is met.
void appendOpenRules(std::string& out, const CheckResult& result);

}  // namespace abitur
