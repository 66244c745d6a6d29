// The checks of one pupil's planned choice as a line of the table gives it, by the model. A line
// that the window could not hold is never changed into one it can: the window drops the earlier
// of two contradicting clicks, but a table has no order, so each such contradiction is a problem
// of the line, and the line gets no verdicts.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "accepted_names.h"
#include "rule_evaluation.h"
#include "year_group.h"

namespace abitur::batch {

// The choice cells of a line. bll is empty when the table has no BLL column.
struct ChoiceCells {
    std::array<std::string_view, kExamSlots> slots;
    std::string_view bll;
};

// A choice that the window can hold: per slot P1 to P5 its subject or nullptr, and the BLL's
// field.
struct Choice {
    std::array<const Subject*, kExamSlots> subjects{};
    std::optional<ExamField> bll;
};

// The choice the cells name, or nullopt with one German sentence per problem appended to
// `problems`: a name that is no subject or field (with the nearest accepted name), a subject
// that its slot does not offer, Deutsch, Mathematik or Geschichte in two slots, two written
// foreign languages or sciences, the same subject twice.
std::optional<Choice> readChoice(const ChoiceCells& cells, std::vector<std::string>& problems);

// The choice clicked into the model as a pupil would click it: the selection command of each
// chosen button, then the evaluation.
CheckResult checkChoice(const Choice& choice);

// What a line's choice cells give: the problems of the choice, or, when there are none, the
// model's verdicts on it.
struct ChoiceOutcome {
    std::vector<std::string> problems;
    CheckResult result;  // when problems is empty
};

ChoiceOutcome outcomeOf(const ChoiceCells& cells);

}  // namespace abitur::batch
