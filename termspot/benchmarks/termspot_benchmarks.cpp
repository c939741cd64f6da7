// SPDX-License-Identifier: MIT
// Termspot's logic on the fake window: making a problem and checking an answer.

#include <benchmark/benchmark.h>
#include <cstdint>
#include <string>

#include "benchmarks/core_run.h"
#include "benchmarks/pupil.h"
#include "termspot/coefficient_drill.h"
#include "termspot/termspot_controls.h"
#include "termspot/termspot_window.h"
#include "termspot/tests/termspot_answer_key.h"

namespace {

using drillbench::Run;
using termspot::CoefficientDrill;

constexpr std::uint32_t kSeed = 4321;

// The coefficients drawn, captioned and the seven labels laid out.
void BM_TermspotNewProblem(benchmark::State& state) {
    Run<CoefficientDrill> run(termspot::windowDesign());
    drillbench::start(run, kSeed);
    drillbench::timeEachCall(state, [&] { run.drill().newProblem(); });
}
BENCHMARK(BM_TermspotNewProblem);

void BM_TermspotCheckRight(benchmark::State& state) {
    Run<CoefficientDrill> run(termspot::windowDesign());
    drillbench::start(run, kSeed);
    drillbench::typeRightAnswer(run.view(), run.drill());
    for (auto _ : state) {
        benchmark::DoNotOptimize(run.drill().checkAnswer());
    }
}
BENCHMARK(BM_TermspotCheckRight);

void BM_TermspotCheckWrong(benchmark::State& state) {
    Run<CoefficientDrill> run(termspot::windowDesign());
    drillbench::start(run, kSeed);
    run.view().setText(termspot::controls::kCoefficientA, "  -12,5 and some words");
    run.view().setText(termspot::controls::kCoefficientB, "1/2");
    run.view().setText(termspot::controls::kCoefficientC, "x");
    for (auto _ : state) {
        benchmark::DoNotOptimize(run.drill().checkAnswer());
    }
}
BENCHMARK(BM_TermspotCheckWrong);

// The whole Next click of the cycle on the fake window.
void BM_TermspotNextClick(benchmark::State& state) {
    drillbench::benchmarkNextClicks<CoefficientDrill>(state, termspot::windowDesign(), kSeed);
}
BENCHMARK(BM_TermspotNextClick);

}  // namespace
