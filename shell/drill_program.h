// SPDX-License-Identifier: MIT
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <utility>

#include "shell/clocks.h"
#include "shell/control_spec.h"
#include "shell/drill_cycle.h"
#include "shell/drill_problem.h"
#include "shell/drill_score.h"
#include "shell/drill_view.h"
#include "shell/random_source.h"

namespace drill {

// What a program's drill is: the DrillProblem the cycle calls, made from the
// window's view, read access to the score and the program's random source, all
// three of which outlive it.
template <class D>
concept ProgramDrill = std::derived_from<D, DrillProblem> &&
    std::constructible_from<D, DrillView&, const DrillScore&, RandomSource&>;

// Everything one window owns for its whole life: the random source, the score,
// the two clocks, the drill and the cycle that joins them. The random source is
// the program's own unless a test puts scripted draws in its place; its
// constructor takes the arguments given after the decimal separator.
template <ProgramDrill Drill, std::derived_from<RandomSource> Random = TwisterRandomSource>
class DrillProgram {
public:
    template <class... RandomArgs>
    DrillProgram(DrillView& view, const WindowDesign& design, std::string decimalSeparator,
                 RandomArgs&&... randomArgs)
        : random_(std::forward<RandomArgs>(randomArgs)...),
          score_(view, std::move(decimalSeparator)),
          problemClock_(view, design.problemClock, design.problemClockWrapsAtHour),
          totalClock_(view, design.totalClock),
          drill_(view, score_, random_),
          cycle_(view, drill_, score_, problemClock_, totalClock_, random_) {}

    DrillProgram(const DrillProgram&) = delete;
    DrillProgram& operator=(const DrillProgram&) = delete;

    DrillCycle& cycle() { return cycle_; }
    const DrillCycle& cycle() const { return cycle_; }
    Drill& drill() { return drill_; }
    const Drill& drill() const { return drill_; }
    Random& random() { return random_; }
    // The score is the cycle's to change.
    const DrillScore& score() const { return score_; }
    const ProblemClock& problemClock() const { return problemClock_; }
    const TotalClock& totalClock() const { return totalClock_; }

private:
    Random random_;
    DrillScore score_;
    ProblemClock problemClock_;
    TotalClock totalClock_;
    Drill drill_;
    DrillCycle cycle_;
};

}  // namespace drill
