// SPDX-License-Identifier: MIT
#include "shell/drill_score.h"

#include <cmath>
#include <cstddef>
#include <string_view>
#include <utility>

#include "shell/control_names.h"
#include "shell/number_text.h"

namespace drill {
namespace {

// The mean and the grade are shown from the sixth solved problem on.
constexpr int kProblemsBeforeGrading = 5;

}  // namespace

DrillScore::DrillScore(DrillView& view, std::string decimalSeparator)
    : view_(view), decimalSeparator_(std::move(decimalSeparator)) {}

void DrillScore::reset() {
    problemNumber_ = 1;
    attemptsOnProblem_ = 1;
    wrongAttempts_ = 0;
    firstTrySolved_ = 0;
    marks_.fill(0);
    markSum_ = 0;
    solvedProblems_ = 0;
    meanMark_ = 0.0f;
    grade_ = 0;
}

Int16 DrillScore::markForAttempts(Int16 attempts) {
    // Ties go to the even mark: 5/2 gives 2 and 5/10 gives 0.
    const double tries = attempts < 1 ? 1.0 : static_cast<double>(attempts);
    return static_cast<Int16>(roundHalfEven(5.0 / tries));
}

Int16 DrillScore::gradeForMean(float meanMark) {
    // 4.5 and 2.5 are lifted; even-tie rounding already takes 3.5 to 4, 1.5 to 2
    // and 0.5 to 0.
    const double mean = meanMark;
    if (std::fabs(mean - 4.5) < 0.01) {
        return 5;
    }
    if (std::fabs(mean - 2.5) < 0.01) {
        return 3;
    }
    return static_cast<Int16>(roundHalfEven(mean));
}

Int16 DrillScore::mark(int problem) const {
    return problem >= 1 && problem <= kMarkedProblems ? marks_[static_cast<std::size_t>(problem)]
                                                      : Int16{0};
}

void DrillScore::recordRight() {
    if (attemptsOnProblem_ == 1) {
        firstTrySolved_ = saturatingIncrement(firstTrySolved_);
    }
    const Int16 mark = markForAttempts(attemptsOnProblem_);
    // Past the table's end a problem still counts towards the mean; only its
    // own entry has no place.
    if (problemNumber_ <= kMarkedProblems) {
        marks_[static_cast<std::size_t>(problemNumber_)] = mark;
    }
    markSum_ += mark;
    ++solvedProblems_;
    // One decimal, a half tenth going to the even tenth: 4.45 shows as 4.4.
    const double tenths =
        roundHalfEven(static_cast<double>(markSum_) / static_cast<double>(solvedProblems_) * 10.0);
    meanMark_ = static_cast<float>(tenths / 10.0);

    if (problemNumber_ > kProblemsBeforeGrading) {
        view_.setCaption(frame::kMeanMark, meanMarkText(meanMark_, decimalSeparator_));
        grade_ = gradeForMean(meanMark_);
        view_.setCaption(frame::kGrade, decimalText(grade_));
    }
    view_.setText(frame::kFirstTry, decimalText(firstTrySolved_));
    view_.setText(frame::kSolved, decimalText(problemNumber_));
    attemptsOnProblem_ = 1;
}

void DrillScore::recordWrong() {
    attemptsOnProblem_ = saturatingIncrement(attemptsOnProblem_);
    wrongAttempts_ = saturatingIncrement(wrongAttempts_);
    view_.setText(frame::kWrongAttempts, decimalText(wrongAttempts_));
}

void DrillScore::advance() {
    problemNumber_ = saturatingIncrement(problemNumber_);
}

}  // namespace drill
