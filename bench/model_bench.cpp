#include <benchmark/benchmark.h>

#include "rule_evaluation.h"

static void BM_evaluateChoices(benchmark::State& state) {
    abitur::ChoiceMatrix m;
    for (auto _ : state) {
        benchmark::DoNotOptimize(abitur::evaluateChoices(m));
    }
}
BENCHMARK(BM_evaluateChoices);
