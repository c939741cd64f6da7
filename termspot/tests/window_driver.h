// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include "shell/control_names.h"
#include "shell/qt/qt_text.h"
#include "shell/qt/testing/design_values.h"
#include "shell/qt/testing/pupil.h"
#include "termspot/coefficient_drill.h"
#include "termspot/termspot_controls.h"
#include "termspot/termspot_window.h"
#include "termspot/tests/termspot_answer_key.h"

namespace termspot::testing {

using drillqt::toQString;

// The running program, worked by a pupil who knows the coefficients' boxes.
class WindowDriver : public drillqt::testing::Pupil<CoefficientDrill> {
    using Key = drill::testing::AnswerKey<CoefficientDrill>;

public:
    WindowDriver() : Pupil(windowDesign()) {}

    void typeRightAnswer() { typeAnswer(Key::rightAnswer(drill())); }
    // Every value is right but b, which is one too big.
    void typeWrongAnswer() { typeAnswer(Key::wrongAnswer(drill())); }

    // Solves the problem on view, after as many wrong attempts as asked, and
    // moves on to the next.
    void solve(int wrongAttempts) {
        for (int attempt = 0; attempt < wrongAttempts; ++attempt) {
            typeWrongAnswer();
            click(drill::frame::kCheck);
        }
        typeRightAnswer();
        click(drill::frame::kCheck);
        click(drill::frame::kNext);
    }
};

}  // namespace termspot::testing
