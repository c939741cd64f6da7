// SPDX-License-Identifier: MIT
// A Next click on Rootwork's real window.

#include <benchmark/benchmark.h>

#include "benchmarks/pupil.h"
#include "benchmarks/window_run.h"
#include "rootwork/rational_root_drill.h"
#include "rootwork/rootwork_window.h"
#include "rootwork/tests/rootwork_answer_key.h"

namespace {

void BM_RootworkWindowNextClick(benchmark::State& state) {
    drillbench::benchmarkWindowNextClicks<rootwork::RationalRootDrill>(state,
                                                                       rootwork::windowDesign());
}
BENCHMARK(BM_RootworkWindowNextClick)->Unit(benchmark::kMicrosecond);

}  // namespace
