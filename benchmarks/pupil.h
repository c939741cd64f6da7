// SPDX-License-Identifier: MIT
#pragma once

#include "shell/drill_view.h"

namespace drillbench {

// Types the right answer of the problem on screen into the answer fields of a
// drill's window; each drill's header specialises it.
template <class Drill>
void typeRightAnswer(drill::DrillView& view, const Drill& drill);

}  // namespace drillbench
