// A second formulation of the choice model's rules, slot by slot from their plain wording, for
// checking the model against: the invariants of the choice matrix, what a click does to the
// choices, and what the evaluation of a choice must give. It works on a Filling, the choice of
// each row, rather than on the matrix's cells, so that it shares no code with the model.
// Free of any test framework: the exhaustive tests and the fuzzer of click sequences use it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "choice_matrix.h"
#include "rule_evaluation.h"
#include "selection_commands.h"

namespace abitur::reference {

inline constexpr int32_t kNoChoice = -1;

// The choice of each row 0-5: its column, or kNoChoice.
using Filling = std::array<int32_t, kSlotCount>;

inline ChoiceMatrix matrixOf(const Filling& filling) {
    ChoiceMatrix m;
    for (int32_t row = 0; row < kSlotCount; ++row) {
        if (filling[row] != kNoChoice) {
            m.at(row, filling[row]) = 1;
        }
    }
    return m;
}

// Precondition: each row holds at most one 1 in columns 0-8.
inline Filling fillingOf(const ChoiceMatrix& m) {
    Filling filling;
    filling.fill(kNoChoice);
    for (int32_t row = 0; row < kSlotCount; ++row) {
        for (int32_t column = 0; column < kSubjectColumns; ++column) {
            if (m.at(row, column) == 1) {
                filling[row] = column;
            }
        }
    }
    return filling;
}

// ---------------------------------------------------------------------------------------
// The invariants of the choice matrix, each from its plain wording. Each check returns what
// is wrong, or an empty text.

// Where a 1 may stand, row by row: P1-P4 offer Deu, Spr, Mat, Nat, Ges; P5 offers those and
// the three "wpfl" subjects; the BLL row holds the assigned field in the field's last column.
inline constexpr std::array<std::array<bool, 9>, kSlotCount> kCellCanHoldOne{{
    {true, true, false, true, true, false, true, false, false},
    {true, true, false, true, true, false, true, false, false},
    {true, true, false, true, true, false, true, false, false},
    {true, true, false, true, true, false, true, false, false},
    {true, true, true, true, true, true, true, true, false},
    {false, false, true, false, false, true, false, false, true},
}};

inline int32_t onesInColumn(const ChoiceMatrix& m, int32_t column, int32_t firstRow,
                            int32_t lastRow) {
    int32_t ones = 0;
    for (int32_t row = firstRow; row <= lastRow; ++row) {
        ones += m.at(row, column) == 1 ? 1 : 0;
    }
    return ones;
}

inline int32_t onesInRow(const ChoiceMatrix& m, int32_t row) {
    int32_t ones = 0;
    for (int32_t column = 0; column < kSubjectColumns; ++column) {
        ones += m.at(row, column) == 1 ? 1 : 0;
    }
    return ones;
}

// Invariants 1-5: the choice area alone.
inline std::string brokenChoiceInvariant(const ChoiceMatrix& m) {
    for (int32_t row = 0; row < kSlotCount; ++row) {
        for (int32_t column = 0; column < kSubjectColumns; ++column) {
            const int32_t value = m.at(row, column);
            if (value != 0 && value != 1) {
                return "1: a choice cell holds neither 0 nor 1";
            }
            if (value == 1 && !kCellCanHoldOne[row][column]) {
                return "2: a 1 in a cell that no button selects";
            }
        }
        if (onesInRow(m, row) > 1) {
            return "1: two choices in row " + std::to_string(row);
        }
    }
    for (int32_t column : {0, 3, 6}) {
        if (onesInColumn(m, column, P1, P5) > 1) {
            return "3: column " + std::to_string(column) + " chosen twice among P1-P5";
        }
    }
    for (int32_t column : {1, 4}) {
        if (onesInColumn(m, column, P1, P4) > 1) {
            return "4: column " + std::to_string(column) + " chosen twice among P1-P4";
        }
    }
    for (int32_t column : {2, 5, 7}) {
        if (onesInColumn(m, column, P1, P4) > 0) {
            return "5: column " + std::to_string(column) + " chosen in a written slot";
        }
    }
    if (onesInColumn(m, 8, P1, P5) > 0) {
        return "5: column 8 chosen among P1-P5";
    }
    return {};
}

// Invariants 6 and 7: the totals, as an evaluation leaves them.
inline std::string brokenTotalsInvariant(const ChoiceMatrix& m) {
    for (int32_t row = 0; row < kSlotCount; ++row) {
        if (m.at(row, kTotalsColumn) != onesInRow(m, row)) {
            return "6: wrong total of row " + std::to_string(row);
        }
    }
    for (int32_t column = 0; column < kSubjectColumns; ++column) {
        if (m.at(kTotalsRow, column) != onesInColumn(m, column, P1, P5)) {
            return "7: wrong total of column " + std::to_string(column);
        }
    }
    if (m.at(kTotalsRow, 8) != 0) {
        return "7: the total of column 8 is not 0";
    }
    if (m.at(kTotalsRow, kTotalsColumn) != 0) {
        return "7: the idle cell (6, 9) is not 0";
    }
    return {};
}

// ---------------------------------------------------------------------------------------
// What a click does, from the selection rules' plain wording: the slot takes the new choice;
// Deu, Mat and Ges leave every other slot of P1-P5; Spr and Nat chosen in a written slot
// leave the other written slots; nothing else changes. The clearing button empties the BLL.

inline Filling afterClick(Filling filling, const SelectionCommand& command) {
    const int32_t slot = command.row;
    const int32_t subject = command.column;
    if (slot == BLL) {
        filling[BLL] = subject == kTotalsColumn ? kNoChoice : subject;
        return filling;
    }
    const bool oncePerExam = subject == 0 || subject == 3 || subject == 6;
    const bool oncePerWrittenExam = (subject == 1 || subject == 4) && slot <= P4;
    const int32_t lastSlotCleared = oncePerExam ? P5 : oncePerWrittenExam ? P4 : kNoChoice;
    for (int32_t other = P1; other <= lastSlotCleared; ++other) {
        if (filling[other] == subject) {
            filling[other] = kNoChoice;
        }
    }
    filling[slot] = subject;
    return filling;
}

// ---------------------------------------------------------------------------------------
// The examination rules, slot by slot, from their plain meaning.

inline constexpr std::array<ExamField, 9> kFieldOfColumn{
    ExamField::literaryField, ExamField::literaryField, ExamField::literaryField,
    ExamField::scienceField,  ExamField::scienceField,  ExamField::scienceField,
    ExamField::socialField,   ExamField::socialField,   ExamField::socialField};

inline bool isCoreSubject(int32_t column) {
    return column == 0 || column == 1 || column == 3;
}

struct HintSubject {
    int32_t column;
    std::string_view caption;
};
inline constexpr std::array<HintSubject, 5> kHintSubjects{
    {{0, "Deu"}, {1, "Spr"}, {3, "Mat"}, {4, "Nat"}, {6, "Ges"}}};
inline constexpr std::array<int32_t, 3> kCoreSubjects{0, 1,
                                                      3};  // Deutsch, Fremdsprache, Mathematik

inline CheckResult expectedResult(const Filling& f) {
    const auto chosen = [&](int32_t slot) { return f[slot] != kNoChoice; };
    const auto examinedInField = [&](int32_t slot, ExamField field) {
        return chosen(slot) && kFieldOfColumn[f[slot]] == field;
    };

    CheckResult r;
    // Rules 1-3: the slots are taken.
    r.higherWrittenCheck = chosen(P1) && chosen(P2);
    r.basicWrittenCheck = chosen(P3) && chosen(P4);
    r.oralCheck = chosen(P5);

    // Rules 4-6: at least one of P1-P5 lies in the field. Rule 7: at least two of P1-P5
    // are core subjects, each slot counting on its own.
    int32_t coreExams = 0;
    for (int32_t slot = P1; slot <= P5; ++slot) {
        r.literaryFieldCheck |= examinedInField(slot, ExamField::literaryField);
        r.scienceFieldCheck |= examinedInField(slot, ExamField::scienceField);
        r.socialFieldCheck |= examinedInField(slot, ExamField::socialField);
        coreExams += chosen(slot) && isCoreSubject(f[slot]) ? 1 : 0;
    }
    r.coreSubjectsCheck = coreExams >= 2;

    for (int32_t slot = 0; slot < kSlotCount; ++slot) {
        for (int32_t column = 0; column < kSubjectColumns; ++column) {
            r.choiceEmphasis[slot][column] = f[slot] == column;
        }
    }
    // A core subject is emphasised while some examination is in it.
    for (std::size_t i = 0; i < kCoreSubjects.size(); ++i) {
        for (int32_t slot = P1; slot <= P5; ++slot) {
            r.coreSubjectEmphasis[i] |= f[slot] == kCoreSubjects[i];
        }
    }

    // Hints, while the BLL is assigned: the subject's examination in P3 or P4 may be replaced
    // when its field stays covered without it (by the BLL's field or another examination of
    // P1-P5 in the field) and, for a core subject, at least two examinations remain in the
    // other two core subjects.
    r.hintsRecomputed = chosen(BLL);
    if (!r.hintsRecomputed) {
        return r;
    }
    for (std::size_t i = 0; i < kHintSubjects.size(); ++i) {
        const int32_t subject = kHintSubjects[i].column;
        const ExamField field = kFieldOfColumn[subject];
        const int32_t replaced = f[P3] == subject ? P3 : f[P4] == subject ? P4 : kNoChoice;
        if (replaced == kNoChoice) {
            continue;
        }
        bool fieldStaysCovered = kFieldOfColumn[f[BLL]] == field;
        int32_t otherCoreExams = 0;
        for (int32_t slot = P1; slot <= P5; ++slot) {
            if (slot == replaced || !chosen(slot)) {
                continue;
            }
            fieldStaysCovered |= kFieldOfColumn[f[slot]] == field;
            otherCoreExams += isCoreSubject(f[slot]) && f[slot] != subject ? 1 : 0;
        }
        if (fieldStaysCovered && (!isCoreSubject(subject) || otherCoreExams >= 2)) {
            r.hintTexts[i] = kHintSubjects[i].caption;
        }
    }
    return r;
}

}  // namespace abitur::reference
