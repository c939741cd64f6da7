// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "shell/testing/answer_key.h"
#include "termspot/coefficient_drill.h"
#include "termspot/termspot_controls.h"

namespace drill::testing {

// a, b and c, each in its own box; no other answer is right.
template <>
struct AnswerKey<termspot::CoefficientDrill> {
    static constexpr std::array<std::string_view, 3> kFields = termspot::controls::kCoefficients;

    static std::array<FieldValue, 3> rightAnswer(const termspot::CoefficientDrill& drill) {
        using namespace termspot::controls;
        return {
            {{kCoefficientA, drill.a()}, {kCoefficientB, drill.b()}, {kCoefficientC, drill.c()}}};
    }
    static std::vector<Answer> rightAnswers(const termspot::CoefficientDrill& drill) {
        const auto right = rightAnswer(drill);
        return {Answer(right.begin(), right.end())};
    }
    // Every value right but b, which is one too big.
    static std::array<FieldValue, 3> wrongAnswer(const termspot::CoefficientDrill& drill) {
        auto wrong = rightAnswer(drill);
        wrong[1].value += 1;
        return wrong;
    }
};

}  // namespace drill::testing
