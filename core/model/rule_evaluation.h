// The examination rules: turns the choice matrix into what the window shows about it.
#pragma once

#include <array>
#include <string_view>

#include "choice_matrix.h"

namespace abitur {

// The subjects that can be named as replaceable by the special learning achievement,
// in the order of hintTexts.
inline constexpr std::array<int32_t, 5> kHintColumns{Deu, Spr, Mat, Nat, Ges};

// The core subjects, in the order of coreSubjectEmphasis: Deutsch, Fremdsprache, Mathematik.
inline constexpr std::array<int32_t, 3> kCoreColumns{Deu, Spr, Mat};

struct CheckResult {
    bool higherWrittenCheck = false;  // rule 1: P1 and P2 chosen
    bool basicWrittenCheck = false;   // rule 2: P3 and P4 chosen
    bool oralCheck = false;           // rule 3: P5 chosen
    bool literaryFieldCheck = false;  // rule 4: an examination in the literary field
    bool scienceFieldCheck = false;   // rule 5: an examination in the science field
    bool socialFieldCheck = false;    // rule 6: an examination in the social-sciences field
    bool coreSubjectsCheck = false;   // rule 7: at least two examinations in core subjects
    // [slot P1..BLL][subject column Deu..bllSocial]: true where the cell holds 1.
    std::array<std::array<bool, kSubjectColumns>, kSlotCount> choiceEmphasis{};
    std::array<bool, 3> coreSubjectEmphasis{};  // Deutsch, Fremdsprache, Mathematik
    bool hintsRecomputed = false;               // the BLL is assigned to a field
    // For the kHintColumns: empty, or "Deu", "Spr", "Mat", "Nat", "Ges".
    std::array<std::string_view, 5> hintTexts{};

    bool operator==(const CheckResult&) const = default;
};

inline constexpr std::size_t kRuleCount = 7;

// The seven verdicts in rule order, for code that walks them.
inline constexpr std::array<bool CheckResult::*, kRuleCount> kRuleVerdicts{
    &CheckResult::higherWrittenCheck, &CheckResult::basicWrittenCheck,
    &CheckResult::oralCheck,          &CheckResult::literaryFieldCheck,
    &CheckResult::scienceFieldCheck,  &CheckResult::socialFieldCheck,
    &CheckResult::coreSubjectsCheck};

// Writes the row totals (kTotalsColumn of rows P1-BLL) and the column totals (kTotalsRow of the
// subject columns) into the matrix, then decides every field of the result from the matrix alone.
// Precondition: every cell of rows P1-BLL, subject columns Deu-bllSocial, holds 0 or 1.
CheckResult evaluateChoices(ChoiceMatrix& matrix);

}  // namespace abitur
