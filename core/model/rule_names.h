// The German names of the rules and what an open rule lacks, in few words: drawn from the table
// of names (exam_names.h) for the rules of the evaluation (rule_evaluation.h). The verdict
// pictures' names, the sentence spoken after a click and the year group's reports take them from
// here.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "exam_names.h"
#include "rule_evaluation.h"

namespace abitur {

// The German name of a rule, as its verdict pictures and the reports name it ("Mündliche
// Prüfung gewählt"). Precondition: rule < kRuleCount (the order of kRuleVerdicts).
std::string_view ruleName(std::size_t rule);

// What a rule lacks while it is not met, in few words, as the year group's reports say it after
// "offen: ": "P5 fehlt", "kein Fach des gesellschaftswissenschaftlichen Aufgabenfelds". A slot
// rule's phrase names all its slots ("P1 und P2 fehlen"); appendOpenRules names only the empty
// ones. Precondition: rule < kRuleCount.
std::string_view openRulePhrase(std::size_t rule);

// That the slots are missing: "P3 fehlt", "P1 und P2 fehlen". count: how many `slots` names.
std::string slotsMissing(std::string_view slots, std::size_t count);

}  // namespace abitur
