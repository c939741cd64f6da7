// SPDX-License-Identifier: MIT
// Hostile typing into Rootsnap's real window: nothing a pupil can type or paste
// may crash or hang it, and every verdict is the one the parse of the texts the
// boxes hold gives.

#include <QtTest>

#include <array>
#include <string>

#include "reliability/expected_verdicts.h"
#include "reliability/hostile_typing.h"
#include "rootsnap/root_pair_drill.h"
#include "rootsnap/rootsnap_window.h"
#include "shell/qt/testing/widget_test.h"

namespace reliability {
namespace {

using rootsnap::RootPairDrill;
using Program = RunningProgram<RootPairDrill>;

struct RootsnapRules {
    static const std::array<std::string_view, 2>& fields() {
        static const std::array<std::string_view, 2> names = {"Text4", "Text5"};
        return names;
    }

    static int fillRight(Program& program, std::string_view field) {
        typeRightAgain(program);
        return field == "Text4" ? program.drill().x1() : program.drill().x2();
    }

    static void typeRightAgain(Program& program) {
        program.type("Text4", program.drill().x1());
        program.type("Text5", program.drill().x2());
    }

    static std::string describe(Program& program) {
        return "roots " + std::to_string(program.drill().x1()) + " " +
               std::to_string(program.drill().x2());
    }

    static bool expectedRight(Program& program) {
        return rootsnapRight(program.drill().x1(), program.drill().x2(), program.text("Text4"),
                             program.text("Text5"));
    }
};

}  // namespace

class RootsnapHostileTyping : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { drillqt::prepareApplication(*qApp, rootsnap::windowDesign()); }
    void hostileText_data() { addHostileRows<RootsnapRules>(); }
    void hostileText() {
        QFETCH(int, row);
        QFETCH(QString, field);
        QFETCH(bool, paste);
        const std::string name = field.toStdString();
        hostileTextInField<RootsnapRules, RootPairDrill>(
            rootsnap::windowDesign(), hostileRows()[static_cast<std::size_t>(row)], name, paste);
    }
};

}  // namespace reliability

DRILL_WIDGET_TEST_MAIN(reliability::RootsnapHostileTyping)
#include "rootsnap_hostile_typing_test.moc"
