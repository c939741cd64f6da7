// SPDX-License-Identifier: MIT
#include "shell/drill_score.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/control_names.h"
#include "shell/testing/fake_drill_view.h"
#include "shell/window_frame.h"

namespace {

using drill::DrillScore;
using drill::Int16;
using drill::testing::FakeDrillView;
namespace frame = drill::frame;

// The attempts that earn a mark: 5 at the first, 2 at the second, 1 at the
// fourth, 0 at the tenth.
int attemptsFor(int mark) {
    // Marks 3 and 4 cannot be earned, since 5 / attempts drops from 5 straight to 2.5. Lists of
    // marks may therefore hold just 5, 2, 1 and 0; another value would fall to the default and be
    // played as a 0.
    switch (mark) {
        case 5:
            return 1;
        case 2:
            return 2;
        case 1:
            return 4;
        default:
            return 10;
    }
}

class ScoreTest : public ::testing::Test {
protected:
    // Must stay declared before score, which is built from it: members are initialised in the
    // order of declaration and destroyed in reverse.
    FakeDrillView view{drill::frameControls()};
    // The comma is the decimal separator, so tests on this fixture expect captions such as "4,5".
    DrillScore score{view, ","};

    // Plays one problem to its end: attempts - 1 wrong answers, then the right one. solveAt(1)
    // skips the loop and counts as solved at the first try.
    void solveAt(int attempts) {
        for (int wrong = 1; wrong < attempts; ++wrong) {
            score.recordWrong();
        }
        score.recordRight();
        score.advance();
    }
    void solveWithMarks(const std::vector<int>& marks) {
        for (const int mark : marks) {
            solveAt(attemptsFor(mark));
        }
    }
    // Serves for controls written as captions and as texts alike; RunTest reads the mean with
    // getCaption and the solved count with getText.
    std::string shown(std::string_view control) const { return view.control(control).text; }
    // How often each control was written since the log was last cleared; the
    // log's lines read "setText Text3 1". The names are the log's own.
    std::map<std::string_view, int> writtenControls() const {
        // The keys point into the log's lines, so compare the map before the log is cleared or
        // written again.
        std::map<std::string_view, int> written;
        for (const std::string_view line : view.log()) {
            // In "setText Text3 1" the first blank is at 7, so the name starts at 8; the next
            // blank is at 13, which gives a length of 5 and "Text3". With no second blank, substr
            // cuts the oversized length at the end of the line.
            const std::size_t control = line.find(' ') + 1;
            ++written[line.substr(control, line.find(' ', control) - control)];
        }
        return written;
    }
};

// The name becomes part of the test's name, so it may hold just letters, digits and underscores
// and must be unique within its suite.
struct MarkCase {
    std::string name;
    Int16 attempts;
    Int16 mark;
};

// GoogleTest prints the parameter with this operator when a case fails; it must stay in the type's
// namespace to be found.
std::ostream& operator<<(std::ostream& out, const MarkCase& c) {
    return out << c.attempts << " attempts";
}

class MarkTest : public ::testing::TestWithParam<MarkCase> {};

// 5 / attempts, a tie going to the even mark.
INSTANTIATE_TEST_SUITE_P(
    ByAttempts, MarkTest,
    ::testing::Values(MarkCase{"First", 1, 5}, MarkCase{"Second_2_5_GoesTo2", 2, 2},
                      MarkCase{"Third", 3, 2}, MarkCase{"Fourth", 4, 1}, MarkCase{"Fifth", 5, 1},
                      MarkCase{"Sixth", 6, 1}, MarkCase{"Seventh", 7, 1}, MarkCase{"Eighth", 8, 1},
                      MarkCase{"Ninth", 9, 1}, MarkCase{"Tenth_0_5_GoesTo0", 10, 0},
                      MarkCase{"Eleventh", 11, 0}, MarkCase{"Hundredth", 100, 0},
                      MarkCase{"Largest", 32767, 0}, MarkCase{"NoneCountsAsFirst", 0, 5}),
    [](const auto& info) { return info.param.name; });

TEST_P(MarkTest, MarkForAttempts) {
    // Rounds to the nearest whole mark: 5 / 3 is 1.67 and gives 2, 5 / 4 is 1.25 and gives 1, 5 /
    // 9 is 0.56 and still gives 1. The ties are 5 / 2, which goes to 2, and 5 / 10, which goes to
    // 0.
    EXPECT_EQ(DrillScore::markForAttempts(GetParam().attempts), GetParam().mark)
        << GetParam().attempts << " attempts";
}

TEST_F(ScoreTest, AProblemSolvedAtItsThirdAttemptEarnsTwo) {
    score.recordWrong();
    score.recordWrong();
    // The count includes the attempt under way, so two wrong answers already make it 3.
    EXPECT_EQ(score.attemptsOnProblem(), 3);
    score.recordRight();
    EXPECT_EQ(score.mark(1), 2);
    // recordRight() itself sets the attempts back to 1; advance() has not been called here.
    EXPECT_EQ(score.attemptsOnProblem(), 1);
    EXPECT_EQ(score.markSum(), 2);
}

TEST_F(ScoreTest, AProblemThatNeededTenAttemptsEarnsNothing) {
    // Nine wrong answers and a right one: 5 / 10 is a tie and goes to the even mark 0.
    solveAt(10);
    EXPECT_EQ(score.mark(1), 0);
    EXPECT_EQ(shown(frame::kWrongAttempts), "9");
    EXPECT_EQ(shown(frame::kFirstTry), "0");
}

TEST_F(ScoreTest, WrongAnswersChangeOnlyTheWrongCounter) {
    // Six solved problems are needed before mean and grade leave 0; with fewer, a wrong answer
    // that disturbed them could go unnoticed.
    solveWithMarks({5, 5, 5, 5, 5, 5});
    view.clearLog();
    score.recordWrong();
    score.recordWrong();

    // The whole map is compared, so a write to another control fails the test as much as a missing
    // one.
    EXPECT_EQ(writtenControls(), (std::map<std::string_view, int>{{frame::kWrongAttempts, 2}}));
    EXPECT_EQ(shown(frame::kWrongAttempts), "2");
    EXPECT_EQ(score.meanMark(), 5.0f);
    EXPECT_EQ(score.grade(), 5);
    EXPECT_EQ(score.firstTrySolved(), 6);
}

TEST_F(ScoreTest, MeanAndGradeStayZeroForTheFirstFiveProblems) {
    for (int problem = 1; problem <= 5; ++problem) {
        solveAt(1);
        EXPECT_EQ(shown(frame::kSolved), std::to_string(problem));
        EXPECT_EQ(shown(frame::kFirstTry), std::to_string(problem));
        // The mean would be 5 from the first problem on; it is held at 0 until a sixth problem is
        // solved.
        EXPECT_EQ(shown(frame::kMeanMark), "0") << "after problem " << problem;
        EXPECT_EQ(shown(frame::kGrade), "0") << "after problem " << problem;
    }
    solveAt(1);
    EXPECT_EQ(shown(frame::kMeanMark), "5");
    EXPECT_EQ(shown(frame::kGrade), "5");
}

TEST_F(ScoreTest, RecordRightShowsEachOfItsFiguresOnce) {
    solveWithMarks({5, 5, 5, 5, 5});
    // Puts the sixth problem at its second attempt, worth 2: the sum becomes 25 + 2 = 27, the mean
    // 27 / 6 = 4.5 and the grade 5.
    score.recordWrong();
    // Cleared after the wrong answer, so that its write to the wrong counter is not counted below.
    view.clearLog();
    score.recordRight();

    // The first-try counter is written although it stays at 5, and the wrong counter is not
    // written at all.
    EXPECT_EQ(writtenControls(), (std::map<std::string_view, int>{{frame::kGrade, 1},
                                                                  {frame::kMeanMark, 1},
                                                                  {frame::kSolved, 1},
                                                                  {frame::kFirstTry, 1}}));
    EXPECT_EQ(shown(frame::kMeanMark), "4,5");
    EXPECT_EQ(shown(frame::kGrade), "5");
    EXPECT_EQ(shown(frame::kFirstTry), "5");
    EXPECT_EQ(shown(frame::kSolved), "6");
    EXPECT_EQ(score.markSum(), 27);
    EXPECT_EQ(shown(frame::kWrongAttempts), "1");
}

TEST_F(ScoreTest, ResetStartsTheRunAfresh) {
    // Leaves each figure away from its starting value: the marks add up to 20 over seven problems,
    // three are solved at the first try, and there are 14 wrong answers before the one below.
    solveWithMarks({5, 2, 0, 1, 5, 5, 2});
    score.recordWrong();
    score.reset();

    EXPECT_EQ(score.problemNumber(), 1);
    EXPECT_EQ(score.attemptsOnProblem(), 1);
    EXPECT_EQ(score.wrongAttempts(), 0);
    EXPECT_EQ(score.firstTrySolved(), 0);
    EXPECT_EQ(score.markSum(), 0);
    EXPECT_EQ(score.solvedProblems(), 0);
    EXPECT_EQ(score.meanMark(), 0.0f);
    EXPECT_EQ(score.grade(), 0);
    // The marks themselves must be wiped too, or a new run would still show those of the old one.
    for (int problem = 1; problem <= 7; ++problem) {
        EXPECT_EQ(score.mark(problem), 0) << "problem " << problem;
    }
}

// One run and what it must show. A mean that is a whole number is written without a decimal, so
// both captions are then the same.
struct RunCase {
    std::string name;
    std::vector<int> marks;
    float mean;
    std::string meanWithComma;
    std::string meanWithPoint;
    Int16 grade;
};

std::ostream& operator<<(std::ostream& out, const RunCase& run) {
    return out << run.name;
}

class RunTest : public ::testing::TestWithParam<RunCase> {};

// Builds long runs: repeated(5, 17, {2, 1, 1}) is 17 fives and the tail, 89 in 20 problems. times
// must not be negative, since it is cast to an unsigned size.
std::vector<int> repeated(int mark, int times, std::vector<int> tail = {}) {
    std::vector<int> marks(static_cast<std::size_t>(times), mark);
    marks.insert(marks.end(), tail.begin(), tail.end());
    return marks;
}

// Each run has at least six marks, as a shorter one would show 0. The mean is rounded to a tenth:
// 32 / 7 is 4.57 and becomes 4.6. The grade is a whole number in which 1.5, 2.5, 3.5 and 4.5 go
// up, while 0.5 goes down to 0.
INSTANTIATE_TEST_SUITE_P(
    MeanAndGrade, RunTest,
    ::testing::Values(
        RunCase{"SixFives", {5, 5, 5, 5, 5, 5}, 5.0f, "5", "5", 5},
        RunCase{"FiveFivesThenTwo_4_5_LiftedTo5", {5, 5, 5, 5, 5, 2}, 4.5f, "4,5", "4.5", 5},
        RunCase{"ThreeFivesThreeTwos_3_5_To4", {5, 5, 5, 2, 2, 2}, 3.5f, "3,5", "3.5", 4},
        RunCase{"FiveThenFiveTwos_2_5_LiftedTo3", {5, 2, 2, 2, 2, 2}, 2.5f, "2,5", "2.5", 3},
        RunCase{"SixFivesThenTwo_4_6", {5, 5, 5, 5, 5, 5, 2}, 4.6f, "4,6", "4.6", 5},
        RunCase{"TwoOneAndZeros_0_5_To0", {2, 1, 0, 0, 0, 0}, 0.5f, "0,5", "0.5", 0},
        RunCase{"FiveAndZeros_0_8", {5, 0, 0, 0, 0, 0}, 0.8f, "0,8", "0.8", 1},
        RunCase{"AllZeros", {0, 0, 0, 0, 0, 0}, 0.0f, "0", "0", 0},
        RunCase{"Mean_1_5_To2", {5, 2, 1, 1, 0, 0}, 1.5f, "1,5", "1.5", 2},
        // Half tenths go to the even tenth: 89/20, 2/8 and 6/8.
        RunCase{"Sum89Over20_4_45_To4_4", repeated(5, 17, {2, 1, 1}), 4.4f, "4,4", "4.4", 4},
        RunCase{"Sum2Over8_0_25_To0_2", repeated(0, 7, {2}), 0.2f, "0,2", "0.2", 0},
        RunCase{"Sum6Over8_0_75_To0_8", repeated(0, 5, {2, 2, 2}), 0.8f, "0,8", "0.8", 1}),
    [](const auto& info) { return info.param.name; });

TEST_P(RunTest, MeanMarkAndGradeAfterTheRun) {
    const RunCase& run = GetParam();
    for (const char* separator : {",", "."}) {
        // View and score are made anew for each separator, so that the second pass does not add to
        // the first.
        FakeDrillView view(drill::frameControls());
        DrillScore score(view, separator);
        int sum = 0;
        for (const int mark : run.marks) {
            // The same steps as solveAt(), which belongs to the ScoreTest fixture and cannot be
            // reached from here.
            for (int wrong = 1; wrong < attemptsFor(mark); ++wrong) {
                score.recordWrong();
            }
            score.recordRight();
            score.advance();
            sum += mark;
        }
        SCOPED_TRACE(std::string("separator \"") + separator + "\"");
        EXPECT_EQ(score.markSum(), sum);
        // Compared exactly: the stored mean must be the float nearest to the tenth, such as 4.6f,
        // and not merely close to it.
        EXPECT_EQ(score.meanMark(), run.mean);
        EXPECT_EQ(score.grade(), run.grade);
        EXPECT_EQ(view.getCaption(frame::kMeanMark),
                  std::string(separator) == "," ? run.meanWithComma : run.meanWithPoint);
        EXPECT_EQ(view.getCaption(frame::kGrade), std::to_string(run.grade));
        EXPECT_EQ(view.getText(frame::kSolved), std::to_string(run.marks.size()));
    }
}

struct GradeCase {
    std::string name;
    double mean;
    Int16 grade;
};

std::ostream& operator<<(std::ostream& out, const GradeCase& c) {
    return out << "mean " << c.mean;
}

class GradeTest : public ::testing::TestWithParam<GradeCase> {};

INSTANTIATE_TEST_SUITE_P(
    ByMean, GradeTest,
    ::testing::Values(GradeCase{"Zero", 0.0, 0}, GradeCase{"Half_0_5", 0.5, 0},
                      GradeCase{"Mean_0_6", 0.6, 1}, GradeCase{"Mean_1_4", 1.4, 1},
                      GradeCase{"Mean_1_5", 1.5, 2}, GradeCase{"Mean_2_4", 2.4, 2},
                      GradeCase{"Mean_2_5", 2.5, 3}, GradeCase{"Mean_3_4", 3.4, 3},
                      GradeCase{"Mean_3_5", 3.5, 4}, GradeCase{"Mean_4_4", 4.4, 4},
                      GradeCase{"Mean_4_5", 4.5, 5}, GradeCase{"Mean_4_9", 4.9, 5},
                      GradeCase{"Five", 5.0, 5}),
    [](const auto& info) { return info.param.name; });

TEST_P(GradeTest, GradeForMean) {
    // As the score stores a mean: in single precision.
    const float mean = static_cast<float>(GetParam().mean);
    EXPECT_EQ(DrillScore::gradeForMean(mean), GetParam().grade) << "mean " << mean;
}

TEST_F(ScoreTest, PastProblem500TheMeanCoversEverySolvedProblem) {
    // 500 problems at 5, then 100 at 0: 2500 over 600 is 4.17.
    for (int problem = 1; problem <= 600; ++problem) {
        // The zeros start just where the table of marks ends, so a mean taken from the table alone
        // would be 5 and not 4.2.
        solveAt(problem <= 500 ? 1 : 10);
    }
    EXPECT_EQ(score.problemNumber(), 601);
    EXPECT_EQ(score.solvedProblems(), 600);
    EXPECT_EQ(score.markSum(), 2500);
    EXPECT_EQ(score.meanMark(), 4.2f);
    EXPECT_EQ(score.grade(), 4);
    EXPECT_EQ(shown(frame::kMeanMark), "4,2");
    EXPECT_EQ(shown(frame::kSolved), "600");
    EXPECT_EQ(score.mark(500), 5);
    // The table ends at 500: later problems have no entry of their own.
    EXPECT_EQ(score.mark(501), 0);
    EXPECT_EQ(score.mark(600), 0);
}

TEST_F(ScoreTest, TheWrongCounterAndTheAttemptsStopAt32767) {
    // More wrong answers than 32767, the largest value of a signed 16-bit number, so a counter
    // that wrapped round would turn negative.
    for (int wrong = 0; wrong < 40000; ++wrong) {
        score.recordWrong();
    }
    EXPECT_EQ(score.wrongAttempts(), 32767);
    EXPECT_EQ(score.attemptsOnProblem(), 32767);
    EXPECT_EQ(shown(frame::kWrongAttempts), "32767");

    // A right answer at the capped count still works: 5 / 32767 rounds to 0 and the attempts
    // restart at 1, while the total of wrong answers stays at its limit.
    score.recordRight();
    EXPECT_EQ(score.mark(1), 0);
    EXPECT_EQ(score.attemptsOnProblem(), 1);
    EXPECT_EQ(score.wrongAttempts(), 32767);
}

TEST_F(ScoreTest, CountersOfSolvedProblemsStopAt32767AndTheMeanStaysRight) {
    // 32767 problems at 5 and as many at 1 again: the mean is 3 over all of them,
    // though the problem number stops at 32767.
    for (int problem = 0; problem < 32767; ++problem) {
        solveAt(1);
        // Keeps the log from growing over the tens of thousands of problems played here.
        view.clearLog();
    }
    EXPECT_EQ(score.problemNumber(), 32767);
    EXPECT_EQ(score.firstTrySolved(), 32767);
    for (int problem = 0; problem < 32767; ++problem) {
        // Four attempts earn 1 and add three wrong answers each, 98301 in all, so the wrong
        // counter reaches its limit as well.
        solveAt(4);
        view.clearLog();
    }
    // The 65535th problem: the sum is 196607, and 196607 / 65535 is 3.00002, which still rounds to
    // 3.
    solveAt(1);
    EXPECT_EQ(score.problemNumber(), 32767);
    EXPECT_EQ(score.firstTrySolved(), 32767);
    EXPECT_EQ(score.wrongAttempts(), 32767);
    EXPECT_EQ(score.solvedProblems(), 65535);
    EXPECT_EQ(score.markSum(), 32767 * 6 + 5);
    EXPECT_EQ(score.meanMark(), 3.0f);
    EXPECT_EQ(score.grade(), 3);
    // The control stops at 32767 although solvedProblems() has counted on to 65535, the number the
    // mean is divided by.
    EXPECT_EQ(shown(frame::kSolved), "32767");
    EXPECT_EQ(shown(frame::kFirstTry), "32767");
    EXPECT_EQ(shown(frame::kMeanMark), "3");
}

}  // namespace
