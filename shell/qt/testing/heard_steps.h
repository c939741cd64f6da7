// SPDX-License-Identifier: MIT
#pragma once

#include <QMetaType>
#include <QString>
#include <QWidget>

#include <functional>
#include <string_view>

// What a pupil who cannot see the screen hears while working one problem, as
// Orca 43 and 48 read the window (the tests <program>.orca hear the real one):
// on a move of the focus it says the name and the description of the control
// that takes it, and shows the name on the braille line. It never says a
// change of a description, nor a focus arriving in a control whose text or
// caret changed just before, and Qt 6.4's bridge passes no alert on
// (docs/accessibility.md, "Why everything spoken travels with the focus");
// from Qt 6.8 on an announcement is spoken wherever the focus is.
namespace drillqt::testing {

enum class PupilStep { Start, WrongCheck, RightCheck, Next };

// What the control that takes the focus must already say when it gets it.
enum class Heard { Equation, WrongVerdictThenEquation, RightVerdict };

// A program's pupil typing an answer into the fields as they are shown now.
struct Answers {
    std::function<void()> typeWrong;
    std::function<void()> typeRight;
};

// The columns "step", "toggles" (buttons clicked right after Start), "focus"
// and "heard", for the rows of a program's own.
void addHeardStepColumns();

// The columns, and the rows every program shares: Start, a wrong Check, a
// right Check and Next, the focus going to firstField and, after the right
// answer, to the Next button. Every program's widget test runs them
// (program_widget_checks.cpp).
void addHeardStepRows(std::string_view firstField);

// Works the window up to the row's step, then listens as a screen reader's
// bridge does while the pupil presses that step's button with the keyboard, as
// a blind pupil does, and checks that the focus moved once, to the row's
// control, which at that moment carried what is new after its own name (the
// braille line) and said what the row says after it, whose text and caret did
// not change before the focus came, and whose name and description did not
// change under the reader afterwards, nor the button pressed before it; and
// that every change of a name or description told something new. Every other
// field keeps its own name, and Next takes the verdict away from its button.
// Built against Qt 6.8 or later, each verdict, and nothing else, is announced
// from the verdict label.
void verifyHeardStep(QWidget& form, const Answers& answers);

}  // namespace drillqt::testing

Q_DECLARE_METATYPE(drillqt::testing::PupilStep)
Q_DECLARE_METATYPE(drillqt::testing::Heard)
