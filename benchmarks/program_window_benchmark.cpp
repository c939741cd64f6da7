// SPDX-License-Identifier: MIT
// A Next click on a program's real window, built for each program with its
// drill_program.h; the case is named BM_<Program>WindowNextClick.

#include <benchmark/benchmark.h>

#include <string>

#include "benchmarks/window_run.h"
#include "drill_program_testing.h"

namespace {

void nextClicks(benchmark::State& state) {
    drillbench::benchmarkWindowNextClicks<drill_program::Drill>(state,
                                                                drill_program::windowDesign());
}

const benchmark::internal::Benchmark* const kNextClick =
    benchmark::RegisterBenchmark(
        ("BM_" + std::string(drill_program::kCapitalisedName) + "WindowNextClick").c_str(),
        nextClicks)
        ->Unit(benchmark::kMicrosecond);

}  // namespace
