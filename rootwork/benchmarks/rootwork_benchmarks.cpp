// SPDX-License-Identifier: MIT
// Rootwork's logic on the fake window: making an equation, early in a run and at
// its worst, and checking the roots.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "benchmarks/core_run.h"
#include "benchmarks/pupil.h"
#include "rootwork/rational_root_drill.h"
#include "rootwork/rootwork_window.h"
#include "rootwork/tests/rootwork_answer_key.h"

namespace {

using drillbench::Run;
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
    Run<RationalRootDrill> run(rootwork::windowDesign());
    drillbench::start(run, kSeed);
    if (!drillbench::advanceTo(run, 2)) {
        state.SkipWithError("could not reach problem 2");
        return;
    }
    drillbench::timeEachCall(state, [&] { run.drill().newProblem(); });
}
BENCHMARK(BM_RootworkNewProblemEarly);

// The rarest equations of a sign digit come only from the numerators 8 and 9:
// 72 has eleven divisors from 2 up, and only 2, 3, 4, 6, 8 and 9 of them give a
// leading coefficient that is shown, so each of these six turns up once in
// 36 * 11 = 396 attempts. Their b is 17 or 1 in magnitude, so none reduces.
std::vector<Equation> rarestEquations(int digit) {
    const int smaller = digit == 2 || digit == 4 ? -8 : 8;
    const int larger = digit == 3 || digit == 4 ? -9 : 9;
    std::vector<Equation> rarest;
    for (const int lead : {2, 3, 4, 6, 8, 9}) {
        rarest.push_back({static_cast<drill::Int16>(lead),
                          static_cast<drill::Int16>(-(smaller + larger)),
                          static_cast<drill::Int16>(smaller * larger / lead)});
    }
    return rarest;
}

// Runs to problem 349 until a run leaves one of the rarest equations as the one
// free equation of the problem's digit; returns that equation.
std::optional<Equation> reachRarestLastFree(std::optional<Run<RationalRootDrill>>& run) {
    for (std::uint32_t seed = kSeed; seed < kSeed + 1000; ++seed) {
        run.emplace(rootwork::windowDesign());
        drillbench::start(*run, seed);
        if (!drillbench::advanceTo(*run, kLastFreeEquationProblem)) {
            return std::nullopt;
        }
        const RationalRootDrill& drill = run->drill();
        const int digit = drill.signPatterns().signDigitFor(kLastFreeEquationProblem);
        if (shownWithDigit(drill, digit) != RationalRootDrill::kEquationsPerSignDigit - 1) {
            return std::nullopt;
        }
        const auto shown = drill.history();
        for (const Equation& rare : rarestEquations(digit)) {
            if (std::find(shown.begin(), shown.end(), rare) == shown.end()) {
                return rare;
            }
        }
    }
    return std::nullopt;
}

// Problem 349 with the one free equation of its digit one of the rarest: the
// search takes 396 attempts on average, each compared with the 348 solved
// equations. newProblem leaves the history alone, so every call searches from
// the same state.
void BM_RootworkNewProblemLastFree(benchmark::State& state) {
    std::optional<Run<RationalRootDrill>> run;
    const std::optional<Equation> free = reachRarestLastFree(run);
    if (!free) {
        state.SkipWithError("no run left a rarest equation free at problem 349");
        return;
    }
    state.SetLabel("free: " + std::to_string(free->a) + "x2 " + std::to_string(free->b) + "x " +
                   std::to_string(free->c));
    drillbench::timeEachCall(state, [&] { run->drill().newProblem(); });
}
BENCHMARK(BM_RootworkNewProblemLastFree);

void BM_RootworkCheckRight(benchmark::State& state) {
    Run<RationalRootDrill> run(rootwork::windowDesign());
    drillbench::start(run, kSeed);
    drillbench::typeRightAnswer(run.view(), run.drill());
    for (auto _ : state) {
        benchmark::DoNotOptimize(run.drill().checkAnswer());
    }
}
BENCHMARK(BM_RootworkCheckRight);

void BM_RootworkCheckWrong(benchmark::State& state) {
    Run<RationalRootDrill> run(rootwork::windowDesign());
    drillbench::start(run, kSeed);
    for (const std::string_view field : run.drill().answerFields()) {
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
