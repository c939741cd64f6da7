// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>

#include "shell/clocks.h"
#include "shell/drill_problem.h"
#include "shell/drill_score.h"
#include "shell/drill_view.h"
#include "shell/random_source.h"

namespace drill {

inline constexpr std::string_view kRightVerdict = "Правильно!";
inline constexpr std::string_view kWrongVerdict = "Неправильно!";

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
    // Describes the new problem to the answer fields, then puts the focus into
    // the first of them.
    void presentProblem();
    // Tells the answer fields the problem's equation in words, and the first
    // field the verdict in its stead when one is given.
    void describeAnswerFields(std::string_view verdict);
    void setFieldsEnabled(bool enabled);
    void emptyFields();
    bool isAnswerField(std::string_view field) const;

    DrillView& view_;
    DrillProblem& drill_;
    DrillScore& score_;
    ProblemClock& problemClock_;
    TotalClock& totalClock_;
    RandomSource& random_;
    CycleState state_ = CycleState::Idle;
    // Whether the first field carries a wrong verdict after its name that the
    // pupil has not yet moved on from by typing into another field.
    bool verdictNoted_ = false;
};

}  // namespace drill
