// SPDX-License-Identifier: MIT
// Hostile typing into Rootsnap's real window: nothing a pupil can type or paste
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
#include "rootsnap/root_pair_drill.h"
#include "rootsnap/rootsnap_window.h"
#include "rootsnap/tests/rootsnap_answer_key.h"
#include "shell/qt/testing/widget_test.h"

namespace reliability {

using rootsnap::RootPairDrill;
using RootsnapRules = KeyRules<RootPairDrill>;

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
