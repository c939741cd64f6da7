#include "shell/sign_patterns.h"

namespace drill {

void SignPatternRotation::onLoad(RandomSource& random) {
    patternRow_ = Gener(random, 24);
    signPatterns_ = kCodes;
}

Int16 SignPatternRotation::signDigitFor(int problem) const {
    // Problem k reads position (k mod 4) + 1 of the four-digit code, counted from
    // the left: k mod 4 = 1, 2, 3, 0 read the 2nd, 3rd, 4th and 1st digit.
    const int position = problem % 4 + 1;
    int code = signPatterns_[patternRow_ - 1];
    for (int digitsRight = 4 - position; digitsRight > 0; --digitsRight) {
        code /= 10;
    }
    return static_cast<Int16>(code % 10);
}

void SignPatternRotation::onNext(int solvedProblem, RandomSource& random) {
    if (solvedProblem % 4 == 0) {
        patternRow_ = Gener(random, 24);
    }
}

}  // namespace drill
