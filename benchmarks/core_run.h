// SPDX-License-Identifier: MIT
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "benchmarks/call_times.h"
#include "benchmarks/pupil.h"
#include "shell/control_names.h"
#include "shell/control_spec.h"
#include "shell/drill_cycle.h"
#include "shell/testing/program_on_fake_view.h"

// One program's logic on the state-only fake window, driven as a pupil drives
// the window: loaded with a fixed seed and started, then solved and moved on
// problem by problem.
namespace drillbench {

template <class Drill>
using Run = drill::testing::ProgramOnFakeView<Drill>;

// The window's load with the seed, then Start.
template <class Drill>
void start(Run<Drill>& run, std::uint32_t seed) {
    run.load(seed);
    run.click(drill::frame::kStart);
}

// Types the right answer and checks it; false if the cycle did not take it.
template <class Drill>
bool solve(Run<Drill>& run) {
    typeRightAnswer<Drill>(run.view(), run.drill());
    run.click(drill::frame::kCheck);
    return run.cycle().state() == drill::CycleState::Solved;
}

// Solves and moves on until the predicate holds for the problem on screen;
// false if a solve failed or lastProblem came first.
template <class Drill>
bool advanceUntil(Run<Drill>& run, const std::function<bool(Run<Drill>&)>& reached,
                  int lastProblem) {
    while (!reached(run)) {
        if (run.score().problemNumber() >= lastProblem || !solve(run)) {
            return false;
        }
        run.click(drill::frame::kNext);
    }
    return true;
}

// Solves and moves on until the given problem is on screen; false if a solve
// failed.
template <class Drill>
bool advanceTo(Run<Drill>& run, int problem) {
    return advanceUntil<Drill>(
               run, [problem](Run<Drill>& r) { return r.score().problemNumber() >= problem; },
               problem) &&
           run.score().problemNumber() == problem;
}

// Runs body once per iteration, timing each call on its own.
template <class Body>
void timeEachCall(benchmark::State& state, Body&& body) {
    CallTimes times;
    for (auto _ : state) {
        times.time(body);
    }
    times.report(state);
}

// Problems solved in one run before a benchmark that clicks Next starts a fresh
// one, so that every click lies within the 500 problems of a run.
inline constexpr int kProblemsPerRun = 400;

// The Next click of the cycle on the fake window, the solving before it
// excluded.
template <class Drill>
void benchmarkNextClicks(benchmark::State& state, const drill::WindowDesign& design,
                         std::uint32_t seed) {
    std::optional<Run<Drill>> run;
    run.emplace(design);
    start(*run, seed);
    CallTimes times;
    for (auto _ : state) {
        state.PauseTiming();
        if (run->score().problemNumber() >= kProblemsPerRun) {
            run.emplace(design);
            start(*run, ++seed);
        }
        if (!solve(*run)) {
            state.SkipWithError("the right answer was not taken");
            break;
        }
        state.ResumeTiming();
        times.time([&] { run->click(drill::frame::kNext); });
    }
    times.report(state);
}

}  // namespace drillbench
