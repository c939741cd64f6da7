// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "shell/drill_problem.h"
#include "shell/drill_view.h"

namespace drill {

inline constexpr std::string_view kRightVerdict = "Правильно!";
inline constexpr std::string_view kWrongVerdict = "Неправильно!";

// What comes between a control's own name and the note after it:
// "коэффициент a: минус пять икс … равно нулю". No control's own name holds it.
inline constexpr std::string_view kNoteSeparator = ": ";

// A control's name as a reader has it with a note after it; the name alone for
// an empty note.
std::string nameWithNote(std::string_view name, std::string_view note);
// The note in a name made by nameWithNote; empty for a name without one.
std::string_view noteInName(std::string_view name);
// What a reader says of a control after its name when the focus comes: the
// note, then the description, a blank between the two when both are there.
std::string noteThenDescription(std::string_view note, std::string_view description);

// What a screen reader is told of the answer fields and the Next button, and
// when it changes. The cycle says what happened; this decides the words: what
// goes into a control's name note, shown with its name on a braille line, and
// what into its description, said after the name.
//
// - The field the focus goes to at a new problem carries the equation in its
//   note, as the braille line shows it; every other field has it as its
//   description, which a reader says when the pupil Tabs there.
// - After a wrong answer that field carries the verdict in its note instead,
//   so that the short line shows it beside the caret, and the equation as its
//   description. The verdict gives way to the equation once the pupil types
//   into another field (the focus is there, so no reader says the change) or
//   changes the way of answering.
// - After the right answer, Next carries the verdict until the focus has left
//   it.
// - Only the field the drill names first carries a note, so no note stays on a
//   field that is hidden.
//
// Each call changes what a reader is told of controls; the cycle makes it at a
// moment when the focus is on none of those it changes, or is about to come
// to the one the call says.
class ReaderWording {
public:
    ReaderWording(DrillView& view, const DrillProblem& drill);

    // The window's load: nothing is noted yet.
    void load();
    // A new problem is shown; the focus is about to go into the first field.
    void problemShown();
    // A wrong answer; the focus is about to go back into the first field. The
    // fields are emptied after this, and that is no typing (typed).
    void wrongAnswer();
    // The right answer; the focus is about to go to Next.
    void rightAnswer();
    // The focus has left the answer fields for Next after the right answer.
    void answerFieldsLeft();
    // The focus has left Next for the next problem.
    void nextLeft();
    // The pupil, or the drill, changed the text of this answer field; the
    // cycle's own emptying is no typing.
    void typed(std::string_view field);
    // The drill changed the way of answering (a button of its own): the fields
    // shown, and which is first, may have changed, and the focus is in one of
    // those shown now.
    void answerWayChanged();

private:
    // Every answer field back to telling the equation, the first carrying it
    // in its note.
    void tellEquation();
    // The first answer field takes the note and the description; every other
    // one tells the words as its description.
    void noteFirstField(std::string_view note, std::string_view description,
                        std::string_view words);
    // The field loses its note and tells the equation as its description.
    void describeOnly(std::string_view field, std::string_view words);
    std::string equationWords() const;

    DrillView& view_;
    const DrillProblem& drill_;
    // The field that carries a note now; empty for none.
    std::string noted_;
    // Whether the first field is to be given the equation as its note once
    // the pupil types in another field: after a wrong verdict, or after a
    // switch of the way of answering took the note off the field it hid.
    bool equationOwed_ = false;
    // The field such a switch hid, which typing there does not count for.
    std::string hidden_;
};

}  // namespace drill
