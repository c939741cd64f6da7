// SPDX-License-Identifier: MIT
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "shell/clocks.h"
#include "shell/control_names.h"
#include "shell/control_spec.h"
#include "shell/drill_cycle.h"
#include "shell/drill_program.h"
#include "shell/drill_score.h"
#include "shell/random_source.h"
#include "shell/testing/state_drill_view.h"
#include "shell/window_frame.h"

namespace drill::testing {

// One program as its window runs it, on a fake of that window: the real cycle,
// score, clocks and drill of a DrillProgram, every change of a text box's text
// delivered to the cycle as the real window delivers it. The view is the
// state-only one unless a test asks for the one with a log; the random source
// is the program's own unless a test hands in one of its own, which must
// outlive the program, and anything after it goes to the drill's constructor.
// Nothing is loaded yet: load() runs the window's load.
template <class Drill, std::derived_from<StateDrillView> View = StateDrillView>
class ProgramOnFakeView {
public:
    explicit ProgramOnFakeView(const WindowDesign& design)
        : ProgramOnFakeView(design, ownRandom_) {}
    template <class... DrillArgs>
    ProgramOnFakeView(const WindowDesign& design, RandomSource& random, DrillArgs&&... drillArgs)
        : view_(windowControls(design)),
          program_(view_, design, ",", random, std::forward<DrillArgs>(drillArgs)...) {
        view_.onTextChanged = [this](std::string_view field) {
            program_.cycle().textChanged(field);
        };
    }

    ProgramOnFakeView(const ProgramOnFakeView&) = delete;
    ProgramOnFakeView& operator=(const ProgramOnFakeView&) = delete;

    View& view() { return view_; }
    const View& view() const { return view_; }
    Drill& drill() { return program_.drill(); }
    const Drill& drill() const { return program_.drill(); }
    DrillCycle& cycle() { return program_.cycle(); }
    const DrillScore& score() const { return program_.score(); }
    const ProblemClock& problemClock() const { return program_.problemClock(); }
    const TotalClock& totalClock() const { return program_.totalClock(); }

    // The window's load, with the seconds since midnight that seed the draws.
    void load(std::uint32_t seed) { program_.cycle().load(seed); }
    void click(std::string_view button) { program_.cycle().click(button); }
    void tick() { program_.cycle().tick(); }
    // The pupil's typing; false for a box hidden or disabled.
    bool type(std::string_view field, std::string_view text) { return view_.type(field, text); }
    bool checkShown() const { return view_.isVisible(frame::kCheck); }
    std::string verdict() const { return view_.getCaption(frame::kVerdict); }

private:
    // Made before the program, which may be handed it.
    TwisterRandomSource ownRandom_;
    View view_;
    DrillProgram<Drill> program_;
};

}  // namespace drill::testing
