#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "benchmarks/call_times.h"
#include "benchmarks/light_drill_view.h"
#include "benchmarks/pupil.h"
#include "shell/control_spec.h"
#include "shell/drill_cycle.h"
#include "shell/drill_program.h"
#include "shell/window_frame.h"

namespace drillbench {

// One program's logic on the light view, driven as a pupil drives the window:
// loaded with a fixed seed and started, then solved and moved on problem by
// problem.
template <class Drill>
class CoreRun {
public:
    CoreRun(const drill::WindowDesign& design, std::uint32_t seed)
        : view_(drill::windowControls(design)), program_(view_, design, ",") {
        view_.onTextChanged = [this](std::string_view field) {
            program_.cycle().textChanged(field);
        };
        program_.cycle().load(seed);
        program_.cycle().click(drill::controls::kStart);
    }

    CoreRun(const CoreRun&) = delete;
    CoreRun& operator=(const CoreRun&) = delete;

    // Types the right answer and checks it; false if the cycle did not take it.
    bool solve() {
        typeRightAnswer<Drill>(view_, program_.drill());
        program_.cycle().click(drill::controls::kCheck);
        return program_.cycle().state() == drill::CycleState::Solved;
    }

    void next() { program_.cycle().click(drill::controls::kNext); }

    // Solves and moves on until the given problem is on screen; false if a solve
    // failed.
    bool advanceTo(int problem) {
        while (problemNumber() < problem) {
            if (!solve()) {
                return false;
            }
            next();
        }
        return problemNumber() == problem;
    }
    // Solves and moves on until the predicate holds for the problem on screen;
    // false if a solve failed or lastProblem came first.
    bool advanceUntil(const std::function<bool(CoreRun&)>& reached, int lastProblem) {
        while (!reached(*this)) {
            if (problemNumber() >= lastProblem || !solve()) {
                return false;
            }
            next();
        }
        return true;
    }

    int problemNumber() const { return program_.score().problemNumber(); }
    Drill& drill() { return program_.drill(); }
    drill::DrillCycle& cycle() { return program_.cycle(); }
    LightDrillView& view() { return view_; }

private:
    LightDrillView view_;
    drill::DrillProgram<Drill> program_;
};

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

// The Next click of the cycle on the light view, the solving before it excluded.
template <class Drill>
void benchmarkNextClicks(benchmark::State& state, const drill::WindowDesign& design,
                         std::uint32_t seed) {
    std::optional<CoreRun<Drill>> run;
    run.emplace(design, seed);
    CallTimes times;
    for (auto _ : state) {
        state.PauseTiming();
        if (run->problemNumber() >= kProblemsPerRun) {
            run.emplace(design, ++seed);
        }
        if (!run->solve()) {
            state.SkipWithError("the right answer was not taken");
            break;
        }
        state.ResumeTiming();
        times.time([&] { run->next(); });
    }
    times.report(state);
}

}  // namespace drillbench
