// SPDX-License-Identifier: MIT
// Hostile typing into Termspot's real window: nothing a pupil can type or paste
// may crash or hang it, and every verdict is the one the parse of the texts the
// boxes hold gives.

#include <QtTest>

#include <array>
#include <string>

#include "reliability/expected_verdicts.h"
#include "reliability/hostile_typing.h"
#include "shell/qt/testing/widget_test.h"
#include "termspot/coefficient_drill.h"
#include "termspot/termspot_window.h"

namespace reliability {
namespace {

using termspot::CoefficientDrill;
using Program = RunningProgram<CoefficientDrill>;

struct TermspotRules {
    static const std::array<std::string_view, 3>& fields() {
        static const std::array<std::string_view, 3> names = {"Text4", "Text5", "Text6"};
        return names;
    }

    static int fillRight(Program& program, std::string_view field) {
        typeRightAgain(program);
        const auto& drill = program.drill();
        return field == "Text4" ? drill.a() : field == "Text5" ? drill.b() : drill.c();
    }

    static void typeRightAgain(Program& program) {
        const auto& drill = program.drill();
        program.type("Text4", drill.a());
        program.type("Text5", drill.b());
        program.type("Text6", drill.c());
    }

    static std::string describe(Program& program) {
        const auto& drill = program.drill();
        return "a=" + std::to_string(drill.a()) + " b=" + std::to_string(drill.b()) +
               " c=" + std::to_string(drill.c());
    }

    static bool expectedRight(Program& program) {
        const auto& drill = program.drill();
        return termspotRight(drill.a(), drill.b(), drill.c(), program.text("Text4"),
                             program.text("Text5"), program.text("Text6"));
    }
};

}  // namespace

class TermspotHostileTyping : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { drillqt::prepareApplication(*qApp, termspot::windowDesign()); }
    void hostileText_data() { addHostileRows<TermspotRules>(); }
    void hostileText() {
        QFETCH(int, row);
        QFETCH(QString, field);
        QFETCH(bool, paste);
        const std::string name = field.toStdString();
        hostileTextInField<TermspotRules, CoefficientDrill>(
            termspot::windowDesign(), hostileRows()[static_cast<std::size_t>(row)], name, paste);
    }
};

}  // namespace reliability

DRILL_WIDGET_TEST_MAIN(reliability::TermspotHostileTyping)
#include "termspot_hostile_typing_test.moc"
