// SPDX-License-Identifier: MIT
// The program's leading-number parse must read every text exactly as the plain
// reference does: the seed corpus of the fuzzer, a table of hostile texts, and a
// run of texts drawn from an alphabet of the characters that matter.

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "reliability/reference_parse.h"
#include "shell/leading_number.h"

namespace reliability {
namespace {

using namespace std::string_literals;

void expectAgreement(std::string_view text, std::string_view tag) {
    const double program = drill::parseLeadingNumber(text);
    const double reference = referenceLeadingNumber(text);
    EXPECT_TRUE(sameReading(program, reference))
        << tag << ": text \"" << printable(text) << "\" (canonical \""
        << printable(canonicalNumberText(text)) << "\") reads " << program << " (" << std::hexfloat
        << program << std::defaultfloat << ") in the program and " << reference << " ("
        << std::hexfloat << reference << std::defaultfloat << ") in the reference";
}

// The reference itself is checked against values worked out by hand, so that the
// two parses cannot agree on a reading that the rules do not give.
struct KnownReading {
    const char* tag;
    std::string text;
    double value;
};

void PrintTo(const KnownReading& known, std::ostream* out) {
    *out << '"' << printable(known.text) << '"';
}

constexpr double kInf = std::numeric_limits<double>::infinity();

class ReferenceReading : public ::testing::TestWithParam<KnownReading> {};

TEST_P(ReferenceReading, FollowsTheRules) {
    const KnownReading& known = GetParam();
    const double reference = referenceLeadingNumber(known.text);
    EXPECT_TRUE(sameReading(reference, known.value))
        << "text \"" << printable(known.text) << "\": reference reads " << reference
        << ", the rules give " << known.value;
    expectAgreement(known.text, known.tag);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ReferenceReading,
    ::testing::Values(
        KnownReading{"Empty", "", 0.0}, KnownReading{"LoneSign", "-", -0.0},
        KnownReading{"LonePlus", "+", 0.0}, KnownReading{"LonePoint", ".", 0.0},
        KnownReading{"PlusMinus", "+-3", 0.0}, KnownReading{"DoubleMinus", "--1", -0.0},
        KnownReading{"ExponentSignOnly", "2e+", 2.0}, KnownReading{"ExponentLetterOnly", "2E", 2.0},
        KnownReading{"BlanksEverywhere", " -\t1 2\n. 5 e 1", -125.0},
        KnownReading{"CommaEnds", "2,5", 2.0}, KnownReading{"SlashEnds", "1/2", 1.0},
        KnownReading{"SecondPointEnds", "1.2.3", 1.2}, KnownReading{"TrailingPoint", "5.", 5.0},
        KnownReading{"LeadingPoint", "-.5", -0.5}, KnownReading{"Overflow", "1e999", kInf},
        KnownReading{"NegativeOverflow", "-1e999", -kInf}, KnownReading{"Underflow", "1e-999", 0.0},
        KnownReading{"NegativeUnderflow", "-1e-999", -0.0},
        KnownReading{"Subnormal", "4.9406564584124654e-324", 4.9406564584124654e-324},
        KnownReading{"NulEnds",
                     "1\0"s
                     "2",
                     1.0},
        KnownReading{"LetterFirst", "x5", 0.0}, KnownReading{"NumberThenLetters", "5zz", 5.0},
        KnownReading{"CarriageReturnEnds", "1\r2", 1.0}, KnownReading{"HexIsNotRead", "0x10", 0.0},
        KnownReading{"InfIsNotRead", "inf", 0.0}, KnownReading{"NanIsNotRead", "nan", 0.0},
        KnownReading{"ZeroWithHugeExponent", "0e99999999999999999999", 0.0},
        KnownReading{"NegativeZero", "-0", -0.0}),
    [](const ::testing::TestParamInfo<KnownReading>& info) { return info.param.tag; });

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ParseAgreement, SeedCorpus) {
    const std::filesystem::path corpus = DRILL_PARSE_CORPUS;
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        if (entry.is_regular_file()) {
            expectAgreement(readFile(entry.path()), entry.path().filename().string());
            ++files;
        }
    }
    EXPECT_GT(files, 0u) << "no seed files in " << corpus;
}

// Long texts where a rounding decision lies far down the digits: the halfway
// point between two doubles needs up to 767 significant digits, and the program
// keeps only the first 800 and whether a non-zero digit follows.
TEST(ParseAgreement, LongDigitStrings) {
    const std::string halfwayAboveOne = "1.00000000000000011102230246251565404236316680908203125";
    for (const std::size_t zeros : {0u, 700u, 745u, 800u, 1000u, 5000u}) {
        const std::string padded = halfwayAboveOne + std::string(zeros, '0');
        expectAgreement(padded, "halfway, " + std::to_string(zeros) + " zeros");
        expectAgreement(padded + "1", "just above halfway, " + std::to_string(zeros) + " zeros");
        expectAgreement("0." + std::string(zeros, '0') + "1" + std::string(zeros, '9') + "e" +
                            std::to_string(zeros),
                        "leading zeros, " + std::to_string(zeros));
    }
    expectAgreement(std::string(100000, '9'), "a hundred thousand nines");
    expectAgreement("0." + std::string(100000, '0') + "1e100005", "far-away first digit");
    expectAgreement(std::string(400, '1') + "e-700", "long mantissa, small exponent");
    expectAgreement("1e" + std::string(5000, '9'), "exponent of five thousand digits");
    expectAgreement("1e-" + std::string(5000, '9'), "negative exponent of five thousand digits");
}

// Random texts over the characters that change how a number is read, with a
// fixed seed so that a failure can be run again.
TEST(ParseAgreement, RandomTexts) {
    const std::string alphabet = "0123456789000999..++--eEeE \t\n,/x\r";
    std::mt19937 engine(20240611);
    std::uniform_int_distribution<std::size_t> length(0, 40);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    for (int i = 0; i < 200000; ++i) {
        std::string text;
        for (std::size_t n = length(engine); n > 0; --n) {
            text += alphabet[pick(engine)];
        }
        const double program = drill::parseLeadingNumber(text);
        const double reference = referenceLeadingNumber(text);
        if (!sameReading(program, reference)) {
            expectAgreement(text, "random text " + std::to_string(i));
            return;
        }
    }
}

}  // namespace
}  // namespace reliability
