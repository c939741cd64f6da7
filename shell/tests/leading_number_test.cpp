// SPDX-License-Identifier: MIT
#include "shell/leading_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <iosfwd>
#include <limits>
#include <ostream>
#include <string>

namespace {

using drill::parseLeadingNumber;

// The expected result for numbers too large for a double; they are not cut to the largest finite
// value.
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// 1048576 bytes, long enough for a parse whose time grew with the square of the length to stand
// out.
constexpr std::size_t kMegabyte = 1 << 20;

// The text is a std::string and not a C string, because some cases contain NUL bytes. The name
// ends up in the test's name and must be unique within its suite.
struct ParseCase {
    std::string name;
    std::string text;
    double value;
};

// Prints the name and not the text, which can be a megabyte long.
std::ostream& operator<<(std::ostream& out, const ParseCase& c) {
    return out << c.name;
}

// The start of a text and its length, so that a failing megabyte stays readable.
std::string preview(std::string_view text) {
    // Counted in bytes, not characters, so the cut may fall inside a multi-byte character. A
    // megabyte of sevens shows 40 of them and then "... (1048576 bytes)".
    constexpr std::size_t kShown = 40;
    std::string shown(text.substr(0, kShown));
    if (text.size() > kShown) {
        shown += "... (" + std::to_string(text.size()) + " bytes)";
    }
    return shown;
}

class ParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseTest, ReadsTheLeadingNumber) {
    const ParseCase& c = GetParam();
    // The comparison below uses ==, for which -0.0 equals 0. Cases such as "-0" or "-1e-999"
    // therefore accept a zero of either sign.
    const double value = parseLeadingNumber(c.text);
    // Exact comparison: the parse must round like a correct decimal reading.
    EXPECT_EQ(value, c.value) << "text \"" << preview(c.text) << "\" read as " << value;
}

std::string withNul(std::string_view before, std::string_view after) {
    std::string text(before);
    // The NUL is added as a single character, since a literal with a NUL inside would end there
    // when converted to a std::string. withNul("4", " 5") gives four bytes.
    text += '\0';
    text += after;
    return text;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Plain, ParseTest, ::testing::Values(
    ParseCase{"Digit", "2", 2},
    ParseCase{"PointZero", "2.0", 2},
    ParseCase{"PlusSign", "+2", 2},
    ParseCase{"MinusSign", "-7", -7},
    ParseCase{"TrailingLetter", "2x", 2},
    ParseCase{"LeadingBlank", " 2", 2},
    ParseCase{"CommaStops", "2,5", 2},
    ParseCase{"Fraction", "2.5", 2.5},
    ParseCase{"BlankInsideDigits", "1 2", 12},
    ParseCase{"MinusZero", "-0", 0},
    ParseCase{"FiveLetters", "5zz", 5},
    ParseCase{"FivePointZero", "5.0", 5},
    ParseCase{"SlashStops", "1/2", 1},
    ParseCase{"MinusOneOverTwo", "-1/2", -1},
    ParseCase{"LeadingZeros", "007", 7},
    ParseCase{"TwoDigits", "12", 12},
    ParseCase{"PointFirst", ".5", 0.5},
    ParseCase{"MinusPointFirst", "-.5", -0.5},
    ParseCase{"PointLast", "5.", 5},
    ParseCase{"SecondPointStops", "1.2.3", 1.2},
    ParseCase{"ZeroPointZeros", "0.000", 0},
    ParseCase{"OneTenth", "0.1", 0.1},
    ParseCase{"SmallFraction", "0.05", 0.05},
    ParseCase{"DigitsThenWord", "12abc", 12},
    ParseCase{"BlanksAfter", "3   ", 3},
    ParseCase{"BlanksAroundSignAndPoint", "  - 2 . 5", -2.5}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(NoLeadingNumber, ParseTest, ::testing::Values(
    ParseCase{"Empty", "", 0},
    ParseCase{"MinusAlone", "-", 0},
    ParseCase{"PlusAlone", "+", 0},
    ParseCase{"PointAlone", ".", 0},
    ParseCase{"Letters", "abc", 0},
    ParseCase{"PlusMinus", "+-3", 0},
    ParseCase{"MinusMinus", "--1", 0},
    ParseCase{"PlusPlus", "++1", 0},
    ParseCase{"BlanksOnly", " \t\n ", 0},
    ParseCase{"CommaFirst", ",5", 0},
    ParseCase{"SlashFirst", "/2", 0},
    ParseCase{"ExponentAlone", "e5", 0},
    ParseCase{"PointExponent", ".e5", 0},
    ParseCase{"UnicodeMinus", "\u22125", 0},
    ParseCase{"PointPoint", "..5", 0}),
    [](const auto& info) { return info.param.name; });

// The letter counts only when at least one digit follows it, with or without a sign between them.
// Otherwise the number before it stands: "2e+" and "2ex" are both 2. The exponent is a whole
// number, so "2e3.5" stops at the point and gives 2000. A zero stays 0 under an exponent too large
// for a 64-bit integer, and "0.000001e6" must come out as exactly 1.
INSTANTIATE_TEST_SUITE_P(Exponent, ParseTest, ::testing::Values(
    ParseCase{"Capital", "2E3", 2000},
    ParseCase{"Small", "2e3", 2000},
    ParseCase{"PlusSign", "2e+3", 2000},
    ParseCase{"MinusSign", "2e-1", 0.2},
    ParseCase{"WithFraction", "1.5E+2", 150},
    ParseCase{"NegativeNumber", "-3e2", -300},
    ParseCase{"LetterWithoutDigits", "2e", 2},
    ParseCase{"SignWithoutDigits", "2e+", 2},
    ParseCase{"MinusWithoutDigits", "2e-", 2},
    ParseCase{"LetterThenWord", "2ex", 2},
    ParseCase{"TwoLetters", "2ee3", 2},
    ParseCase{"PointInExponentStops", "2e3.5", 2000},
    ParseCase{"LeadingZerosInExponent", "1e0010", 1e10},
    ParseCase{"BlanksInExponent", "2 e - 1", 0.2},
    ParseCase{"ZeroTimesHuge", "0e99999999999999999999", 0},
    ParseCase{"HugeExponentOfSmallNumber", "0.000001e6", 1}),
    [](const auto& info) { return info.param.name; });

// Blanks, tabs and line feeds are skipped wherever they stand, even between digits, so "1\t2\n3"
// is 123. A carriage return is not skipped but ends the number: "5\r\n6" gives 5 and not 56, and
// "\r5" gives 0. A NUL ends it too, and after "3e" it leaves the exponent without digits, so the
// result is 3.
INSTANTIATE_TEST_SUITE_P(BlanksTabsLineFeeds, ParseTest, ::testing::Values(
    ParseCase{"TabFirst", "\t7", 7},
    ParseCase{"LineFeedAfter", "7\n", 7},
    ParseCase{"MixedAroundSign", "\n-\t4", -4},
    ParseCase{"BetweenDigits", "1\t2\n3", 123},
    ParseCase{"CarriageReturnStops", "5\r\n6", 5},
    ParseCase{"CarriageReturnIsNoBlank", "\r5", 0},
    ParseCase{"NulStops", withNul("4", " 5"), 4},
    ParseCase{"NulFirst", withNul("", "5"), 0},
    ParseCase{"NulInExponent", withNul("3e", "2"), 3}),
    [](const auto& info) { return info.param.name; });

// Only ASCII digits are digits; any other byte ends the number.
INSTANTIATE_TEST_SUITE_P(NonAscii, ParseTest, ::testing::Values(
    ParseCase{"ArabicIndicDigit", "\u0663", 0},
    ParseCase{"DigitThenArabicIndic", "3\u0663", 3},
    ParseCase{"FullwidthDigit", "\uFF15", 0},
    ParseCase{"DigitThenCyrillic", "7\u0445", 7},
    ParseCase{"NoBreakSpaceStops", "1\u00A02", 1},
    ParseCase{"HighByte", "\xFF" "5", 0},
    ParseCase{"DigitThenHighByte", "5\x80" "5", 5}),
    [](const auto& info) { return info.param.name; });

// Past the largest double the result is an infinity with the number's sign, and below the smallest
// it is 0. The limits themselves must be read exactly. "2e-324" becomes 0 because it is less than
// half of the smallest subnormal, about 4.94e-324. The exponents of many nines do not fit a 64-bit
// integer, so they must not wrap round to a small or opposite value. In the last case the thousand
// zeros and the e-1000 cancel out, which leaves the halfway number itself.
INSTANTIATE_TEST_SUITE_P(Range, ParseTest, ::testing::Values(
    ParseCase{"Overflow", "1e999", kInfinity},
    ParseCase{"NegativeOverflow", "-1e999", -kInfinity},
    ParseCase{"Underflow", "1e-999", 0},
    ParseCase{"NegativeUnderflow", "-1e-999", 0},
    ParseCase{"Largest", "1.7976931348623157e308", std::numeric_limits<double>::max()},
    ParseCase{"JustAboveLargest", "1.8e308", kInfinity},
    ParseCase{"SmallestNormal", "2.2250738585072014e-308", std::numeric_limits<double>::min()},
    ParseCase{"SmallestSubnormal", "4.9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
    ParseCase{"BelowHalfTheSmallest", "2e-324", 0},
    ParseCase{"HugeExponent", "1e999999999999999999999", kInfinity},
    ParseCase{"HugeNegativeExponent", "1e-999999999999999999999", 0},
    ParseCase{"ManyDigits", "123456789012345678901234567890", 123456789012345678901234567890.0},
    // 2^53 + 1 lies halfway between two doubles and goes to the even one; any
    // non-zero digit far behind it tips it up.
    ParseCase{"HalfwayGoesToEven", "9007199254740993", 9007199254740992.0},
    ParseCase{"FarDigitTipsHalfwayUp", "9007199254740993." + std::string(1000, '0') + "1", 9007199254740994.0},
    ParseCase{"FarZerosDoNotTip", "9007199254740993" + std::string(1000, '0') + "e-1000", 9007199254740992.0}),
    [](const auto& info) { return info.param.name; });

// Pastes of a megabyte: read in one pass, whatever they hold.
INSTANTIATE_TEST_SUITE_P(Megabyte, ParseTest, ::testing::Values(
    ParseCase{"Digits", std::string(kMegabyte, '7'), kInfinity},
    ParseCase{"MinusDigits", "-" + std::string(kMegabyte, '7'), -kInfinity},
    ParseCase{"Zeros", std::string(kMegabyte, '0'), 0},
    ParseCase{"ZerosThenOne", std::string(kMegabyte, '0') + "1", 1},
    ParseCase{"TinyFraction", "0." + std::string(kMegabyte, '0') + "1", 0},
    ParseCase{"FractionDigits", "0." + std::string(kMegabyte, '3'), 1.0 / 3.0},
    ParseCase{"BlanksThenDigit", std::string(kMegabyte, ' ') + "8", 8},
    ParseCase{"DigitsSpreadOverBlanks", "1" + std::string(kMegabyte, ' ') + "2", 12},
    ParseCase{"Junk", std::string(kMegabyte, 'x'), 0},
    ParseCase{"DigitThenJunk", "9" + std::string(kMegabyte, '#'), 9},
    ParseCase{"Points", std::string(kMegabyte, '.'), 0},
    ParseCase{"Signs", std::string(kMegabyte, '-'), 0},
    ParseCase{"ExponentDigits", "1e" + std::string(kMegabyte, '9'), kInfinity},
    ParseCase{"NegativeExponentDigits", "1e-" + std::string(kMegabyte, '9'), 0}),
    [](const auto& info) { return info.param.name; });
// clang-format on

TEST(ParseSignTest, AnInfinityKeepsItsSign) {
    // signbit reads the sign directly, so this holds apart from the comparisons of values above.
    EXPECT_TRUE(std::signbit(parseLeadingNumber("-1e999")));
    EXPECT_FALSE(std::signbit(parseLeadingNumber("1e999")));
}

}  // namespace
