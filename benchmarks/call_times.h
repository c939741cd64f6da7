// SPDX-License-Identifier: MIT
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <map>
#include <ratio>
#include <string>
#include <vector>

namespace drillbench {

// The time of every single call, for the median, the 99th percentile and the
// slowest call beside the mean that the library prints: a rejection loop's
// cost is a distribution, and the goals are stated at the median.
class CallTimes {
public:
    using Clock = std::chrono::steady_clock;

    CallTimes() { micros_.reserve(1 << 16); }

    template <class Body>
    void time(Body&& body) {
        const auto begin = Clock::now();
        body();
        const auto end = Clock::now();
        micros_.push_back(std::chrono::duration<double, std::micro>(end - begin).count());
    }

    // Adds p50_us, p99_us and max_us to the benchmark's counters.
    void report(benchmark::State& state) {
        if (micros_.empty()) {
            return;
        }
        std::sort(micros_.begin(), micros_.end());
        state.counters["p50_us"] = at(0.5);
        state.counters["p99_us"] = at(0.99);
        state.counters["max_us"] = micros_.back();
    }

private:
    double at(double fraction) const {
        return micros_[static_cast<std::size_t>(fraction *
                                                static_cast<double>(micros_.size() - 1))];
    }

    std::vector<double> micros_;
};

}  // namespace drillbench
