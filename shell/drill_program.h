// SPDX-License-Identifier: MIT
#pragma once

#include <concepts>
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

// Everything one window owns for its whole life besides its random source: the
// score, the two clocks, the drill and the cycle that joins them. The random
// source is the caller's, so that a test can script the draws; anything given
// after it goes to the drill's constructor, after its parts.
template <std::derived_from<DrillProblem> Drill>
class DrillProgram {
public:
    // clang-format 14 (Debian 12) and 19 (Debian 13) set a requires clause
    // out differently, and the style check runs with both.
    // clang-format off
    template <class... DrillArgs>
        requires std::constructible_from<Drill, const DrillParts&, DrillArgs...>
    DrillProgram(DrillView& view, const WindowDesign& design, std::string decimalSeparator,
                 RandomSource& random, DrillArgs&&... drillArgs)
        : score_(view, std::move(decimalSeparator)),
          problemClock_(view, design.problemClock, design.problemClockWrapsAtHour),
          totalClock_(view, design.totalClock),
          drill_(DrillParts{view, score_, random}, std::forward<DrillArgs>(drillArgs)...),
          cycle_(view, drill_, score_, problemClock_, totalClock_, random) {}
    // clang-format on

    DrillProgram(const DrillProgram&) = delete;
    DrillProgram& operator=(const DrillProgram&) = delete;

    DrillCycle& cycle() { return cycle_; }
    const DrillCycle& cycle() const { return cycle_; }
    Drill& drill() { return drill_; }
    const Drill& drill() const { return drill_; }
    // The score is the cycle's to change.
    const DrillScore& score() const { return score_; }
    const ProblemClock& problemClock() const { return problemClock_; }
    const TotalClock& totalClock() const { return totalClock_; }

private:
    DrillScore score_;
    ProblemClock problemClock_;
    TotalClock totalClock_;
    Drill drill_;
    DrillCycle cycle_;
};

}  // namespace drill
