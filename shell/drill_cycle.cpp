// SPDX-License-Identifier: MIT
#include "shell/drill_cycle.h"

#include <algorithm>
#include <span>
#include <string>

#include "shell/control_names.h"
#include "shell/spoken_equation.h"

namespace drill {

DrillCycle::DrillCycle(DrillView& view, DrillProblem& drill, DrillScore& score,
                       ProblemClock& problemClock, TotalClock& totalClock, RandomSource& random)
    : view_(view),
      drill_(drill),
      score_(score),
      problemClock_(problemClock),
      totalClock_(totalClock),
      random_(random) {}

void DrillCycle::load(std::uint32_t secondsSinceMidnight) {
    random_.seed(secondsSinceMidnight);
    score_.reset();
    drill_.onLoad();
    view_.setVisible(frame::kCheck, false);
    setFieldsEnabled(false);
    problemClock_.reset();
    problemClock_.stop();
    state_ = CycleState::Idle;
    verdictNoted_ = false;
}

void DrillCycle::click(std::string_view button) {
    // A button click is honoured only in the state that shows the button, so a
    // stray or repeated click can never run a handler twice.
    if (button == frame::kStart) {
        if (state_ == CycleState::Idle) {
            start();
        }
    } else if (button == frame::kCheck) {
        if (state_ == CycleState::Checkable) {
            check();
        }
    } else if (button == frame::kNext) {
        if (state_ == CycleState::Solved) {
            next();
        }
    } else {
        drill_.onClick(button);
    }
}

void DrillCycle::textChanged(std::string_view field) {
    if (!isAnswerField(field)) {
        return;
    }
    // Typing into another field, the pupil has moved on from a wrong verdict:
    // the first field takes the equation back after its name, where a braille
    // line shows it when the pupil comes back. Its name changes only while the
    // focus is elsewhere, in the field being typed into, so no reader says it.
    if (verdictNoted_ && field != drill_.firstAnswerField()) {
        describeAnswerFields({});
    }
    if (state_ != CycleState::Answering) {
        return;
    }
    if (drill_.answerReady(field)) {
        state_ = CycleState::Checkable;
        view_.setVisible(frame::kCheck, true);
    }
}

void DrillCycle::tick() {
    if (state_ == CycleState::Answering || state_ == CycleState::Checkable) {
        problemClock_.tick();
    }
}

void DrillCycle::start() {
    // The fields are enabled before the focus goes into one of them.
    setFieldsEnabled(true);
    emptyFields();
    // The state changes only once the fields are empty: the change events that
    // emptying may raise come while Idle and are passed over, so nothing the
    // program writes can bring up Check.
    state_ = CycleState::Answering;
    problemClock_.start();
    drill_.newProblem();
    presentProblem();
    drill_.onStart();
    // Start is hidden only once the focus has left it: a hidden button hands
    // the focus on to the next control, which a screen reader would speak.
    view_.setVisible(frame::kStart, false);
}

void DrillCycle::check() {
    const bool right = drill_.checkAnswer() == Verdict::Right;
    // A screen reader speaks the name of the control that takes the focus and
    // shows it on the braille line, so each verdict goes after that name
    // before the focus moves, and the focus moves before Check is hidden so
    // that it goes nowhere else on the way.
    if (right) {
        state_ = CycleState::Solved;
        view_.setCaption(frame::kVerdict, kRightVerdict);
        view_.announce(frame::kVerdict);
        view_.setVisible(frame::kNext, true);
        view_.setNameNote(frame::kNext, kRightVerdict);
        view_.setFocus(frame::kNext);
        setFieldsEnabled(false);
        // The answer fields drop a wrong verdict they may still carry.
        describeAnswerFields({});
        score_.recordRight();
        problemClock_.stop();
        drill_.onRight();
    } else {
        score_.recordWrong();
        view_.setCaption(frame::kVerdict, kWrongVerdict);
        view_.announce(frame::kVerdict);
        view_.setVisible(frame::kNext, false);
        drill_.onWrong();
        describeAnswerFields(kWrongVerdict);
        view_.setFocus(drill_.firstAnswerField());
        // Still Checkable while the fields are emptied, so their change events
        // are passed over and cannot leave a state that says Check is shown
        // once it has been hidden below; and the verdict is noted only once
        // they are empty, so that the emptying does not take it away.
        emptyFields();
        verdictNoted_ = true;
    }
    view_.setVisible(frame::kCheck, false);
    if (!right) {
        state_ = CycleState::Answering;
    }
}

void DrillCycle::next() {
    setFieldsEnabled(true);
    view_.setCaption(frame::kVerdict, "");
    drill_.onNext();
    score_.advance();
    totalClock_.add(problemClock_);
    problemClock_.reset();
    problemClock_.start();
    drill_.newProblem();
    presentProblem();
    // Solved until the fields are empty, for the reason given in start(), and
    // emptied only once the focus is in the first of them (see emptyFields).
    emptyFields();
    state_ = CycleState::Answering;
    // Next had the focus; it is hidden, and its verdict taken away, once the
    // focus has left it, for the reason given in start().
    view_.setVisible(frame::kNext, false);
    view_.setVisible(frame::kCheck, false);
    view_.setNameNote(frame::kNext, "");
}

void DrillCycle::presentProblem() {
    describeAnswerFields({});
    view_.setFocus(drill_.firstAnswerField());
}

void DrillCycle::describeAnswerFields(std::string_view verdict) {
    verdictNoted_ = false;
    // The field the focus goes to carries what is new after its name, where a
    // braille line shows it (the line of a text box is its name, its text and
    // the caret): the equation at a new problem, the verdict alone after a
    // wrong answer, so that the line is short enough to show the verdict with
    // the caret. Every other field, and the first after a wrong answer, has
    // the equation as its description, which readers say after the name and
    // Orca 48 shows after the caret, so that any of them tells it when a
    // reader comes to it.
    const std::span<const std::string_view> labels = drill_.equationLabels();
    const std::string words = labels.empty() ? std::string() : spokenEquation(view_, labels);
    const std::string_view first = drill_.firstAnswerField();
    for (const std::string_view field : drill_.answerFields()) {
        if (field != first) {
            view_.setNameNote(field, "");
            view_.setDescription(field, words);
        } else if (verdict.empty()) {
            view_.setNameNote(field, words);
            view_.setDescription(field, "");
        } else {
            view_.setNameNote(field, verdict);
            view_.setDescription(field, words);
        }
    }
}

void DrillCycle::setFieldsEnabled(bool enabled) {
    for (const std::string_view field : drill_.answerFields()) {
        view_.setEnabled(field, enabled);
    }
}

void DrillCycle::emptyFields() {
    // After a wrong answer and at Next the fields are emptied only once the
    // focus has moved into the first of them: Orca 43 says nothing of a focus
    // arriving in a field whose text has just changed (DESIGN.md, "Why
    // everything spoken travels with the focus"). The order among the fields
    // is of no account: the window repaints only after the handler, and the
    // change events that the emptying raises are passed over (see start()).
    for (const std::string_view field : drill_.answerFields()) {
        view_.setText(field, "");
    }
}

bool DrillCycle::isAnswerField(std::string_view field) const {
    const auto fields = drill_.answerFields();
    return std::find(fields.begin(), fields.end(), field) != fields.end();
}

}  // namespace drill
