// SPDX-License-Identifier: MIT
// A Next click on Termspot's real window.

#include <benchmark/benchmark.h>

#include "benchmarks/pupil.h"
#include "benchmarks/window_run.h"
#include "termspot/coefficient_drill.h"
#include "termspot/termspot_window.h"
#include "termspot/tests/termspot_answer_key.h"

namespace {

void BM_TermspotWindowNextClick(benchmark::State& state) {
    drillbench::benchmarkWindowNextClicks<termspot::CoefficientDrill>(state,
                                                                      termspot::windowDesign());
}
BENCHMARK(BM_TermspotWindowNextClick)->Unit(benchmark::kMicrosecond);

}  // namespace
