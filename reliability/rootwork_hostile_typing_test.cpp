// SPDX-License-Identifier: MIT
// Hostile typing into Rootwork's real window, in both entry modes: nothing a
// pupil can type or paste may crash or hang it, and every verdict is the one
// the parse of the texts the six boxes hold gives.

#include <QtTest>

#include <array>
#include <string>

#include "reliability/expected_verdicts.h"
#include "reliability/hostile_typing.h"
#include "rootwork/rational_root_drill.h"
#include "rootwork/rootwork_window.h"
#include "shell/qt/testing/widget_test.h"

namespace reliability {
namespace {

using rootwork::Fraction;
using rootwork::RationalRootDrill;
using Program = RunningProgram<RationalRootDrill>;

struct RootworkRules {
    static const std::array<std::string_view, 6>& fields() {
        static const std::array<std::string_view, 6> names = {"Text7", "Text6", "Text8",
                                                              "Text9", "Text4", "Text5"};
        return names;
    }

    // Both roots as fractions; for an integer field, its root switched to
    // integer mode and given the integer root, the other root as a fraction.
    static int fillRight(Program& program, std::string_view field) {
        const Fraction x1 = program.drill().x1();
        const Fraction x2 = program.drill().x2();
        if (field == "Text4" || field == "Text5") {
            const bool first = field == "Text4";
            program.click(first ? "Command4" : "Command5");
            const Fraction integer = x1.denominator == 1 ? x1 : x2;
            const Fraction other = x1.denominator == 1 ? x2 : x1;
            program.type(field, integer.numerator);
            program.type(first ? "Text8" : "Text7", other.numerator);
            program.type(first ? "Text9" : "Text6", other.denominator);
            return integer.numerator;
        }
        typeFractions(program);
        return field == "Text7"   ? x1.numerator
               : field == "Text6" ? x1.denominator
               : field == "Text8" ? x2.numerator
                                  : x2.denominator;
    }

    static void typeRightAgain(Program& program) {
        for (const auto& [integerField, toggle] :
             {std::pair{"Text4", "Command4"}, std::pair{"Text5", "Command5"}}) {
            if (program.shown(integerField)) {
                program.click(toggle);
            }
        }
        typeFractions(program);
    }

    static std::string describe(Program& program) {
        const Fraction x1 = program.drill().x1();
        const Fraction x2 = program.drill().x2();
        return "roots " + std::to_string(x1.numerator) + "/" + std::to_string(x1.denominator) +
               " " + std::to_string(x2.numerator) + "/" + std::to_string(x2.denominator);
    }

    static bool expectedRight(Program& program) {
        const Fraction x1 = program.drill().x1();
        const Fraction x2 = program.drill().x2();
        const RootworkTexts texts{program.text("Text4"), program.text("Text5"),
                                  program.text("Text6"), program.text("Text7"),
                                  program.text("Text8"), program.text("Text9")};
        return rootworkRight({x1.numerator, x1.denominator}, {x2.numerator, x2.denominator}, texts);
    }

private:
    static void typeFractions(Program& program) {
        const Fraction x1 = program.drill().x1();
        const Fraction x2 = program.drill().x2();
        program.type("Text7", x1.numerator);
        program.type("Text6", x1.denominator);
        program.type("Text8", x2.numerator);
        program.type("Text9", x2.denominator);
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
