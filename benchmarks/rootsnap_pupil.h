// SPDX-License-Identifier: MIT
#pragma once

#include "benchmarks/pupil.h"
#include "rootsnap/root_pair_drill.h"
#include "shell/drill_view.h"
#include "shell/number_text.h"

namespace drillbench {

// Types the two roots, x1 in Text4 and x2 in Text5.
template <>
inline void typeRightAnswer<rootsnap::RootPairDrill>(drill::DrillView& view,
                                                     const rootsnap::RootPairDrill& drill) {
    view.setText("Text4", drill::decimalText(drill.x1()));
    view.setText("Text5", drill::decimalText(drill.x2()));
}

}  // namespace drillbench
