// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "shell/drill_view.h"
#include "shell/types.h"

namespace drill {

// The four labels of a clock, which have other names in each program.
struct ClockLabels {
    std::string_view minutes;
    std::string_view minutesUnit;
    std::string_view seconds;
    std::string_view secondsUnit;
};

// Minutes and seconds of the current problem, counted in ticks of Timer1.
class ProblemClock {
public:
    ProblemClock(DrillView& view, ClockLabels labels, bool wrapsAtHour);

    void reset();
    void start();
    void stop();
    void tick();

    Int16 minutes() const { return minutes_; }
    Int16 seconds() const { return seconds_; }

private:
    DrillView& view_;
    ClockLabels labels_;
    bool wrapsAtHour_;
    Int16 minutes_ = 0;
    Int16 seconds_ = 0;
};

// The summed time of the finished problems.
class TotalClock {
public:
    TotalClock(DrillView& view, ClockLabels labels);

    void add(const ProblemClock& problem);

    Int16 minutes() const { return minutes_; }
    Int16 seconds() const { return seconds_; }

private:
    DrillView& view_;
    ClockLabels labels_;
    Int16 minutes_ = 0;
    Int16 seconds_ = 0;
};

}  // namespace drill
