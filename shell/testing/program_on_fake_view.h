// SPDX-License-Identifier: MIT
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "shell/clocks.h"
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
// is the program's own unless a test scripts the draws (the arguments after
// the design make it). Nothing is loaded yet: load() runs the window's load.
template <ProgramDrill Drill, std::derived_from<StateDrillView> View = StateDrillView,
          std::derived_from<RandomSource> Random = TwisterRandomSource>
class ProgramOnFakeView {
public:
    template <class... RandomArgs>
    explicit ProgramOnFakeView(const WindowDesign& design, RandomArgs&&... randomArgs)
        : view_(windowControls(design)),
          program_(view_, design, ",", std::forward<RandomArgs>(randomArgs)...) {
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
    Random& random() { return program_.random(); }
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
    bool checkShown() const { return view_.isVisible(controls::kCheck); }
    std::string verdict() const { return view_.getCaption(controls::kVerdict); }

private:
    View view_;
    DrillProgram<Drill, Random> program_;
};

}  // namespace drill::testing
