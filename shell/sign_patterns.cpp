// SPDX-License-Identifier: MIT
#include "shell/sign_patterns.h"

#include <cstddef>
#include <utility>

namespace drill {

void SignPatternRotation::onLoad(RandomSource& random) {
    patternRow_ = Gener(random, 24);
    signPatterns_ = kCodes;
}

Int16 SignPatternRotation::signDigitFor(int problem) const {
    // Problem k reads position (k mod 4) + 1 of the four-digit code, counted from
    // the left: k mod 4 = 1, 2, 3, 0 read the 2nd, 3rd, 4th and 1st digit.
    const int position = (problem % 4 + 4) % 4 + 1;
    int code = signPattern(patternRow_);
    for (int digitsRight = 4 - position; digitsRight > 0; --digitsRight) {
        code /= 10;
    }
    return static_cast<Int16>(code % 10);
}

Int16 SignPatternRotation::signPattern(int row) const {
    return row >= 1 && row <= static_cast<int>(signPatterns_.size())
               ? signPatterns_[static_cast<std::size_t>(row - 1)]
               : Int16{0};
}

void SignPatternRotation::onNext(int solvedProblem, RandomSource& random) {
    if (solvedProblem % 4 == 0) {
        patternRow_ = Gener(random, 24);
    }
}

MagnitudePair drawDifferentMagnitudes(RandomSource& random, Int16 largest) {
    Int16 first = 0;
    Int16 second = 0;
    do {
        first = Gener(random, largest);
        second = Gener(random, largest);
    } while (first == second);
    if (first > second) {
        std::swap(first, second);
    }
    return {first, second};
}

}  // namespace drill
