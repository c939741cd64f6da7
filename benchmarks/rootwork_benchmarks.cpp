// Rootwork's logic on the light view: making an equation, early in a run and at
// its worst, and checking the roots.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "benchmarks/core_run.h"
#include "benchmarks/rootwork_pupil.h"
#include "rootwork/rational_root_drill.h"
#include "rootwork/rootwork_window.h"

namespace {

using drillbench::CoreRun;
using rootwork::Equation;
using rootwork::RationalRootDrill;

constexpr std::uint32_t kSeed = 4321;

// The last problem before the history is cleared: its sign digit has been shown
// 87 times, so only one of the digit's 88 equations is still free.
constexpr int kLastFreeEquationProblem = 349;

// The sign digit an equation was made with, read from the signs of b and c.
int signDigitOf(const Equation& equation) {
    if (equation.b < 0) {
        return equation.c > 0 ? 1 : 2;
    }
    return equation.c < 0 ? 3 : 4;
}

int shownWithDigit(const RationalRootDrill& drill, int digit) {
    const auto shown = drill.history();
    return static_cast<int>(std::count_if(
        shown.begin(), shown.end(), [&](const Equation& e) { return signDigitOf(e) == digit; }));
}

void BM_RootworkNewProblemEarly(benchmark::State& state) {
    CoreRun<RationalRootDrill> run(rootwork::windowDesign(), kSeed);
    if (!run.advanceTo(2)) {
        state.SkipWithError("could not reach problem 2");
        return;
    }
    drillbench::timeEachCall(state, [&] { run.drill().newProblem(); });
}
BENCHMARK(BM_RootworkNewProblemEarly);

// Problem 349: the search runs until it meets the one free equation of the
// digit, comparing each candidate with the 348 solved ones. newProblem leaves
// the history alone, so every call searches from the same state.
void BM_RootworkNewProblemLastFree(benchmark::State& state) {
    CoreRun<RationalRootDrill> run(rootwork::windowDesign(), kSeed);
    if (!run.advanceTo(kLastFreeEquationProblem)) {
        state.SkipWithError("could not reach problem 349");
        return;
    }
    RationalRootDrill& drill = run.drill();
    const int digit = drill.signPatterns().signDigitFor(kLastFreeEquationProblem);
    if (shownWithDigit(drill, digit) != RationalRootDrill::kEquationsPerSignDigit - 1) {
        state.SkipWithError("problem 349 does not have exactly one free equation");
        return;
    }
    drillbench::timeEachCall(state, [&] { drill.newProblem(); });
}
BENCHMARK(BM_RootworkNewProblemLastFree);

void BM_RootworkCheckRight(benchmark::State& state) {
    CoreRun<RationalRootDrill> run(rootwork::windowDesign(), kSeed);
    drillbench::typeRightAnswer(run.view(), run.drill());
    for (auto _ : state) {
        benchmark::DoNotOptimize(run.drill().checkAnswer());
    }
}
BENCHMARK(BM_RootworkCheckRight);

void BM_RootworkCheckWrong(benchmark::State& state) {
    CoreRun<RationalRootDrill> run(rootwork::windowDesign(), kSeed);
    for (const auto field : {"Text4", "Text5", "Text6", "Text7", "Text8", "Text9"}) {
        run.view().setText(field, " 12 345.5e-1 words");
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(run.drill().checkAnswer());
    }
}
BENCHMARK(BM_RootworkCheckWrong);

void BM_RootworkNextClick(benchmark::State& state) {
    drillbench::benchmarkNextClicks<RationalRootDrill>(state, rootwork::windowDesign(), kSeed);
}
BENCHMARK(BM_RootworkNextClick);

}  // namespace
