// Speed of the choice model: the evaluation of a full choice, one selection command, and a
// whole click (finding the button's command, running it, evaluating).
#include <benchmark/benchmark.h>

#include <initializer_list>
#include <string_view>

#include "rule_evaluation.h"
#include "selection_commands.h"

namespace {

using namespace abitur;

// P1 Deu, P2 Spr, P3 Mat, P4 Nat, P5 Ges, the BLL in the science field: every rule met and
// two hints given, so the evaluation takes all of its branches.
ChoiceMatrix fullChoice() {
    ChoiceMatrix m;
    resetChoices(m);
    for (std::string_view button : {"B00", "B11", "B23", "B34", "B46", "B55"}) {
        runSelectionCommand(m, *findSelectionCommand(button));
    }
    evaluateChoices(m);
    return m;
}

bool isFullChoice(const CheckResult& r) {
    return r.higherWrittenCheck && r.basicWrittenCheck && r.oralCheck && r.literaryFieldCheck &&
           r.scienceFieldCheck && r.socialFieldCheck && r.coreSubjectsCheck &&
           r.hintTexts[2] == "Mat" && r.hintTexts[3] == "Nat";
}

void BM_evaluateChoices(benchmark::State& state) {
    ChoiceMatrix m = fullChoice();
    if (!isFullChoice(evaluateChoices(m))) {
        state.SkipWithError("the full choice does not meet every rule");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(m);
        CheckResult result = evaluateChoices(m);
        benchmark::DoNotOptimize(result);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_evaluateChoices);

void BM_runSelectionCommand(benchmark::State& state) {
    ChoiceMatrix m = fullChoice();
    const SelectionCommand* command = findSelectionCommand("B23");
    for (auto _ : state) {
        benchmark::DoNotOptimize(command);
        runSelectionCommand(m, *command);
        benchmark::DoNotOptimize(m);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_runSelectionCommand);

void BM_wholeClick(benchmark::State& state) {
    ChoiceMatrix m = fullChoice();
    std::string_view button = "B23";
    for (auto _ : state) {
        benchmark::DoNotOptimize(button);
        runSelectionCommand(m, *findSelectionCommand(button));
        CheckResult result = evaluateChoices(m);
        benchmark::DoNotOptimize(result);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_wholeClick);

}  // namespace
