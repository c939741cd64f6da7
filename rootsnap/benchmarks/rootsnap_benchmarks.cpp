// SPDX-License-Identifier: MIT
// Rootsnap's logic on the fake window: making an equation, early in a run, at the
// last free pair of a sign digit and when a digit's pairs are all used up, and
// checking the roots.

#include <benchmark/benchmark.h>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "benchmarks/core_run.h"
#include "benchmarks/pupil.h"
#include "rootsnap/root_pair_drill.h"
#include "rootsnap/rootsnap_controls.h"
#include "rootsnap/rootsnap_window.h"
#include "rootsnap/tests/rootsnap_answer_key.h"

namespace {

using drill::Int16;
using drillbench::Run;
using rootsnap::RootPairDrill;

constexpr std::uint32_t kSeed = 4321;
constexpr Int16 kLargestRoot = 9;
// The second stretch, 144 to 287, is the first that can ask a digit for a 37th
// pair.
constexpr int kSecondStretchEnd = 287;

// How many of the 36 pairs of the digit of the problem on screen are not yet
// solved in its stretch.
int freePairs(Run<RootPairDrill>& run) {
    const RootPairDrill& drill = run.drill();
    const Int16 digit = drill.rotation().signDigitFor(run.score().problemNumber());
    const bool negateSmaller = digit == 2 || digit == 4;
    const bool negateLarger = digit == 3 || digit == 4;
    int free = 0;
    for (Int16 a = 1; a < kLargestRoot; ++a) {
        for (Int16 b = a + 1; b <= kLargestRoot; ++b) {
            if (!drill.solvedInStretch(negateSmaller ? static_cast<Int16>(-a) : a,
                                       negateLarger ? static_cast<Int16>(-b) : b)) {
                ++free;
            }
        }
    }
    return free;
}

// Runs until the problem on screen has the given number of free pairs, in the
// second stretch; tries further seeds when a run's patterns never lead there.
bool reachFreePairs(std::optional<Run<RootPairDrill>>& run, int wanted) {
    for (std::uint32_t seed = kSeed; seed < kSeed + 50; ++seed) {
        run.emplace(rootsnap::windowDesign());
        drillbench::start(*run, seed);
        const bool reached = drillbench::advanceUntil<RootPairDrill>(
            *run,
            [&](Run<RootPairDrill>& r) {
                return r.score().problemNumber() >= RootPairDrill::kHistoryStretch &&
                       freePairs(r) == wanted;
            },
            kSecondStretchEnd);
        if (reached) {
            return true;
        }
    }
    return false;
}

void BM_RootsnapNewProblemEarly(benchmark::State& state) {
    Run<RootPairDrill> run(rootsnap::windowDesign());
    drillbench::start(run, kSeed);
    if (!drillbench::advanceTo(run, 2)) {
        state.SkipWithError("could not reach problem 2");
        return;
    }
    drillbench::timeEachCall(state, [&] { run.drill().newProblem(); });
}
BENCHMARK(BM_RootsnapNewProblemEarly);

// One pair of the digit left: an attempt finds it one time in 36.
void BM_RootsnapNewProblemLastFree(benchmark::State& state) {
    std::optional<Run<RootPairDrill>> run;
    if (!reachFreePairs(run, 1)) {
        state.SkipWithError("no problem with one free pair was reached");
        return;
    }
    state.SetLabel("problem " + std::to_string(run->score().problemNumber()));
    drillbench::timeEachCall(state, [&] { run->drill().newProblem(); });
}
BENCHMARK(BM_RootsnapNewProblemLastFree);

// All 36 pairs of the digit solved in the stretch (one of the problems 285 to
// 287): every pair of the digit is checked against the history first.
void BM_RootsnapNewProblemExhausted(benchmark::State& state) {
    std::optional<Run<RootPairDrill>> run;
    if (!reachFreePairs(run, 0)) {
        state.SkipWithError("no problem with an exhausted digit was reached");
        return;
    }
    state.SetLabel("problem " + std::to_string(run->score().problemNumber()));
    drillbench::timeEachCall(state, [&] { run->drill().newProblem(); });
}
BENCHMARK(BM_RootsnapNewProblemExhausted);

void BM_RootsnapCheckRight(benchmark::State& state) {
    Run<RootPairDrill> run(rootsnap::windowDesign());
    drillbench::start(run, kSeed);
    drillbench::typeRightAnswer(run.view(), run.drill());
    for (auto _ : state) {
        benchmark::DoNotOptimize(run.drill().checkAnswer());
    }
}
BENCHMARK(BM_RootsnapCheckRight);

void BM_RootsnapCheckWrong(benchmark::State& state) {
    Run<RootPairDrill> run(rootsnap::windowDesign());
    drillbench::start(run, kSeed);
    run.view().setText(rootsnap::controls::kFirstRoot, "\t 7 , 8");
    run.view().setText(rootsnap::controls::kSecondRoot, "-");
    for (auto _ : state) {
        benchmark::DoNotOptimize(run.drill().checkAnswer());
    }
}
BENCHMARK(BM_RootsnapCheckWrong);

void BM_RootsnapNextClick(benchmark::State& state) {
    drillbench::benchmarkNextClicks<RootPairDrill>(state, rootsnap::windowDesign(), kSeed);
}
BENCHMARK(BM_RootsnapNextClick);

}  // namespace
