// SPDX-License-Identifier: MIT
// A Next click on Rootsnap's real window.

#include <benchmark/benchmark.h>

#include "benchmarks/pupil.h"
#include "benchmarks/window_run.h"
#include "rootsnap/root_pair_drill.h"
#include "rootsnap/rootsnap_window.h"
#include "rootsnap/tests/rootsnap_answer_key.h"

namespace {

void BM_RootsnapWindowNextClick(benchmark::State& state) {
    drillbench::benchmarkWindowNextClicks<rootsnap::RootPairDrill>(state, rootsnap::windowDesign());
}
BENCHMARK(BM_RootsnapWindowNextClick)->Unit(benchmark::kMicrosecond);

}  // namespace
