// SPDX-License-Identifier: MIT
// Hostile typing into Rootwork's real window, in both entry modes: nothing a
// pupil can type or paste may crash or hang it, and every verdict is the one
// the parse of the texts the six boxes hold gives.

#include <QtTest>

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "reliability/hostile_typing.h"
#include "rootwork/rational_root_drill.h"
#include "rootwork/rootwork_window.h"
#include "rootwork/tests/rootwork_answer_key.h"
#include "shell/qt/testing/widget_test.h"

namespace reliability {
namespace {

using rootwork::Fraction;
using rootwork::RationalRootDrill;
using Program = RunningProgram<RationalRootDrill>;

using Key = drill::testing::AnswerKey<RationalRootDrill>;

// Like the other programs', but an integer field is typed into only once its
// toggle has shown it.
struct RootworkRules {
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

}  // namespace

class RootworkHostileTyping : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { drillqt::prepareApplication(*qApp, rootwork::windowDesign()); }
    void hostileText_data() { addHostileRows<RootworkRules>(); }
    void hostileText() {
        QFETCH(int, row);
        QFETCH(QString, field);
        QFETCH(bool, paste);
        const std::string name = field.toStdString();
        hostileTextInField<RootworkRules, RationalRootDrill>(
            rootwork::windowDesign(), hostileRows()[static_cast<std::size_t>(row)], name, paste);
    }
};

}  // namespace reliability

DRILL_WIDGET_TEST_MAIN(reliability::RootworkHostileTyping)
#include "rootwork_hostile_typing_test.moc"
