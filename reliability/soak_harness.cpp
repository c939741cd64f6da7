// SPDX-License-Identifier: MIT
#include "reliability/soak_harness.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "shell/control_names.h"

namespace reliability {

using namespace std::string_literals;

// The count includes the successful attempt, so 1 gives mark 5, 2 and 3 give 2, 4 to 9 give 1, and
// 10 or more give 0.
int ScoreModel::markFor(int attempts) {
    if (attempts == 1) {
        return 5;
    }
    if (attempts <= 3) {
        return 2;
    }
    return attempts <= 9 ? 1 : 0;
}

// Rounds to whole tenths first so that float noise cannot reach the text, then writes a decimal
// comma: 4.5 becomes "4,5", while 4.0 becomes "4" with no decimal part.
std::string ScoreModel::meanText(float mean) {
    const long tenths = std::lround(static_cast<double>(mean) * 10.0);
    const std::string whole = std::to_string(tenths / 10);
    return tenths % 10 == 0 ? whole : whole + "," + std::to_string(tenths % 10);
}

// Both counters stop at kCounterLimit instead of growing past it. right() sets only attempts_
// back; wrongAttempts_ runs on over the whole session.
void ScoreModel::wrong() {
    attempts_ = std::min(attempts_ + 1, kCounterLimit);
    wrongAttempts_ = std::min(wrongAttempts_ + 1, kCounterLimit);
}

// The first-try count and the mark both read attempts_, so it may go back to 1 only at the end.
void ScoreModel::right() {
    ++solved_;
    if (attempts_ == 1) {
        ++firstTry_;
    }
    const int mark = markFor(attempts_);
    // Single marks are kept only for the first kMarkedProblems problems, but later ones still
    // count in the sum and the mean.
    if (solved_ <= kMarkedProblems) {
        marks_.push_back(mark);
    }
    // Marks 5, 5, 2 and 1 sum to 13; 13 / 4 * 10 is 32.5, which rounds to 32 and gives a mean of
    // 3.2.
    markSum_ += mark;
    // The default rounding mode of the machine rounds ties to even.
    mean_ = static_cast<float>(
        std::nearbyint(static_cast<double>(markSum_) / static_cast<double>(solved_) * 10.0) / 10.0);
    // Up to the fifth solved problem the grade and both shown texts keep their earlier values.
    if (solved_ > 5) {
        const double mean = mean_;
        // Ties to even would turn 4.5 into 4 and 2.5 into 2, so these two means are rounded up by
        // hand. The mean has one decimal, so the 0.01 margin cannot catch 4.4 or 4.6.
        grade_ = std::fabs(mean - 4.5) < 0.01   ? 5
                 : std::fabs(mean - 2.5) < 0.01 ? 3
                                                : static_cast<int>(std::nearbyint(mean));
        meanShown_ = meanText(mean_);
        gradeShown_ = std::to_string(grade_);
    }
    attempts_ = 1;
}

void ScoreModel::expectMatches(const drill::DrillScore& score, const drill::DrillView& view,
                               const std::string& where) const {
    EXPECT_EQ(score.wrongAttempts(), wrongAttempts_) << where;
    EXPECT_EQ(score.attemptsOnProblem(), attempts_) << where;
    EXPECT_EQ(score.firstTrySolved(), firstTry_) << where;
    EXPECT_EQ(score.markSum(), markSum_) << where;
    EXPECT_EQ(score.meanMark(), mean_) << where;
    EXPECT_EQ(score.grade(), grade_) << where;
    EXPECT_EQ(view.getText(drill::frame::kWrongAttempts), std::to_string(wrongAttempts_)) << where;
    EXPECT_EQ(view.getText(drill::frame::kFirstTry), std::to_string(firstTry_)) << where;
    EXPECT_EQ(view.getText(drill::frame::kSolved), std::to_string(solved_)) << where;
    EXPECT_EQ(view.getCaption(drill::frame::kMeanMark), meanShown_) << where;
    EXPECT_EQ(view.getCaption(drill::frame::kGrade), gradeShown_) << where;
    // Checks only the newest kept mark, which keeps the cost per call constant; expectMarks goes
    // through them all.
    if (!marks_.empty()) {
        const int last = static_cast<int>(marks_.size());
        EXPECT_EQ(score.mark(last), marks_.back()) << where << ", mark of problem " << last;
    }
}

void ScoreModel::expectMarks(const drill::DrillScore& score) const {
    for (std::size_t i = 0; i < marks_.size(); ++i) {
        const int problem = static_cast<int>(i) + 1;
        EXPECT_EQ(score.mark(problem), marks_[i]) << "mark of problem " << problem;
    }
}

// Returns "" for a row centred in a width of 11500 with no gaps, otherwise the first misplaced
// label. Widths 100, 200 and 300 must start at 5450, 5550 and 5750. The labels must not be empty,
// because front() is read.
std::string rowFault(const drill::DrillView& view, std::span<const std::string_view> labels) {
    double total = 0;
    for (const std::string_view label : labels) {
        total += view.getWidth(label);
    }
    const double first = (11500.0 - total) / 2.0;
    // The program sums in single precision; a hundredth of a twip covers that.
    if (std::fabs(view.getLeft(labels.front()) - first) > 0.01) {
        return std::string(labels.front()) + " at " + std::to_string(view.getLeft(labels.front())) +
               " instead of " + std::to_string(first);
    }
    // Each later label must start exactly where its left neighbour ends, with no tolerance.
    for (std::size_t i = 1; i < labels.size(); ++i) {
        const double expected = view.getLeft(labels[i - 1]) + view.getWidth(labels[i - 1]);
        if (view.getLeft(labels[i]) != expected) {
            return std::string(labels[i]) + " at " + std::to_string(view.getLeft(labels[i])) +
                   " instead of " + std::to_string(expected) + " after " +
                   std::string(labels[i - 1]);
        }
    }
    return "";
}

// Some entries, such as "7" or "-12", read as ordinary numbers and may happen to be right, so a
// caller cannot take each one for a wrong answer. The s suffix keeps the bytes after the embedded
// NUL.
const std::vector<std::string>& junkAnswers() {
    static const std::vector<std::string> junk = {
        "",      " ",      "abc",    "--1", "+-3",      ".",    "1/2", "2,5",
        "1e999", "-1e999", "1e-999", "2e+", "\t\n",     "x",    "٣",   "0",
        "-0",    "5zz",    "1\0 2"s, "-",   "+",        "пять", "1.5", "0.0001",
        "99999", "-12",    "1e1",    "e5",  "\x01\x7f", "３",   "7",   "-7"};
    return junk;
}

// Each spelling still reads as the value when blanks are dropped and reading stops at the first
// character that cannot continue the number.
std::string decorated(int value, std::mt19937& engine) {
    const std::string digits = std::to_string(std::abs(value));
    const std::string sign = value < 0 ? "-" : "";
    switch (std::uniform_int_distribution<int>(0, 7)(engine)) {
        case 0:
            return " " + sign + digits;
        case 1:
            return value < 0 ? "- " + digits : "+" + digits;
        case 2:
            return sign + digits + ".0";
        case 3:
            return sign + digits + "abc";
        case 4:
            return sign + "0" + digits;
        case 5:
            // The extra zero is undone by the exponent: 12 becomes "120e-1".
            return sign + digits + "0e-1";
        case 6:
            // A comma is no decimal point, so "-7,5" reads as -7.
            return sign + digits + ",5";
        default:
            return sign + digits;
    }
}

// The ranges follow markFor, which sees one attempt more: no wrong answer gives mark 5, one or two
// give 2, 3 to 8 give 1, and 9 to 14 give 0.
int wrongAttemptsToMake(std::mt19937& engine) {
    const int roll = std::uniform_int_distribution<int>(0, 99)(engine);
    if (roll < 55) {
        return 0;
    }
    if (roll < 80) {
        return 1;
    }
    if (roll < 92) {
        return 2;
    }
    if (roll < 97) {
        return std::uniform_int_distribution<int>(3, 8)(engine);
    }
    return std::uniform_int_distribution<int>(9, 14)(engine);
}

// Problems count from 1 and must be added one by one in order. Every fourth call checks that the
// block used each digit once: 3, 1, 4, 2 passes, 3, 1, 3, 2 fails.
void SignBlockCheck::add(int problem, int signDigit) {
    digits_[static_cast<std::size_t>((problem - 1) % 4)] = signDigit;
    if (problem % 4 == 0) {
        // Sorts a copy so that the failure message shows the digits in the order drawn.
        std::array<int, 4> sorted = digits_;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::array<int, 4>{1, 2, 3, 4}))
            << "sign digits of problems " << problem - 3 << " to " << problem << ": " << digits_[0]
            << digits_[1] << digits_[2] << digits_[3];
    }
}

// Minutes are not carried into hours and not padded, but seconds have two digits: 3725 seconds
// must show as "62" and "05".
void TotalTimeModel::expectMatches(const drill::TotalClock& clock, const drill::DrillView& view,
                                   const drill::WindowDesign& design,
                                   const std::string& where) const {
    const int minutes = static_cast<int>(seconds_ / 60);
    const int seconds = static_cast<int>(seconds_ % 60);
    EXPECT_EQ(clock.minutes(), minutes) << where;
    EXPECT_EQ(clock.seconds(), seconds) << where;
    EXPECT_EQ(view.getCaption(design.totalClock.minutes), std::to_string(minutes)) << where;
    const std::string twoDigits =
        std::string(seconds < 10 ? "0" : "").append(std::to_string(seconds));
    EXPECT_EQ(view.getCaption(design.totalClock.seconds), twoDigits) << where;
}

}  // namespace reliability
