// SPDX-License-Identifier: MIT
#pragma once

#include <array>

#include "shell/random_source.h"
#include "shell/types.h"

namespace drill {

// The rotation of sign patterns shared by Rootwork and Rootsnap: every block of
// four problems 4j+1..4j+4 takes the four sign digits of one pattern code, at
// positions 2, 3, 4 and 1, so each digit occurs once per block.
class SignPatternRotation {
public:
    // The 24 orderings of 1..4, in the order of the drills' table (not numerical).
    static constexpr std::array<Int16, 24> kCodes = {
        1234, 1243, 1324, 1342, 1423, 1432, 2341, 2314, 2413, 2431, 2134, 2143,
        4123, 4132, 4231, 4213, 4312, 4321, 3412, 3421, 3124, 3142, 3214, 3241};

    // At load: draws the first row, then fills the table.
    void onLoad(RandomSource& random);
    // The digit 1..4 for problem k.
    Int16 signDigitFor(int problem) const;
    // At Next, given the number of the problem just solved.
    void onNext(int solvedProblem, RandomSource& random);

    Int16 patternRow() const { return patternRow_; }
    // Entry 1..24 of the table; 0 for a row outside it.
    Int16 signPattern(int row) const;

private:
    // The table holds its codes from the start, so a digit read before the load
    // is still one of 1..4.
    std::array<Int16, 24> signPatterns_ = kCodes;
    Int16 patternRow_ = 1;
};

// Two values of different magnitude, the one of smaller magnitude first.
struct MagnitudePair {
    Int16 smaller = 0;
    Int16 larger = 0;

    friend bool operator==(const MagnitudePair&, const MagnitudePair&) = default;
};

// The signs a sign digit gives the two magnitudes of a problem, the same in
// Rootwork (its numerators) and Rootsnap (its roots): 1 leaves both positive,
// 2 negates the smaller, 3 the larger and 4 both. The smaller stays first.
constexpr MagnitudePair withSigns(Int16 signDigit, MagnitudePair magnitudes) {
    const bool negateSmaller = signDigit == 2 || signDigit == 4;
    const bool negateLarger = signDigit == 3 || signDigit == 4;
    return {negateSmaller ? static_cast<Int16>(-magnitudes.smaller) : magnitudes.smaller,
            negateLarger ? static_cast<Int16>(-magnitudes.larger) : magnitudes.larger};
}

// Two different magnitudes 1..largest, the smaller first: Gener(largest) twice,
// both drawn again while they are equal.
MagnitudePair drawDifferentMagnitudes(RandomSource& random, Int16 largest);

}  // namespace drill
