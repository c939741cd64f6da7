// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "shell/drill_view.h"
#include "shell/types.h"

namespace drill {

// The score of one run: counters, a mark for every solved problem, the mean mark
// and the grade, shown in Text1..Text3, Label6 and Label4.
class DrillScore {
public:
    static constexpr int kMarkedProblems = 500;

    DrillScore(DrillView& view, std::string decimalSeparator);

    void reset();
    void recordRight();
    void recordWrong();
    void advance();

    Int16 problemNumber() const { return problemNumber_; }
    Int16 attemptsOnProblem() const { return attemptsOnProblem_; }
    Int16 wrongAttempts() const { return wrongAttempts_; }
    Int16 firstTrySolved() const { return firstTrySolved_; }
    // The mark of problem n, 1 <= n <= 500; 0 before it is solved.
    Int16 mark(int problem) const;
    std::int64_t markSum() const { return markSum_; }
    // Problems solved in this run; unlike problemNumber it does not stop at
    // 32767, so the mean stays the mean over all of them.
    std::int64_t solvedProblems() const { return solvedProblems_; }
    float meanMark() const { return meanMark_; }
    Int16 grade() const { return grade_; }

    // The mark that a problem solved at the given attempt earns; attempts below 1
    // count as the first.
    static Int16 markForAttempts(Int16 attempts);
    // The grade for a mean mark.
    static Int16 gradeForMean(float meanMark);

private:
    DrillView& view_;
    std::string decimalSeparator_;
    Int16 problemNumber_ = 1;
    Int16 attemptsOnProblem_ = 1;
    Int16 wrongAttempts_ = 0;
    Int16 firstTrySolved_ = 0;
    std::array<Int16, kMarkedProblems + 1> marks_{};
    // Past problem 500 the sum outgrows 16 bits; the mean stays exact over all
    // solved problems.
    std::int64_t markSum_ = 0;
    std::int64_t solvedProblems_ = 0;
    float meanMark_ = 0.0f;
    Int16 grade_ = 0;
};

}  // namespace drill
