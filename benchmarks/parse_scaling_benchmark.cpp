// SPDX-License-Identifier: MIT
// How long the leading-number parse takes over pastes of growing size. The time
// per byte should stay flat: the parse is one pass over the text.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "shell/leading_number.h"

namespace {

void parseText(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(drill::parseLeadingNumber(text));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}

void Digits(benchmark::State& state) {
    parseText(state, std::string(static_cast<std::size_t>(state.range(0)), '7'));
}

void DigitsSpreadOverBlanks(benchmark::State& state) {
    std::string text;
    while (text.size() < static_cast<std::size_t>(state.range(0))) {
        text += "1 \t";
    }
    parseText(state, text);
}

void FractionDigits(benchmark::State& state) {
    parseText(state, "0." + std::string(static_cast<std::size_t>(state.range(0)), '3'));
}

void ExponentDigits(benchmark::State& state) {
    parseText(state, "1e" + std::string(static_cast<std::size_t>(state.range(0)), '9'));
}

void BlanksBeforeJunk(benchmark::State& state) {
    parseText(state, std::string(static_cast<std::size_t>(state.range(0)), ' ') + "x");
}

BENCHMARK(Digits)->RangeMultiplier(16)->Range(16, 1 << 20);
BENCHMARK(DigitsSpreadOverBlanks)->RangeMultiplier(16)->Range(16, 1 << 20);
BENCHMARK(FractionDigits)->RangeMultiplier(16)->Range(16, 1 << 20);
BENCHMARK(ExponentDigits)->RangeMultiplier(16)->Range(16, 1 << 20);
BENCHMARK(BlanksBeforeJunk)->RangeMultiplier(16)->Range(16, 1 << 20);

}  // namespace
