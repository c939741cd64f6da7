// SPDX-License-Identifier: MIT
#include "shell/clocks.h"
#include <string>

#include "shell/number_text.h"

namespace drill {
namespace {

constexpr Int16 kSecondsPerMinute = 60;
constexpr Int16 kMinutesPerHour = 60;

}  // namespace

ProblemClock::ProblemClock(DrillView& view, ClockLabels labels, bool wrapsAtHour)
    : view_(view), labels_(labels), wrapsAtHour_(wrapsAtHour) {}

void ProblemClock::reset() {
    seconds_ = 0;
    minutes_ = 0;
    view_.setVisible(labels_.minutes, false);
    view_.setVisible(labels_.minutesUnit, false);
    view_.setCaption(labels_.seconds, twoDigitText(seconds_));
}

void ProblemClock::start() {
    view_.setTimerEnabled(true);
}

void ProblemClock::stop() {
    view_.setTimerEnabled(false);
}

void ProblemClock::tick() {
    ++seconds_;
    if (seconds_ >= kSecondsPerMinute) {
        seconds_ = 0;
        if (minutes_ == 0) {
            view_.setVisible(labels_.minutes, true);
            view_.setVisible(labels_.minutesUnit, true);
        }
        minutes_ = saturatingIncrement(minutes_);
        if (wrapsAtHour_ && minutes_ >= kMinutesPerHour) {
            minutes_ = 0;
            view_.setVisible(labels_.minutes, false);
            view_.setVisible(labels_.minutesUnit, false);
        }
        view_.setCaption(labels_.minutes, decimalText(minutes_));
    }
    view_.setCaption(labels_.seconds, twoDigitText(seconds_));
}

TotalClock::TotalClock(DrillView& view, ClockLabels labels) : view_(view), labels_(labels) {}

void TotalClock::add(const ProblemClock& problem) {
    const int seconds = seconds_ + problem.seconds();
    minutes_ = saturatingAdd(minutes_, problem.minutes() + seconds / kSecondsPerMinute);
    seconds_ = static_cast<Int16>(seconds % kSecondsPerMinute);
    view_.setCaption(labels_.seconds, twoDigitText(seconds_));
    view_.setCaption(labels_.minutes, decimalText(minutes_));
}

}  // namespace drill
