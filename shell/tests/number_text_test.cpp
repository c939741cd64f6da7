// SPDX-License-Identifier: MIT
#include "shell/number_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <ostream>
#include <string>

namespace {

// Checks the number-to-text helpers and the half-to-even rounding by exact comparison with
// written-out answers. In the parameterized suites a struct holds the input, the expected result
// and a name; a fixture class ties a list of such cases to the test that reads them through
// GetParam(), and a shared lambda turns the name into the test's suffix. The four integer
// formatters share one case struct but have a fixture each. One plain test loops over tenths and
// builds its expected text from integers instead.
struct IntTextCase {
    std::string name;
    int value;
    std::string text;
};

// GoogleTest finds this operator by argument-dependent lookup and prints the value in a failure,
// so it has to stay in the namespace of the struct.
std::ostream& operator<<(std::ostream& out, const IntTextCase& c) {
    return out << c.value;
}

// A list of cases runs against the tests of its own fixture. If the formatters shared one, 0 would
// have to read both "0" and "00".
class DecimalTextTest : public ::testing::TestWithParam<IntTextCase> {};
class TwoDigitTextTest : public ::testing::TestWithParam<IntTextCase> {};
class TermCaptionTest : public ::testing::TestWithParam<IntTextCase> {};
class ConstantCaptionTest : public ::testing::TestWithParam<IntTextCase> {};

// Generic, because it receives infos for three different case structs. GoogleTest needs the names
// to be unique within a suite and free of blanks and punctuation.
auto caseName = [](const auto& info) { return info.param.name; };

INSTANTIATE_TEST_SUITE_P(Values, DecimalTextTest,
                         ::testing::Values(IntTextCase{"Zero", 0, "0"},
                                           IntTextCase{"Seven", 7, "7"},
                                           IntTextCase{"MinusSeven", -7, "-7"},
                                           IntTextCase{"Largest16Bit", 32767, "32767"},
                                           IntTextCase{"Smallest16Bit", -32768, "-32768"}),
                         caseName);

TEST_P(DecimalTextTest, HasNoBlanks) {
    EXPECT_EQ(drill::decimalText(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Seconds, TwoDigitTextTest,
                         ::testing::Values(IntTextCase{"Zero", 0, "00"},
                                           IntTextCase{"Five", 5, "05"},
                                           IntTextCase{"Nine", 9, "09"},
                                           IntTextCase{"Ten", 10, "10"},
                                           IntTextCase{"FiftyNine", 59, "59"}),
                         caseName);

// 5 gains a leading zero while 10 stays as it is. The cases cover 0 to 59 only, so wider or
// negative values are not settled here.
TEST_P(TwoDigitTextTest, HasTwoDigits) {
    EXPECT_EQ(drill::twoDigitText(GetParam().value), GetParam().text);
}

// A coefficient before an x shows its sign alone for 1 and -1.
INSTANTIATE_TEST_SUITE_P(
    Coefficients, TermCaptionTest,
    ::testing::Values(IntTextCase{"One", 1, "+"}, IntTextCase{"MinusOne", -1, "-"},
                      IntTextCase{"Seven", 7, "+7"}, IntTextCase{"MinusSeven", -7, "-7"},
                      IntTextCase{"Twelve", 12, "+12"}, IntTextCase{"MinusSeventeen", -17, "-17"},
                      IntTextCase{"Zero", 0, "+0"}),
    caseName);

TEST_P(TermCaptionTest, SignAndDigits) {
    EXPECT_EQ(drill::termCaption(GetParam().value), GetParam().text);
}

// A constant term always keeps its digit.
INSTANTIATE_TEST_SUITE_P(
    Constants, ConstantCaptionTest,
    ::testing::Values(
        IntTextCase{"One", 1, "+1"}, IntTextCase{"MinusOne", -1, "-1"},
        IntTextCase{"Twelve", 12, "+12"}, IntTextCase{"MinusThirtySix", -36, "-36"},
        IntTextCase{"Zero", 0, "+0"},
        IntTextCase{"MostNegativeInt", INT_MIN,
                    std::string("-").append(std::to_string(-static_cast<long long>(INT_MIN)))}),
    caseName);

// INT_MIN has no positive counterpart in int, so its expected text is built by widening to long
// long before the minus is applied; negating it as an int would overflow.
TEST_P(ConstantCaptionTest, SignAndDigits) {
    EXPECT_EQ(drill::constantCaption(GetParam().value), GetParam().text);
}

struct MeanTextCase {
    std::string name;
    float mean;
    // A string and not a char, since the Arabic separator U+066B takes two bytes in UTF-8.
    std::string separator;
    std::string text;
};

// Prints the separator as well, because 4.5 occurs under both the comma and the point.
std::ostream& operator<<(std::ostream& out, const MeanTextCase& c) {
    return out << c.mean << " with \"" << c.separator << "\"";
}

class MeanMarkTextTest : public ::testing::TestWithParam<MeanTextCase> {};

INSTANTIATE_TEST_SUITE_P(Separators, MeanMarkTextTest,
                         ::testing::Values(MeanTextCase{"WholeUnderComma", 5.0f, ",", "5"},
                                           MeanTextCase{"HalfUnderComma", 4.5f, ",", "4,5"},
                                           MeanTextCase{"LeadingZeroUnderComma", 0.2f, ",", "0,2"},
                                           MeanTextCase{"ZeroUnderComma", 0.0f, ",", "0"},
                                           MeanTextCase{"WholeUnderPoint", 3.0f, ".", "3"},
                                           MeanTextCase{"HalfUnderPoint", 4.5f, ".", "4.5"},
                                           MeanTextCase{"LeadingZeroUnderPoint", 0.8f, ".", "0.8"},
                                           MeanTextCase{"TenthUnderPoint", 4.4f, ".", "4.4"},
                                           MeanTextCase{"ArabicSeparator", 2.5f, "\u066B",
                                                        "2\u066B5"}),
                         caseName);

// A whole mean loses its separator and decimal, so 5.0 reads "5", while a mean below one keeps its
// leading zero, so 0.2 reads "0,2".
TEST_P(MeanMarkTextTest, OneDecimalWithTheGivenSeparator) {
    EXPECT_EQ(drill::meanMarkText(GetParam().mean, GetParam().separator), GetParam().text);
}

TEST(MeanMarkTextTenthsTest, EveryTenthFromZeroToFive) {
    // Counting in integers keeps rounding errors from adding up. As a float 0.7 is slightly below
    // seven tenths, so cutting it off after one decimal would give "0,6" where "0,7" is expected.
    for (int tenths = 0; tenths <= 50; ++tenths) {
        // As the score computes a mean: tenths over 10 in double, kept as a float.
        const float mean = static_cast<float>(tenths / 10.0);
        // Integer division and remainder split the tenths: 44 gives 4 and 4, hence "4,4", while 30
        // leaves no remainder and stays "3".
        std::string expected = std::to_string(tenths / 10);
        if (tenths % 10 != 0) {
            expected.append(",").append(std::to_string(tenths % 10));
        }
        EXPECT_EQ(drill::meanMarkText(mean, ","), expected) << tenths << " tenths";
    }
}

struct RoundCase {
    std::string name;
    double value;
    double rounded;
};

std::ostream& operator<<(std::ostream& out, const RoundCase& c) {
    return out << c.value;
}

class RoundHalfEvenTest : public ::testing::TestWithParam<RoundCase> {};

INSTANTIATE_TEST_SUITE_P(
    Values, RoundHalfEvenTest,
    ::testing::Values(RoundCase{"HalfGoesDown", 0.5, 0}, RoundCase{"OneAndAHalfGoesUp", 1.5, 2},
                      RoundCase{"TwoAndAHalfGoesDown", 2.5, 2},
                      RoundCase{"FortyFourAndAHalf", 44.5, 44}, RoundCase{"SevenAndAHalf", 7.5, 8},
                      RoundCase{"BelowHalf", 2.4999, 2}, RoundCase{"AboveHalf", 2.5001, 3},
                      RoundCase{"MinusHalf", -0.5, 0}, RoundCase{"MinusOneAndAHalf", -1.5, -2},
                      RoundCase{"MinusTwoAndAHalf", -2.5, -2}),
    caseName);

// Halves are exact in a double, so these are true ties: 2.5 goes to 2 where std::round would give
// 3. For -0.5 a result of negative zero also passes, since it compares equal to 0.
TEST_P(RoundHalfEvenTest, TiesGoToTheEvenInteger) {
    EXPECT_EQ(drill::roundHalfEven(GetParam().value), GetParam().rounded) << GetParam().value;
}

}  // namespace
