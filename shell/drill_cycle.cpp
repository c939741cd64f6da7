// SPDX-License-Identifier: MIT
#include "shell/drill_cycle.h"

#include <algorithm>
#include <span>
#include <string>

#include "shell/control_names.h"

namespace drill {

DrillCycle::DrillCycle(DrillView& view, DrillProblem& drill, DrillScore& score,
                       ProblemClock& problemClock, TotalClock& totalClock, RandomSource& random)
    : view_(view),
      drill_(drill),
      score_(score),
      problemClock_(problemClock),
      totalClock_(totalClock),
      random_(random),
      wording_(view, drill) {}

void DrillCycle::load(std::uint32_t secondsSinceMidnight) {
    random_.seed(secondsSinceMidnight);
    score_.reset();
    drill_.onLoad();
    view_.setVisible(frame::kCheck, false);
    setFieldsEnabled(false);
    problemClock_.reset();
    problemClock_.stop();
    state_ = CycleState::Idle;
    wording_.load();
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
        wording_.answerWayChanged();
    }
}

void DrillCycle::textChanged(std::string_view field) {
    if (!isAnswerField(field)) {
        return;
    }
    if (!emptying_) {
        wording_.typed(field);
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
    // shows it on the braille line, so a reader is told of each verdict before
    // the focus moves, and the focus moves before Check is hidden so that it
    // goes nowhere else on the way.
    if (right) {
        state_ = CycleState::Solved;
        view_.setCaption(frame::kVerdict, kRightVerdict);
        view_.announce(frame::kVerdict);
        view_.setVisible(frame::kNext, true);
        wording_.rightAnswer();
        view_.setFocus(frame::kNext);
        setFieldsEnabled(false);
        // The fields are told anew only once the focus has left them.
        wording_.answerFieldsLeft();
        score_.recordRight();
        problemClock_.stop();
        drill_.onRight();
    } else {
        score_.recordWrong();
        view_.setCaption(frame::kVerdict, kWrongVerdict);
        view_.announce(frame::kVerdict);
        view_.setVisible(frame::kNext, false);
        drill_.onWrong();
        wording_.wrongAnswer();
        view_.setFocus(drill_.firstAnswerField());
        // Still Checkable while the fields are emptied, so their change events
        // are passed over and cannot leave a state that says Check is shown
        // once it has been hidden below.
        emptyFields();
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
    wording_.nextLeft();
}

void DrillCycle::presentProblem() {
    wording_.problemShown();
    view_.setFocus(drill_.firstAnswerField());
}

void DrillCycle::setFieldsEnabled(bool enabled) {
    for (const std::string_view field : drill_.answerFields()) {
        view_.setEnabled(field, enabled);
    }
}

void DrillCycle::emptyFields() {
    // After a wrong answer and at Next the fields are emptied only once the
    // focus has moved into the first of them: a reader may say nothing of a
    // focus arriving in a field whose text has just changed
    // (docs/accessibility.md). The order among the fields is of no account:
    // the window repaints only after the handler, and the change events that
    // the emptying raises are passed over (see start()), nor are they the
    // pupil's typing, which a wrong verdict gives way to.
    emptying_ = true;
    for (const std::string_view field : drill_.answerFields()) {
        view_.setText(field, "");
    }
    emptying_ = false;
}

bool DrillCycle::isAnswerField(std::string_view field) const {
    const auto fields = drill_.answerFields();
    return std::find(fields.begin(), fields.end(), field) != fields.end();
}

}  // namespace drill
