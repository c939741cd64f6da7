// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "rootwork/rational_root_drill.h"
#include "rootwork/rootwork_controls.h"
#include "shell/testing/answer_key.h"

namespace drill::testing {

// Where each root is typed: its numerator over its denominator, or, once its
// toggle has been clicked, an integer root in its integer field.
struct RootFields {
    std::string_view numerator;
    std::string_view denominator;
    std::string_view integer;
    std::string_view toggle;
};

inline constexpr std::array<RootFields, 2> kRootFields = {{
    {rootwork::controls::kFirstRootNumerator, rootwork::controls::kFirstRootDenominator,
     rootwork::controls::kFirstRootInteger, rootwork::controls::kFirstRootToggle},
    {rootwork::controls::kSecondRootNumerator, rootwork::controls::kSecondRootDenominator,
     rootwork::controls::kSecondRootInteger, rootwork::controls::kSecondRootToggle},
}};

// Both roots in either order, each as its fraction in lowest terms or, if it
// is an integer, as that integer in its integer field.
template <>
struct AnswerKey<rootwork::RationalRootDrill> {
    // The fractions' fields first, which a new problem shows.
    static constexpr std::array<std::string_view, 6> kFields = {
        rootwork::controls::kFirstRootNumerator,  rootwork::controls::kFirstRootDenominator,
        rootwork::controls::kSecondRootNumerator, rootwork::controls::kSecondRootDenominator,
        rootwork::controls::kFirstRootInteger,    rootwork::controls::kSecondRootInteger};

    static std::array<FieldValue, 4> rightAnswer(const rootwork::RationalRootDrill& drill) {
        return {{{kRootFields[0].numerator, drill.x1().numerator},
                 {kRootFields[0].denominator, drill.x1().denominator},
                 {kRootFields[1].numerator, drill.x2().numerator},
                 {kRootFields[1].denominator, drill.x2().denominator}}};
    }

    static std::vector<Answer> rightAnswers(const rootwork::RationalRootDrill& drill) {
        std::vector<Answer> answers;
        for (const bool swapped : {false, true}) {
            const std::array roots = {swapped ? drill.x2() : drill.x1(),
                                      swapped ? drill.x1() : drill.x2()};
            for (const bool firstAsInteger : {false, true}) {
                for (const bool secondAsInteger : {false, true}) {
                    const std::array asInteger = {firstAsInteger, secondAsInteger};
                    Answer answer;
                    bool possible = true;
                    for (std::size_t i = 0; i < roots.size(); ++i) {
                        if (!asInteger[i]) {
                            answer.push_back({kRootFields[i].numerator, roots[i].numerator});
                            answer.push_back({kRootFields[i].denominator, roots[i].denominator});
                        } else if (roots[i].denominator == 1) {
                            answer.push_back({kRootFields[i].integer, roots[i].numerator});
                        } else {
                            possible = false;
                        }
                    }
                    if (possible) {
                        answers.push_back(answer);
                    }
                }
            }
        }
        return answers;
    }
};

}  // namespace drill::testing
