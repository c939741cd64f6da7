// SPDX-License-Identifier: MIT
// How the hostile typing types into Rootwork's window, in both entry modes:
// the six boxes, an integer field once its toggle has shown it. Every verdict
// is the one the parse of the texts the boxes hold gives.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "reliability/hostile_typing.h"
#include "rootwork/rational_root_drill.h"
#include "rootwork/rootwork_window.h"
#include "rootwork/tests/rootwork_answer_key.h"

namespace reliability {

// Like the other programs', but an integer field is typed into only once its
// toggle has shown it.
template <>
struct KeyRules<rootwork::RationalRootDrill> {
    using Fraction = rootwork::Fraction;
    using RationalRootDrill = rootwork::RationalRootDrill;
    using Program = RunningProgram<RationalRootDrill>;
    using Key = drill::testing::AnswerKey<RationalRootDrill>;

    static const auto& fields() { return Key::kFields; }

    // A right answer that uses the field, its integer fields shown first. For
    // an integer field of a problem without an integer root there is none: the
    // answer is then complete but wrong, that root's numerator in the field.
    static int fillRight(Program& program, std::string_view field) {
        const RationalRootDrill& problem = program.drill();
        for (const drill::testing::Answer& answer : Key::rightAnswers(problem)) {
            if (std::ranges::find(answer, field, &drill::testing::FieldValue::field) !=
                answer.end()) {
                showIntegerFieldsOf(program, answer);
                program.typeAnswer(answer);
                return valueIn(answer, field);
            }
        }
        const bool first = field == drill::testing::kRootFields[0].integer;
        const auto& integerRoot = drill::testing::kRootFields[first ? 0 : 1];
        const auto& fractionRoot = drill::testing::kRootFields[first ? 1 : 0];
        const Fraction own = first ? problem.x1() : problem.x2();
        const Fraction other = first ? problem.x2() : problem.x1();
        program.click(integerRoot.toggle);
        program.type(field, own.numerator);
        program.type(fractionRoot.numerator, other.numerator);
        program.type(fractionRoot.denominator, other.denominator);
        return own.numerator;
    }

    // Back to both fractions, which a wrong verdict leaves as they were.
    static void typeRightAgain(Program& program) {
        for (const auto& root : drill::testing::kRootFields) {
            if (program.shown(root.integer)) {
                program.click(root.toggle);
            }
        }
        program.typeAnswer(Key::rightAnswer(program.drill()));
    }

    static std::string describe(Program& program) {
        return describeAnswer(Key::rightAnswer(program.drill()));
    }

    static bool expectedRight(Program& program) {
        return drill::testing::holdsOneOf(program.view(), Key::rightAnswers(program.drill()));
    }

private:
    static void showIntegerFieldsOf(Program& program, const drill::testing::Answer& answer) {
        for (const auto& root : drill::testing::kRootFields) {
            const bool integer =
                std::ranges::find(answer, root.integer, &drill::testing::FieldValue::field) !=
                answer.end();
            if (program.shown(root.integer) != integer) {
                program.click(root.toggle);
            }
        }
    }
};

}  // namespace reliability
