// SPDX-License-Identifier: MIT
#pragma once

#include "shell/drill_view.h"
#include "shell/testing/answer_key.h"

namespace drillbench {

// Types the right answer of the problem on screen into the answer fields a new
// problem shows, from the drill's answer key.
template <class Drill>
void typeRightAnswer(drill::DrillView& view, const Drill& drill) {
    drill::testing::typeAnswer(view, drill::testing::AnswerKey<Drill>::rightAnswer(drill));
}

}  // namespace drillbench
