// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>

#include "shell/clocks.h"
#include "shell/drill_problem.h"
#include "shell/drill_score.h"
#include "shell/drill_view.h"
#include "shell/random_source.h"
#include "shell/reader_wording.h"

namespace drill {

enum class CycleState { Idle, Answering, Checkable, Solved };

// The Start / Check / Next controller of one window.
class DrillCycle {
public:
    DrillCycle(DrillView& view, DrillProblem& drill, DrillScore& score, ProblemClock& problemClock,
               TotalClock& totalClock, RandomSource& random);

    // The window's load, once, before it is first shown.
    void load(std::uint32_t secondsSinceMidnight);
    // A click on any button; the cycle's own are Start, Check and Next, the rest
    // go to the drill.
    void click(std::string_view button);
    // After every change of a text box's text, also one the program made.
    void textChanged(std::string_view field);
    void tick();

    CycleState state() const { return state_; }

private:
    void start();
    void check();
    void next();
    // Tells a reader of the new problem, then puts the focus into the first
    // answer field.
    void presentProblem();
    void setFieldsEnabled(bool enabled);
    void emptyFields();
    bool isAnswerField(std::string_view field) const;

    DrillView& view_;
    DrillProblem& drill_;
    DrillScore& score_;
    ProblemClock& problemClock_;
    TotalClock& totalClock_;
    RandomSource& random_;
    ReaderWording wording_;
    CycleState state_ = CycleState::Idle;
    // While the cycle empties the fields, whose change events are then no
    // typing of the pupil's.
    bool emptying_ = false;
};

}  // namespace drill
