// A pupil's planned choice as a list states it (a subject for each of P1 to P5, a field for the
// BLL) and the buttons that click it into the window: the year group's lines are checked, and a
// pupil's line is shown in the window, by these clicks.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "exam_names.h"
#include "rule_evaluation.h"
#include "selection_commands.h"

namespace abitur {

// A choice that the window can hold: per slot P1 to P5 its subject or nullptr, and the BLL's
// field.
struct Choice {
    std::array<const Subject*, kExamSlots> subjects{};
    std::optional<ExamField> bll;
};

// The buttons a pupil clicks for the choice: P1 to P5 in order, then the BLL's field.
// Precondition: no click undoes another (no subject twice where the window allows it once, no
// subject of P5 only in P1 to P4), as for every choice that readChoice gives.
std::vector<const SelectionCommand*> clicksOf(const Choice& choice);

// The choice clicked into a new matrix, then the evaluation. Precondition: as clicksOf.
CheckResult checkChoice(const Choice& choice);

}  // namespace abitur
