// SPDX-License-Identifier: MIT
// The hand-written window, start-up's fair yardstick, paints the same pixels
// as Rootwork's window after its load: otherwise the two start-up times would
// compare two different pieces of work.

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QObject>
#include <QString>
#include <QWidget>
#include <QtTest>

#include <memory>

#include "benchmarks/startup/hand_written_rootwork.h"
#include "rootwork/rational_root_drill.h"
#include "rootwork/rootwork_window.h"
#include "shell/qt/drill_window.h"
#include "shell/qt/testing/pupil.h"
#include "shell/qt/testing/widget_test.h"

namespace drillbench {

class HandWrittenWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { drillqt::prepareApplication(*qApp, rootwork::windowDesign()); }

    void paintsRootworksPixelsAtLoad() {
        // Each window is seen as the pupil sees it at its start, alone and
        // active.
        drillqt::testing::Pupil<rootwork::RationalRootDrill> rootwork(rootwork::windowDesign());
        QVERIFY(rootwork.showActive());
        const QImage expected = rootwork.form().grab().toImage();
        rootwork.form().hide();

        QWidget handWritten(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
        buildHandWrittenRootwork(handWritten);
        handWritten.show();
        handWritten.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&handWritten));
        const QImage painted = handWritten.grab().toImage();

        QCOMPARE(painted.size(), expected.size());
        int differing = 0;
        QPoint first;
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x) {
                if (painted.pixel(x, y) != expected.pixel(x, y)) {
                    if (differing++ == 0) {
                        first = QPoint(x, y);
                    }
                }
            }
        }
        if (differing > 0) {
            // Both pictures are kept for a look at where they part.
            expected.save(QDir::temp().filePath(QStringLiteral("rootwork-at-load.png")));
            painted.save(QDir::temp().filePath(QStringLiteral("hand-written-window.png")));
        }
        QVERIFY2(differing == 0,
                 qPrintable(QStringLiteral("%1 pixels differ, the first at (%2, %3); both "
                                           "pictures are in %4")
                                .arg(differing)
                                .arg(first.x())
                                .arg(first.y())
                                .arg(QDir::tempPath())));
    }
};

}  // namespace drillbench

DRILL_WIDGET_TEST_MAIN(drillbench::HandWrittenWindowTest)
#include "hand_written_window_test.moc"
