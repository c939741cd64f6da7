// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "rootsnap/root_pair_drill.h"
#include "rootsnap/rootsnap_controls.h"
#include "shell/testing/answer_key.h"

namespace drill::testing {

// Both roots, one in each box, in either order.
template <>
struct AnswerKey<rootsnap::RootPairDrill> {
    static constexpr std::array<std::string_view, 2> kFields = {rootsnap::controls::kFirstRoot,
                                                                rootsnap::controls::kSecondRoot};

    static std::array<FieldValue, 2> rightAnswer(const rootsnap::RootPairDrill& drill) {
        using namespace rootsnap::controls;
        return {{{kFirstRoot, drill.x1()}, {kSecondRoot, drill.x2()}}};
    }
    static std::vector<Answer> rightAnswers(const rootsnap::RootPairDrill& drill) {
        using namespace rootsnap::controls;
        return {{{kFirstRoot, drill.x1()}, {kSecondRoot, drill.x2()}},
                {{kFirstRoot, drill.x2()}, {kSecondRoot, drill.x1()}}};
    }
    // One root twice: the roots differ, so this is never right.
    static std::array<FieldValue, 2> wrongAnswer(const rootsnap::RootPairDrill& drill) {
        using namespace rootsnap::controls;
        return {{{kFirstRoot, drill.x1()}, {kSecondRoot, drill.x1()}}};
    }
};

}  // namespace drill::testing
