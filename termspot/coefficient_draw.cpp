// SPDX-License-Identifier: MIT
#include "termspot/coefficient_draw.h"

namespace termspot {
namespace {

constexpr drill::Int16 kLargestCoefficient = 12;
// The middle and last draws force 1 and 0 with this chance each.
constexpr double kForcedValueChance = 0.15;

}  // namespace

drill::Int16 Gener(drill::RandomSource& random) {
    drill::Int16 value = drill::Gener(random, kLargestCoefficient);
    if (static_cast<double>(random.next()) < kForcedValueChance) {
        value = 1;
    }
    if (static_cast<double>(random.next()) < kForcedValueChance) {
        value = 0;
    }
    return value;
}

}  // namespace termspot
