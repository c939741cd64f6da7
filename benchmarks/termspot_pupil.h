// SPDX-License-Identifier: MIT
#pragma once

#include "benchmarks/pupil.h"
#include "shell/drill_view.h"
#include "shell/number_text.h"
#include "termspot/coefficient_drill.h"

namespace drillbench {

// Types the three coefficients of the equation on screen, a, b and c.
template <>
inline void typeRightAnswer<termspot::CoefficientDrill>(drill::DrillView& view,
                                                        const termspot::CoefficientDrill& drill) {
    view.setText("Text4", drill::decimalText(drill.a()));
    view.setText("Text5", drill::decimalText(drill.b()));
    view.setText("Text6", drill::decimalText(drill.c()));
}

}  // namespace drillbench
