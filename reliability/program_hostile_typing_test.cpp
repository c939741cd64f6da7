// SPDX-License-Identifier: MIT
// Hostile typing into a program's real window: nothing a pupil can type or
// paste may crash or hang it, and every verdict is the one the parse of the
// texts the boxes hold gives. Built for each program with its
// drill_program_typing.h, which brings the program's own KeyRules where it has
// them.

#include <QtTest>

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "drill_program_typing.h"
#include "reliability/hostile_typing.h"
#include "shell/qt/testing/widget_test.h"

namespace reliability {

using Drill = drill_program::Drill;
using Rules = KeyRules<Drill>;

class HostileTyping : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { drillqt::prepareApplication(*qApp, drill_program::windowDesign()); }
    void hostileText_data() { addHostileRows<Rules>(); }
    void hostileText() {
        QFETCH(int, row);
        QFETCH(QString, field);
        QFETCH(bool, paste);
        const std::string name = field.toStdString();
        hostileTextInField<Rules, Drill>(drill_program::windowDesign(),
                                         hostileRows()[static_cast<std::size_t>(row)], name, paste);
    }
};

}  // namespace reliability

DRILL_WIDGET_TEST_MAIN(reliability::HostileTyping)
#include "program_hostile_typing_test.moc"
