// SPDX-License-Identifier: MIT
#include "shell/sign_patterns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "shell/testing/scripted_random.h"

namespace {

using drill::Int16;
using drill::MagnitudePair;
using drill::SignPatternRotation;
using drill::testing::ScriptedRandom;

// Checks how the sign pattern of a problem is chosen and applied. A rotation draws one of 24 rows
// at load; the row's four-digit code gives a sign digit to four problems in turn, and onNext draws
// a new row after each fourth problem. The tests script those draws, so the order is to push a
// draw, call onLoad or onNext, and then read the digits. The later parts check withSigns, which
// applies a digit to a pair of magnitudes, and the drawing of two different magnitudes.
struct PatternRow {
    int entry;
    Int16 code;
    // The sign digits of problems 4j+1, 4j+2, 4j+3 and 4j+4.
    std::array<Int16, 4> digits;
};

std::ostream& operator<<(std::ostream& out, const PatternRow& row) {
    return out << "entry " << row.entry << " code " << row.code;
}

// The rotation's table, with the sign digits each row gives a block of four.
// clang-format off
constexpr std::array<PatternRow, 24> kTable = {{
    {1, 1234, {2, 3, 4, 1}},  {2, 1243, {2, 4, 3, 1}},  {3, 1324, {3, 2, 4, 1}},
    {4, 1342, {3, 4, 2, 1}},  {5, 1423, {4, 2, 3, 1}},  {6, 1432, {4, 3, 2, 1}},
    {7, 2341, {3, 4, 1, 2}},  {8, 2314, {3, 1, 4, 2}},  {9, 2413, {4, 1, 3, 2}},
    {10, 2431, {4, 3, 1, 2}}, {11, 2134, {1, 3, 4, 2}}, {12, 2143, {1, 4, 3, 2}},
    {13, 4123, {1, 2, 3, 4}}, {14, 4132, {1, 3, 2, 4}}, {15, 4231, {2, 3, 1, 4}},
    {16, 4213, {2, 1, 3, 4}}, {17, 4312, {3, 1, 2, 4}}, {18, 4321, {3, 2, 1, 4}},
    {19, 3412, {4, 1, 2, 3}}, {20, 3421, {4, 2, 1, 3}}, {21, 3124, {1, 2, 4, 3}},
    {22, 3142, {1, 4, 2, 3}}, {23, 3214, {2, 1, 4, 3}}, {24, 3241, {2, 4, 1, 3}},
}};
// clang-format on

// A rotation loaded with the given row drawn at load.
SignPatternRotation loadedAt(int row, ScriptedRandom& random) {
    // The draw has to be in the script before onLoad, which takes it at once. The caller keeps the
    // source, so later renewals continue the same script.
    random.push(ScriptedRandom::drawFor(row, 24));
    SignPatternRotation rotation;
    rotation.onLoad(random);
    return rotation;
}

class PatternRowTest : public ::testing::TestWithParam<PatternRow> {};

// The entry number makes the name unique, and the code lets a failing row be found in the table
// without counting.
INSTANTIATE_TEST_SUITE_P(Table, PatternRowTest, ::testing::ValuesIn(kTable), [](const auto& info) {
    return "Entry" + std::to_string(info.param.entry) + "_Code" + std::to_string(info.param.code);
});

// The digit's position in the code is the problem number modulo 4, plus 1. Problem 1 reads the
// second digit, problem 3 the fourth and problem 4 the first, so 1243 yields 2, 4, 3, 1.
TEST_P(PatternRowTest, HoldsTheCodeAndGivesItsDigitsAtPositions2341) {
    const PatternRow& row = GetParam();
    ScriptedRandom random;
    const SignPatternRotation rotation = loadedAt(row.entry, random);
    // Stops here on a wrong row, since the digits compared below would then belong to another
    // code.
    ASSERT_EQ(rotation.patternRow(), row.entry);
    EXPECT_EQ(rotation.signPattern(row.entry), row.code);

    // The row stays for the four problems of a block, in every block.
    for (const int block : {0, 1, 7, 124}) {
        for (int place = 0; place < 4; ++place) {
            // Block 7 at place 2 is problem 31. As onNext is not called, the row stays put and the
            // problem number selects only the position within the code.
            const int problem = 4 * block + place + 1;
            EXPECT_EQ(rotation.signDigitFor(problem), row.digits[static_cast<std::size_t>(place)])
                << "problem " << problem;
        }
    }
}

// Sorting to "1234" proves that a code uses each digit once. With 24 distinct codes that accounts
// for all 4! orderings.
TEST(SignPatternTableTest, HoldsEachOrderingOfOneToFourOnce) {
    std::set<Int16> codes;
    for (const Int16 code : SignPatternRotation::kCodes) {
        std::string digits = std::to_string(code);
        std::ranges::sort(digits);
        EXPECT_EQ(digits, "1234") << "code " << code;
        codes.insert(code);
    }
    EXPECT_EQ(codes.size(), 24u);
}

// 0 and 25 are the nearest rows outside 1 to 24, and both give 0 instead of a code. No onLoad is
// needed, since the lookup uses only the row passed in.
TEST(SignPatternTableTest, RowsOutsideTheTableHoldNoCode) {
    const SignPatternRotation rotation;
    EXPECT_EQ(rotation.signPattern(0), 0);
    EXPECT_EQ(rotation.signPattern(25), 0);
}

// The smallest and the largest possible draw reach the first and the last row: 24 times the
// largest is just under 24, so its whole part is 23 and the row 24.
TEST(SignPatternRotationTest, LoadDrawsOneRowOfTwentyFour) {
    for (const float draw : {0.0f, 0x1.fffffep-1f}) {
        ScriptedRandom random{draw};
        SignPatternRotation rotation;
        rotation.onLoad(random);
        EXPECT_EQ(random.used(), 1u);
        EXPECT_EQ(rotation.patternRow(), draw == 0.0f ? 1 : 24) << "draw " << draw;
    }
}

// Row 12 is traced by hand: problems 1 to 4 read positions 2, 3, 4 and 1 of 2143, which gives 1,
// 4, 3, 2.
TEST(SignPatternRotationTest, Code2143GivesTheBlockOneFourThreeTwo) {
    ScriptedRandom random;
    const SignPatternRotation rotation = loadedAt(12, random);
    ASSERT_EQ(rotation.signPattern(rotation.patternRow()), 2143);
    const std::array<Int16, 4> digits = {rotation.signDigitFor(1), rotation.signDigitFor(2),
                                         rotation.signDigitFor(3), rotation.signDigitFor(4)};
    EXPECT_EQ(digits, (std::array<Int16, 4>{1, 4, 3, 2}));
}

TEST(SignPatternRotationTest, TheRowIsRenewedOnlyAfterMultiplesOfFour) {
    ScriptedRandom random;
    SignPatternRotation rotation = loadedAt(1, random);
    for (int solved = 1; solved <= 24; ++solved) {
        const bool renews = solved % 4 == 0;
        if (renews) {
            // Scripted before onNext, which draws during the call. The rows climb by one, from row
            // 2 after problem 4 to row 7 after problem 24, so a missed renewal shows up as a stale
            // row.
            random.push(ScriptedRandom::drawFor(solved / 4 + 1, 24));
        }
        // The load has already used a draw, so only the difference tells what this call took.
        const std::size_t usedBefore = random.used();
        rotation.onNext(solved, random);
        EXPECT_EQ(random.used() - usedBefore, renews ? 1u : 0u) << "after problem " << solved;
        EXPECT_EQ(rotation.patternRow(), solved / 4 + 1) << "after problem " << solved;
    }
}

TEST(SignPatternRotationTest, EveryBlockOfFourTakesEachDigitOnce) {
    // Rows drawn for each block, repeats included: a new draw may repeat the old row.
    const std::array<int, 10> rows = {7, 7, 24, 1, 13, 12, 19, 3, 3, 22};
    ScriptedRandom random;
    SignPatternRotation rotation = loadedAt(rows[0], random);
    for (std::size_t block = 0; block < rows.size(); ++block) {
        std::array<Int16, 4> digits{};
        for (int place = 0; place < 4; ++place) {
            const int problem = static_cast<int>(block) * 4 + place + 1;
            // Read before onNext: after the fourth problem that call replaces the row, and the
            // digit would come from the next block's code.
            digits[static_cast<std::size_t>(place)] = rotation.signDigitFor(problem);
            if (place == 3) {
                // The last block also renews its row, so the index wraps to rows[0]; without the
                // wrap it would run past the array.
                random.push(ScriptedRandom::drawFor(rows[(block + 1) % rows.size()], 24));
            }
            rotation.onNext(problem, random);
        }
        // Sorted, the digits must be exactly 1, 2, 3, 4, so a repeated digit fails whatever order
        // the row gave.
        std::ranges::sort(digits);
        EXPECT_EQ(digits, (std::array<Int16, 4>{1, 2, 3, 4})) << "block " << block;
    }
}

// Under 1234 problem 1 reads 2 and problem 4 reads 1. The renewal brings 3412, and problem 5
// starts again at the second position, which now holds 4.
TEST(SignPatternRotationTest, Problem5ReadsTheSecondDigitOfTheNewCode) {
    ScriptedRandom random;
    SignPatternRotation rotation = loadedAt(1, random);
    EXPECT_EQ(rotation.signDigitFor(1), 2);
    EXPECT_EQ(rotation.signDigitFor(4), 1);
    random.push(ScriptedRandom::drawFor(19, 24));
    rotation.onNext(4, random);
    ASSERT_EQ(rotation.signPattern(rotation.patternRow()), 3412);
    EXPECT_EQ(rotation.signDigitFor(5), 4);
}

// ---- The signs of a digit ----------------------------------------------------

struct SignCase {
    std::string name;
    Int16 digit;
    // Both values are positive, with the smaller one first.
    MagnitudePair magnitudes;
    // The fields keep their places after signing, so "smaller" refers to the magnitude: under
    // digit 3 the pair 2 and 5 becomes 2 and -5, although -5 is the lower number.
    MagnitudePair signedValues;
};

std::ostream& operator<<(std::ostream& out, const SignCase& c) {
    return out << c.name;
}

class SignDigitTest : public ::testing::TestWithParam<SignCase> {};

// Rootsnap's table for 2 and 5 gives x² − 7x + 10, x² − 3x − 10, x² + 3x − 10 and
// x² + 7x + 10; Rootwork's 1 and 2 under digit 3 give 2x² + x − 1.
INSTANTIATE_TEST_SUITE_P(Digits, SignDigitTest,
                         ::testing::Values(SignCase{"OneLeavesBothPositive", 1, {2, 5}, {2, 5}},
                                           SignCase{"TwoNegatesTheSmaller", 2, {2, 5}, {-2, 5}},
                                           SignCase{"ThreeNegatesTheLarger", 3, {2, 5}, {2, -5}},
                                           SignCase{"FourNegatesBoth", 4, {2, 5}, {-2, -5}},
                                           SignCase{"ThreeOnOneAndTwo", 3, {1, 2}, {1, -2}},
                                           SignCase{"TwoOnEightAndNine", 2, {8, 9}, {-8, 9}},
                                           SignCase{"FourOnEightAndNine", 4, {8, 9}, {-8, -9}}),
                         [](const auto& info) { return info.param.name; });

TEST_P(SignDigitTest, SignsTheMagnitudesAndKeepsTheSmallerFirst) {
    const SignCase& c = GetParam();
    const MagnitudePair result = drill::withSigns(c.digit, c.magnitudes);
    EXPECT_EQ(result.smaller, c.signedValues.smaller);
    EXPECT_EQ(result.larger, c.signedValues.larger);
}

// Runs through all 36 pairs with 1 <= smaller < larger <= 9. Because no magnitude is zero, a
// negation always shows in the sign, and four distinct combinations mean that no two digits act
// alike.
TEST(SignRuleTest, TheFourDigitsGiveTheFourSignCombinationsOfEveryPair) {
    for (Int16 smaller = 1; smaller < 9; ++smaller) {
        // The sum is an int, so the cast makes the narrowing back to Int16 explicit. Starting one
        // above the smaller value leaves out equal pairs.
        for (Int16 larger = static_cast<Int16>(smaller + 1); larger <= 9; ++larger) {
            std::set<std::pair<bool, bool>> combinations;
            for (Int16 digit = 1; digit <= 4; ++digit) {
                const MagnitudePair result = drill::withSigns(digit, {smaller, larger});
                EXPECT_EQ(std::abs(result.smaller), smaller) << "digit " << digit;
                EXPECT_EQ(std::abs(result.larger), larger) << "digit " << digit;
                combinations.insert({result.smaller < 0, result.larger < 0});
            }
            EXPECT_EQ(combinations.size(), 4u) << smaller << " and " << larger;
        }
    }
}

// ---- Two different magnitudes -------------------------------------------------

struct MagnitudeDrawCase {
    std::string name;
    // Upper limit of both draws. The smallest limit in the cases is 2, the least that still offers
    // two different values.
    Int16 largest;
    // The values Gener(largest) gives, in the order they are drawn.
    std::vector<int> values;
    MagnitudePair drawn;
};

std::ostream& operator<<(std::ostream& out, const MagnitudeDrawCase& c) {
    return out << c.name;
}

class MagnitudeDrawTest : public ::testing::TestWithParam<MagnitudeDrawCase> {};

INSTANTIATE_TEST_SUITE_P(
    Draws, MagnitudeDrawTest,
    ::testing::Values(MagnitudeDrawCase{"SmallerDrawnFirst", 9, {2, 5}, {2, 5}},
                      MagnitudeDrawCase{"LargerDrawnFirstComesSecond", 9, {5, 2}, {2, 5}},
                      MagnitudeDrawCase{
                          "EqualDrawsAreDrawnAgainBoth", 9, {4, 4, 9, 9, 5, 2}, {2, 5}},
                      MagnitudeDrawCase{"TheWholeRange", 9, {9, 1}, {1, 9}},
                      MagnitudeDrawCase{"TwoOfTwo", 2, {2, 2, 2, 1}, {1, 2}}),
    [](const auto& info) { return info.param.name; });

// An equal pair is thrown away whole. For 4, 4, 9, 9, 5, 2 two tries are rejected and the third
// gives 2 and 5; redrawing only the second value would stop at 4 and 9 with three draws left over.
TEST_P(MagnitudeDrawTest, TakesTwoDrawsPerTryAndGivesTheSmallerFirst) {
    const MagnitudeDrawCase& c = GetParam();
    ScriptedRandom random;
    for (const int value : c.values) {
        // Must use the same limit as the call below, since the value a draw leads to depends on n.
        random.push(ScriptedRandom::drawFor(value, c.largest));
    }
    const MagnitudePair drawn = drill::drawDifferentMagnitudes(random, c.largest);
    EXPECT_EQ(drawn.smaller, c.drawn.smaller);
    EXPECT_EQ(drawn.larger, c.drawn.larger);
    EXPECT_EQ(random.remaining(), 0u) << "the draw stopped early";
}

}  // namespace
