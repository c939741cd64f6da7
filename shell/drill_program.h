#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "shell/clocks.h"
#include "shell/control_spec.h"
#include "shell/drill_cycle.h"
#include "shell/drill_score.h"
#include "shell/drill_view.h"
#include "shell/random_source.h"

namespace drill {

// Everything one window owns for its whole life: the random source, the score,
// the two clocks, the drill and the cycle that joins them. A Drill is made from
// (DrillView&, const DrillScore&, RandomSource&).
template <class Drill>
class DrillProgram {
public:
    DrillProgram(DrillView& view, const WindowDesign& design, std::string decimalSeparator)
        : score_(view, std::move(decimalSeparator)),
          problemClock_(view, design.problemClock, design.problemClockWrapsAtHour),
          totalClock_(view, design.totalClock),
          drill_(view, score_, random_),
          cycle_(view, drill_, score_, problemClock_, totalClock_, random_) {}

    DrillProgram(const DrillProgram&) = delete;
    DrillProgram& operator=(const DrillProgram&) = delete;

    DrillCycle& cycle() { return cycle_; }
    Drill& drill() { return drill_; }
    const DrillScore& score() const { return score_; }
    const ProblemClock& problemClock() const { return problemClock_; }
    const TotalClock& totalClock() const { return totalClock_; }

private:
    TwisterRandomSource random_;
    DrillScore score_;
    ProblemClock problemClock_;
    TotalClock totalClock_;
    Drill drill_;
    DrillCycle cycle_;
};

}  // namespace drill
