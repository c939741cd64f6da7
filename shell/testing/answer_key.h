// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shell/drill_view.h"
#include "shell/leading_number.h"
#include "shell/number_text.h"

namespace drill::testing {

// One value that a right answer puts into one answer field.
struct FieldValue {
    std::string_view field;
    int value;
};

using Answer = std::vector<FieldValue>;

// What the tests know of a program's answers, worked out from the values of
// the problem on view and from nothing the drill decides for itself. Each
// program's tests specialise it, with
//   rightAnswer(drill)   the right answer a pupil types into the fields a new
//                        problem shows
//   rightAnswers(drill)  every right answer, that one first
// and, where a harness needs one, wrongAnswer(drill), a complete answer in the
// same fields that is wrong. The soak runs, the benchmarks, the hostile typing
// and the widget tests' pupils all read the one key.
template <class Drill>
struct AnswerKey;

// Types each value into its field, in decimal, as the program would.
inline void typeAnswer(DrillView& view, std::span<const FieldValue> answer) {
    for (const FieldValue& entry : answer) {
        view.setText(entry.field, decimalText(entry.value));
    }
}

// Whether the fields, each read by the leading-number parse, hold every value
// of one of the answers. For texts the pupil did not make from a value: junk,
// hostile pastes, a field emptied again.
inline bool holdsOneOf(const DrillView& view, std::span<const Answer> answers) {
    for (const Answer& answer : answers) {
        bool holds = true;
        for (const FieldValue& entry : answer) {
            holds = holds && parseLeadingNumber(view.getText(entry.field)) == entry.value;
        }
        if (holds) {
            return true;
        }
    }
    return false;
}

}  // namespace drill::testing
