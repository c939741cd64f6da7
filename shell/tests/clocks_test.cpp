// SPDX-License-Identifier: MIT
#include "shell/clocks.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "shell/control_names.h"
#include "shell/testing/fake_drill_view.h"
#include "shell/window_frame.h"

namespace {

using drill::ClockLabels;
using drill::ProblemClock;
using drill::TotalClock;
using drill::testing::FakeDrillView;

// Termspot's clock labels, as the shared frame names them.
namespace frame = drill::frame;
constexpr ClockLabels kProblemLabels{frame::kProblemMinutes, frame::kProblemMinutesUnit,
                                     frame::kProblemSeconds, frame::kProblemSecondsUnit};
constexpr ClockLabels kTotalLabels{frame::kTotalMinutes, frame::kTotalMinutesUnit,
                                   frame::kTotalSeconds, frame::kTotalSecondsUnit};

class ClockTest : public ::testing::Test {
protected:
    FakeDrillView view{drill::frameControls()};

    // Ticks a clock on, keeping the view's log short over long runs.
    void ticks(ProblemClock& clock, long count) {
        for (long i = 0; i < count; ++i) {
            clock.tick();
            if (i % 4096 == 0) {
                view.clearLog();
            }
        }
    }
    void expectProblemClock(std::string_view minutes, bool minutesShown, std::string_view seconds) {
        EXPECT_EQ(view.isVisible(kProblemLabels.minutes), minutesShown);
        EXPECT_EQ(view.isVisible(kProblemLabels.minutesUnit), minutesShown);
        if (minutesShown) {
            EXPECT_EQ(view.getCaption(kProblemLabels.minutes), minutes);
        }
        EXPECT_EQ(view.getCaption(kProblemLabels.seconds), seconds);
        EXPECT_TRUE(view.isVisible(kProblemLabels.seconds));
        EXPECT_TRUE(view.isVisible(kProblemLabels.secondsUnit));
    }
    void expectTotal(std::string_view minutes, std::string_view seconds) {
        EXPECT_EQ(view.getCaption(kTotalLabels.minutes), minutes);
        EXPECT_EQ(view.getCaption(kTotalLabels.seconds), seconds);
    }
};

TEST_F(ClockTest, ResetHidesTheMinutesAndShowsDoubleZero) {
    ProblemClock clock(view, kProblemLabels, true);
    ticks(clock, 75);
    clock.reset();
    EXPECT_EQ(clock.minutes(), 0);
    EXPECT_EQ(clock.seconds(), 0);
    expectProblemClock("", false, "00");
    EXPECT_EQ(view.getCaption(kProblemLabels.minutesUnit), "мин");
}

TEST_F(ClockTest, StartAndStopSwitchTheTimer) {
    ProblemClock clock(view, kProblemLabels, true);
    clock.start();
    EXPECT_TRUE(view.timerEnabled());
    clock.stop();
    EXPECT_FALSE(view.timerEnabled());
}

TEST_F(ClockTest, SecondsShowTwoDigits) {
    ProblemClock clock(view, kProblemLabels, true);
    clock.reset();
    ticks(clock, 5);
    expectProblemClock("", false, "05");
    ticks(clock, 54);
    expectProblemClock("", false, "59");
}

TEST_F(ClockTest, TheTickAfter59SecondsShowsTheFirstMinute) {
    ProblemClock clock(view, kProblemLabels, true);
    clock.reset();
    ticks(clock, 59);
    view.clearLog();
    clock.tick();
    expectProblemClock("1", true, "00");
    EXPECT_EQ(clock.minutes(), 1);
    EXPECT_EQ(clock.seconds(), 0);

    ticks(clock, 127);
    expectProblemClock("3", true, "07");
}

struct HourCase {
    std::string name;
    bool wrapsAtHour;
    std::string minutesAtTheHour;
    bool minutesShownAtTheHour;
};

std::ostream& operator<<(std::ostream& out, const HourCase& c) {
    return out << c.name;
}

class HourTest : public ClockTest, public ::testing::WithParamInterface<HourCase> {};

INSTANTIATE_TEST_SUITE_P(Programs, HourTest,
                         ::testing::Values(HourCase{"TermspotAndRootsnapWrap", true, "0", false},
                                           HourCase{"RootworkShows60", false, "60", true}),
                         [](const auto& info) { return info.param.name; });

TEST_P(HourTest, TheTickAfter59Minutes59Seconds) {
    ProblemClock clock(view, kProblemLabels, GetParam().wrapsAtHour);
    clock.reset();
    ticks(clock, 3599);
    expectProblemClock("59", true, "59");
    clock.tick();
    expectProblemClock(GetParam().minutesAtTheHour, GetParam().minutesShownAtTheHour, "00");
    EXPECT_EQ(std::to_string(clock.minutes()), GetParam().minutesAtTheHour);

    // The next full minute shows the minutes again.
    ticks(clock, 60);
    expectProblemClock(GetParam().wrapsAtHour ? "1" : "61", true, "00");
}

TEST_F(ClockTest, ANonWrappingClockStopsAt32767Minutes) {
    ProblemClock clock(view, kProblemLabels, false);
    clock.reset();
    ticks(clock, 32767L * 60 + 59);
    EXPECT_EQ(clock.minutes(), 32767);
    EXPECT_EQ(clock.seconds(), 59);
    ticks(clock, 121);
    EXPECT_EQ(clock.minutes(), 32767);
    EXPECT_EQ(clock.seconds(), 0);
    expectProblemClock("32767", true, "00");

    // The total stops there too, however much is added.
    TotalClock total(view, kTotalLabels);
    total.add(clock);
    total.add(clock);
    EXPECT_EQ(total.minutes(), 32767);
    expectTotal("32767", "00");
}

struct TotalCase {
    std::string name;
    std::vector<int> problemSeconds;
    std::string minutes;
    std::string seconds;
};

std::ostream& operator<<(std::ostream& out, const TotalCase& c) {
    out << "problems of";
    for (const int seconds : c.problemSeconds) {
        out << ' ' << seconds << " s";
    }
    return out;
}

class TotalTest : public ClockTest, public ::testing::WithParamInterface<TotalCase> {};

INSTANTIATE_TEST_SUITE_P(
    Sums, TotalTest,
    ::testing::Values(TotalCase{"Nothing", {0}, "0", "00"},
                      TotalCase{"Seconds59Plus2", {59, 2}, "1", "01"},
                      TotalCase{"ThreeMinutes45PlusOneMinute30", {225, 90}, "5", "15"},
                      TotalCase{"WholeMinutes", {60, 120}, "3", "00"},
                      TotalCase{"ManyShortProblems", {9, 9, 9, 9, 9, 9, 9}, "1", "03"},
                      // Termspot's and Rootsnap's problem clock has gone back to 0
                      // minutes by then: only the time past the hour is added.
                      TotalCase{"AnHourAndAHalfAddsHalfAnHour", {5400}, "30", "00"}),
    [](const auto& info) { return info.param.name; });

TEST_P(TotalTest, TheTotalAfterEachNext) {
    ProblemClock clock(view, kProblemLabels, true);
    TotalClock total(view, kTotalLabels);
    for (const int seconds : GetParam().problemSeconds) {
        clock.reset();
        ticks(clock, seconds);
        total.add(clock);
    }
    expectTotal(GetParam().minutes, GetParam().seconds);
    EXPECT_LT(total.seconds(), 60);
}

TEST_F(ClockTest, AddingLeavesTheProblemClockAlone) {
    ProblemClock clock(view, kProblemLabels, true);
    TotalClock total(view, kTotalLabels);
    clock.reset();
    ticks(clock, 61);
    total.add(clock);
    EXPECT_EQ(clock.minutes(), 1);
    EXPECT_EQ(clock.seconds(), 1);
    expectProblemClock("1", true, "01");
}

}  // namespace
