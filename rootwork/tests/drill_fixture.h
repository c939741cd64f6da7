// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rootwork/rational_root_drill.h"
#include "rootwork/rootwork_controls.h"
#include "rootwork/rootwork_window.h"
#include "rootwork/tests/rootwork_script.h"
#include "shell/clocks.h"
#include "shell/control_names.h"
#include "shell/drill_cycle.h"
#include "shell/drill_score.h"
#include "shell/testing/fake_drill_view.h"
#include "shell/testing/program_on_fake_view.h"
#include "shell/testing/scripted_random.h"
#include "shell/window_frame.h"

namespace rootwork::testing {

using drill::testing::FakeDrillView;

// The drill alone on a fake of Rootwork's window, with the score it reads.
template <class Random = EndlessScript>
struct DrillUnderTest {
    FakeDrillView view{drill::windowControls(windowDesign())};
    drill::DrillScore score{view, ","};
    Random random;
    RationalRootDrill drill{{view, score, random}};

    // The load as the cycle runs it, then the answer fields enabled as Start
    // enables them.
    void load() {
        drill.onLoad();
        for (const std::string_view field : drill.answerFields()) {
            view.setEnabled(field, true);
        }
    }

    // Next as the cycle runs it, without the clocks: the drill's share while the
    // number is the finished problem's, then the number advanced and the next
    // problem made.
    void next() {
        drill.onNext();
        score.advance();
        drill.newProblem();
    }
};

// The whole program on a fake window: the real cycle, score and clocks.
template <class Random = EndlessScript>
struct CycleUnderTest {
    Random random;
    drill::testing::ProgramOnFakeView<RationalRootDrill, FakeDrillView> program{windowDesign(),
                                                                                random};
    FakeDrillView& view = program.view();
    const drill::DrillScore& score = program.score();
    RationalRootDrill& drill = program.drill();
    drill::DrillCycle& cycle = program.cycle();

    bool checkShown() const { return view.isVisible(drill::frame::kCheck); }

    // Both roots typed as fractions, x1 first.
    void typeRoots() {
        view.type(controls::kFirstRootNumerator, std::to_string(drill.x1().numerator));
        view.type(controls::kFirstRootDenominator, std::to_string(drill.x1().denominator));
        view.type(controls::kSecondRootNumerator, std::to_string(drill.x2().numerator));
        view.type(controls::kSecondRootDenominator, std::to_string(drill.x2().denominator));
    }

    // Types the right roots, checks them and goes on to the next problem.
    void solveAndGoOn() {
        typeRoots();
        cycle.click(drill::frame::kCheck);
        cycle.click(drill::frame::kNext);
    }
};

}  // namespace rootwork::testing
