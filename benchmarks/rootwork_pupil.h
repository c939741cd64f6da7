// SPDX-License-Identifier: MIT
#pragma once

#include "benchmarks/pupil.h"
#include "rootwork/rational_root_drill.h"
#include "shell/drill_view.h"
#include "shell/number_text.h"

namespace drillbench {

// Types both roots as fractions: x1 in Text7 over Text6, x2 in Text8 over Text9.
template <>
inline void typeRightAnswer<rootwork::RationalRootDrill>(drill::DrillView& view,
                                                         const rootwork::RationalRootDrill& drill) {
    view.setText("Text7", drill::decimalText(drill.x1().numerator));
    view.setText("Text6", drill::decimalText(drill.x1().denominator));
    view.setText("Text8", drill::decimalText(drill.x2().numerator));
    view.setText("Text9", drill::decimalText(drill.x2().denominator));
}

}  // namespace drillbench
