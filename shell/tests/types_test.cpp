// SPDX-License-Identifier: MIT
#include "shell/types.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>

namespace {

using drill::Int16;

struct AddCase {
    std::string name;
    Int16 value;
    int amount;
    Int16 sum;
};

std::ostream& operator<<(std::ostream& out, const AddCase& c) {
    return out << c.value << " + " << c.amount;
}

class SaturatingAddTest : public ::testing::TestWithParam<AddCase> {};

INSTANTIATE_TEST_SUITE_P(Sums, SaturatingAddTest,
                         ::testing::Values(AddCase{"Small", 3, 4, 7},
                                           AddCase{"ToTheTop", 32760, 7, 32767},
                                           AddCase{"PastTheTop", 32760, 10, 32767},
                                           AddCase{"FullStaysFull", 32767, 1, 32767},
                                           AddCase{"LargestAmount", 32767, INT_MAX, 32767},
                                           AddCase{"Negative", 5, -7, -2},
                                           AddCase{"BelowTheBottom", -32768, -1, -32768},
                                           AddCase{"SmallestAmount", 0, INT_MIN, -32768}),
                         [](const auto& info) { return info.param.name; });

TEST_P(SaturatingAddTest, StopsAtTheEndsOf16Bits) {
    EXPECT_EQ(drill::saturatingAdd(GetParam().value, GetParam().amount), GetParam().sum);
}

TEST(SaturatingIncrementTest, AFullCounterStaysFull) {
    EXPECT_EQ(drill::saturatingIncrement(0), 1);
    EXPECT_EQ(drill::saturatingIncrement(32766), 32767);
    EXPECT_EQ(drill::saturatingIncrement(32767), 32767);
    EXPECT_EQ(drill::saturatingIncrement(-1), 0);
}

}  // namespace
