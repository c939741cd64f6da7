// SPDX-License-Identifier: MIT
// The shell's leading-number parse, on what pupils type and on long pastes.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "shell/leading_number.h"

namespace {

// A paste is read as far as it can continue a number, so a long run of digits
// is read whole and a long run of blanks is skipped whole.
constexpr std::size_t kPasteLength = 100'000;

std::string repeated(std::string_view piece, std::size_t length) {
    std::string text;
    text.reserve(length + piece.size());
    while (text.size() < length) {
        text += piece;
    }
    return text;
}

void BM_ParseLeadingNumber(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(drill::parseLeadingNumber(text));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}

BENCHMARK_CAPTURE(BM_ParseLeadingNumber, empty, std::string());
BENCHMARK_CAPTURE(BM_ParseLeadingNumber, digit, std::string("7"));
BENCHMARK_CAPTURE(BM_ParseLeadingNumber, negative, std::string("-12"));
BENCHMARK_CAPTURE(BM_ParseLeadingNumber, blanks_around, std::string("  3 \t"));
BENCHMARK_CAPTURE(BM_ParseLeadingNumber, decimal_comma, std::string("4,5"));
BENCHMARK_CAPTURE(BM_ParseLeadingNumber, fraction, std::string("1/2"));
BENCHMARK_CAPTURE(BM_ParseLeadingNumber, exponent, std::string("2.5E-3"));
BENCHMARK_CAPTURE(BM_ParseLeadingNumber, blanks_inside, std::string("- 1 2 . 5"));
BENCHMARK_CAPTURE(BM_ParseLeadingNumber, long_digits, repeated("1234567890", kPasteLength));
BENCHMARK_CAPTURE(BM_ParseLeadingNumber, long_blanks_then_digit,
                  repeated(" \t\n", kPasteLength) + "5");
BENCHMARK_CAPTURE(BM_ParseLeadingNumber, long_spaced_digits, repeated("1 ", kPasteLength));
BENCHMARK_CAPTURE(BM_ParseLeadingNumber, long_exponent, "1e" + repeated("9", kPasteLength));
BENCHMARK_CAPTURE(BM_ParseLeadingNumber, long_text_after_number,
                  "42" + repeated("words ", kPasteLength));

}  // namespace
