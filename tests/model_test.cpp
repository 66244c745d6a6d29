#include <gtest/gtest.h>

#include "rule_evaluation.h"
#include "selection_commands.h"

using namespace abitur;

TEST(ChoiceModel, EmptyMatrixMeetsNoRule) {
    ChoiceMatrix m;
    resetChoices(m);
    EXPECT_EQ(evaluateChoices(m), CheckResult{});
}
