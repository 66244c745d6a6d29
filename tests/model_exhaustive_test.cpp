// The choice model over its whole state space. The choices that can be made are few enough
// to visit all of them: every filling of the choice area that the selection rules allow is
// enumerated from the rules' own wording, every state reachable by clicks is found by a
// breadth-first search over the 32 buttons, and the two sets must be the same. Every click
// from every reachable state is checked against the selection rules, and the evaluation of
// every reachable state against a second, slot-by-slot formulation of the examination rules
// (model_reference.h).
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

#include "model_reference.h"
#include "model_test_support.h"
#include "rule_evaluation.h"
#include "selection_commands.h"

namespace abitur {
namespace {

using namespace reference;
using test::choiceCells;
using test::describe;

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
