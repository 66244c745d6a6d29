// The choice model over its whole state space. The choices that can be made are few enough
// to visit all of them: every filling of the choice area that the selection rules allow is
// enumerated from the rules' own wording, every state reachable by clicks is found by a
// breadth-first search over the 32 buttons, and the two sets must be the same. Every click
// from every reachable state is checked against the selection rules, and the evaluation of
// every reachable state against a second, slot-by-slot formulation of the examination rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "model_test_support.h"
#include "rule_evaluation.h"
#include "selection_commands.h"

namespace abitur {
namespace {

using test::choiceCells;
using test::describe;

constexpr int32_t kNoChoice = -1;
constexpr int32_t kExamSlots = 5;  // P1-P5

// The choice of each row 0-5: its column, or kNoChoice.
using Filling = std::array<int32_t, kSlotCount>;

// The choice area (rows 0-5, columns 0-8) as a set of cells holding something, one bit each.
using AreaKey = uint64_t;

AreaKey areaKey(const ChoiceMatrix& m) {
    AreaKey key = 0;
    for (int32_t row = 0; row < kSlotCount; ++row) {
        for (int32_t column = 0; column < kSubjectColumns; ++column) {
            if (m.at(row, column) != 0) {
                key |= AreaKey{1} << (row * kSubjectColumns + column);
            }
        }
    }
    return key;
}

ChoiceMatrix matrixOfKey(AreaKey key) {
    ChoiceMatrix m;
    for (int32_t row = 0; row < kSlotCount; ++row) {
        for (int32_t column = 0; column < kSubjectColumns; ++column) {
            m.at(row, column) = (key >> (row * kSubjectColumns + column)) & 1;
        }
    }
    return m;
}

ChoiceMatrix matrixOf(const Filling& filling) {
    ChoiceMatrix m;
    for (int32_t row = 0; row < kSlotCount; ++row) {
        if (filling[row] != kNoChoice) {
            m.at(row, filling[row]) = 1;
        }
    }
    return m;
}

// Precondition: each row holds at most one 1 in columns 0-8.
Filling fillingOf(const ChoiceMatrix& m) {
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
constexpr std::array<std::array<bool, 9>, kSlotCount> kCellCanHoldOne{{
    {true, true, false, true, true, false, true, false, false},
    {true, true, false, true, true, false, true, false, false},
    {true, true, false, true, true, false, true, false, false},
    {true, true, false, true, true, false, true, false, false},
    {true, true, true, true, true, true, true, true, false},
    {false, false, true, false, false, true, false, false, true},
}};

int32_t onesInColumn(const ChoiceMatrix& m, int32_t column, int32_t firstRow, int32_t lastRow) {
    int32_t ones = 0;
    for (int32_t row = firstRow; row <= lastRow; ++row) {
        ones += m.at(row, column) == 1 ? 1 : 0;
    }
    return ones;
}

int32_t onesInRow(const ChoiceMatrix& m, int32_t row) {
    int32_t ones = 0;
    for (int32_t column = 0; column < kSubjectColumns; ++column) {
        ones += m.at(row, column) == 1 ? 1 : 0;
    }
    return ones;
}

// Invariants 1-5: the choice area alone.
std::string brokenChoiceInvariant(const ChoiceMatrix& m) {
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
std::string brokenTotalsInvariant(const ChoiceMatrix& m) {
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

// Every filling of rows 0-5 that invariants 1-5 allow. Invariant 1 leaves each row empty or
// with a single 1, so each row is one of ten possibilities; the rest filter.
std::set<AreaKey> allowedFillings() {
    std::set<AreaKey> allowed;
    Filling filling;
    const auto fillFrom = [&](auto& self, int32_t row) -> void {
        if (row == kSlotCount) {
            const ChoiceMatrix m = matrixOf(filling);
            if (brokenChoiceInvariant(m).empty()) {
                allowed.insert(areaKey(m));
            }
            return;
        }
        for (int32_t choice = kNoChoice; choice < kSubjectColumns; ++choice) {
            filling[row] = choice;
            self(self, row + 1);
        }
    };
    fillFrom(fillFrom, 0);
    return allowed;
}

// ---------------------------------------------------------------------------------------
// What a click does, from the selection rules' plain wording: the slot takes the new choice;
// Deu, Mat and Ges leave every other slot of P1-P5; Spr and Nat chosen in a written slot
// leave the other written slots; nothing else changes. The clearing button empties the BLL.

Filling afterClick(Filling filling, const SelectionCommand& command) {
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

constexpr std::array<ExamField, 9> kFieldOfColumn{
    ExamField::literaryField, ExamField::literaryField, ExamField::literaryField,
    ExamField::scienceField,  ExamField::scienceField,  ExamField::scienceField,
    ExamField::socialField,   ExamField::socialField,   ExamField::socialField};

bool isCoreSubject(int32_t column) {
    return column == 0 || column == 1 || column == 3;
}

struct HintSubject {
    int32_t column;
    std::string_view caption;
};
constexpr std::array<HintSubject, 5> kHintSubjects{
    {{0, "Deu"}, {1, "Spr"}, {3, "Mat"}, {4, "Nat"}, {6, "Ges"}}};
constexpr std::array<int32_t, 3> kCoreSubjects{0, 1, 3};  // Deutsch, Fremdsprache, Mathematik

CheckResult expectedResult(const Filling& f) {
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

// ---------------------------------------------------------------------------------------

// Fills the total cells, and the idle cell, with `value`.
void spoilTotals(ChoiceMatrix& m, int32_t value) {
    for (int32_t row = 0; row < kMatrixRows; ++row) {
        m.at(row, kTotalsColumn) = value;
    }
    for (int32_t column = 0; column < kSubjectColumns; ++column) {
        m.at(kTotalsRow, column) = value;
    }
}

class WholeStateSpace : public ::testing::Test {
  protected:
    // Every state reachable from the empty choice, each as its click leaves it (evaluated),
    // keyed by its choice area. Found once for all tests of the suite.
    static void SetUpTestSuite() {
        reachable_ = new std::map<AreaKey, ChoiceMatrix>;
        ChoiceMatrix start;
        resetChoices(start);
        evaluateChoices(start);
        reachable_->emplace(areaKey(start), start);
        std::deque<ChoiceMatrix> queue{start};
        while (!queue.empty()) {
            const ChoiceMatrix state = queue.front();
            queue.pop_front();
            for (const SelectionCommand& command : kSelectionCommands) {
                ChoiceMatrix next = state;
                test::click(next, command.button);
                if (reachable_->emplace(areaKey(next), next).second) {
                    queue.push_back(next);
                }
            }
        }
    }
    static void TearDownTestSuite() {
        delete reachable_;
        reachable_ = nullptr;
    }

    static std::map<AreaKey, ChoiceMatrix>* reachable_;
};

std::map<AreaKey, ChoiceMatrix>* WholeStateSpace::reachable_ = nullptr;

// 14532 states: 3633 choices of P1-P5 that the selection rules allow, times the four states
// of the BLL row.
TEST_F(WholeStateSpace, ClicksReachExactlyTheFillingsTheInvariantsAllow) {
    const std::set<AreaKey> allowed = allowedFillings();
    std::set<AreaKey> reached;
    for (const auto& [key, state] : *reachable_) {
        reached.insert(key);
    }
    RecordProperty("reachableStates", static_cast<int>(reached.size()));
    std::vector<AreaKey> reachedNotAllowed;
    std::set_difference(reached.begin(), reached.end(), allowed.begin(), allowed.end(),
                        std::back_inserter(reachedNotAllowed));
    std::vector<AreaKey> allowedNotReached;
    std::set_difference(allowed.begin(), allowed.end(), reached.begin(), reached.end(),
                        std::back_inserter(allowedNotReached));
    EXPECT_TRUE(reachedNotAllowed.empty())
        << reachedNotAllowed.size() << " reached but not allowed, among them "
        << choiceCells(matrixOfKey(reachedNotAllowed.front()));
    EXPECT_TRUE(allowedNotReached.empty())
        << allowedNotReached.size() << " allowed but never reached, among them "
        << choiceCells(matrixOfKey(allowedNotReached.front()));
}

TEST_F(WholeStateSpace, EveryClickFollowsTheSelectionRulesAndKeepsTheInvariants) {
    for (const auto& [key, state] : *reachable_) {
        const Filling before = fillingOf(state);
        for (const SelectionCommand& command : kSelectionCommands) {
            const std::string where = choiceCells(state) + ", click " + std::string(command.button);
            ASSERT_EQ(findSelectionCommand(command.button), &command) << where;

            // The selection alone: its row holds only the chosen cell, column 9 included
            // (so the clearing button leaves (5, 9) = 1); besides, only the choices of P1-P5
            // in its column may change, and the stale totals stay as they were.
            ChoiceMatrix selected = state;
            runSelectionCommand(selected, command);
            for (int32_t row = 0; row < kMatrixRows; ++row) {
                for (int32_t column = 0; column < kMatrixColumns; ++column) {
                    if (row == command.row) {
                        const int32_t expected = column == command.column ? 1 : 0;
                        ASSERT_EQ(selected.at(row, column), expected)
                            << where << ": selected row, column " << column;
                    } else if (column != command.column || row > P5) {
                        ASSERT_EQ(selected.at(row, column), state.at(row, column))
                            << where << ": cell (" << row << ", " << column << ")";
                    }
                }
            }

            // The evaluation that completes the click.
            ChoiceMatrix clicked = selected;
            const CheckResult shown = evaluateChoices(clicked);
            ASSERT_EQ(choiceCells(clicked), choiceCells(matrixOf(afterClick(before, command))))
                << where;
            ASSERT_EQ(brokenChoiceInvariant(clicked), "") << where;
            ASSERT_EQ(brokenTotalsInvariant(clicked), "") << where;

            // Clicking the button just chosen again changes nothing.
            ChoiceMatrix again = clicked;
            ASSERT_EQ(describe(test::click(again, command.button)), describe(shown)) << where;
            ASSERT_EQ(again, clicked) << where;
        }
    }
}

TEST_F(WholeStateSpace, EvaluationAgreesWithTheRulesSlotBySlot) {
    for (const auto& [key, state] : *reachable_) {
        ChoiceMatrix m = state;
        const CheckResult actual = evaluateChoices(m);
        const CheckResult expected = expectedResult(fillingOf(state));
        ASSERT_EQ(describe(actual), describe(expected)) << choiceCells(state);
        ASSERT_TRUE(actual == expected) << choiceCells(state);
        ASSERT_EQ(m, state) << choiceCells(state) << ": a second evaluation changed the matrix";
    }
}

TEST_F(WholeStateSpace, EvaluationDoesNotDependOnStaleTotals) {
    for (const auto& [key, state] : *reachable_) {
        ChoiceMatrix clean = state;
        const CheckResult expected = evaluateChoices(clean);
        for (int32_t garbage : {0, 1, 2, -1, 1000}) {
            ChoiceMatrix stale = state;
            spoilTotals(stale, garbage);
            const CheckResult actual = evaluateChoices(stale);
            ASSERT_TRUE(actual == expected)
                << choiceCells(state) << " with totals " << garbage << ": " << describe(actual);
            // Every total is rewritten; only the idle cell keeps what it held.
            stale.at(kTotalsRow, kTotalsColumn) = 0;
            ASSERT_EQ(stale, clean) << choiceCells(state) << " with totals " << garbage;
        }
    }
}

}  // namespace
}  // namespace abitur
