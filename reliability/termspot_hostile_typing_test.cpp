// SPDX-License-Identifier: MIT
// Hostile typing into Termspot's real window: nothing a pupil can type or paste
// may crash or hang it, and every verdict is the one the parse of the texts the
// boxes hold gives.

#include <QtTest>

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "reliability/hostile_typing.h"
#include "shell/qt/testing/widget_test.h"
#include "termspot/coefficient_drill.h"
#include "termspot/termspot_window.h"
#include "termspot/tests/termspot_answer_key.h"

namespace reliability {

using termspot::CoefficientDrill;
using TermspotRules = KeyRules<CoefficientDrill>;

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
