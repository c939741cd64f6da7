// SPDX-License-Identifier: MIT
// What the builder makes of a row's units: colours written &H00BBGGRR&, places
// in twips and alignments, against values worked out by hand. The window
// checks compare widgets to their rows through these same conversions.

#include <QColor>
#include <QObject>
#include <QtTest>

#include "shell/control_spec.h"
#include "shell/qt/control_builder.h"
#include "shell/qt/testing/widget_test.h"

namespace drillqt::testing {

class ControlBuilderTest : public QObject {
    Q_OBJECT

private slots:
    // The lowest byte is red, the next green, then blue.
    void coloursReadTheirBytesAsRedGreenBlue_data() {
        QTest::addColumn<uint>("colour");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("form pink &H00FFC0FF&") << 0x00FFC0FFu << QColor(255, 192, 255);
        QTest::newRow("Start and Check &H00FFFF80&") << 0x00FFFF80u << QColor(128, 255, 255);
        QTest::newRow("Next &H0000C000&") << 0x0000C000u << QColor(0, 192, 0);
        QTest::newRow("counter boxes &H00C0FFC0&") << 0x00C0FFC0u << QColor(192, 255, 192);
        QTest::newRow("problem clock &H000040C0&") << 0x000040C0u << QColor(192, 64, 0);
        QTest::newRow("teacher's note &H00FFC0C0&") << 0x00FFC0C0u << QColor(192, 192, 255);
        QTest::newRow("its text &H00004080&") << 0x00004080u << QColor(128, 64, 0);
        QTest::newRow("red &H000000FF&") << 0x000000FFu << QColor(255, 0, 0);
        QTest::newRow("blue &H00FF0000&") << 0x00FF0000u << QColor(0, 0, 255);
        QTest::newRow("black &H00000000&") << 0x00000000u << QColor(0, 0, 0);
    }
    void coloursReadTheirBytesAsRedGreenBlue() {
        QFETCH(uint, colour);
        QFETCH(QColor, expected);
        QCOMPARE(toQColor(colour), expected);
    }

    // 15 twips to the pixel, to the nearest one.
    void twipsBecomeTheNearestWholePixels_data() {
        QTest::addColumn<double>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("client width 11880") << 11880.0 << 792;
        QTest::newRow("client height 8520") << 8520.0 << 568;
        QTest::newRow("Shape1's height 2175") << 2175.0 << 145;
        QTest::newRow("Shape1's width 1815") << 1815.0 << 121;
        QTest::newRow("verdict's left 5925") << 5925.0 << 395;
        QTest::newRow("nothing") << 0.0 << 0;
        QTest::newRow("7, under half a pixel") << 7.0 << 0;
        QTest::newRow("8, over half a pixel") << 8.0 << 1;
        QTest::newRow("5752.2, fraction down") << 5752.2 << 383;
        QTest::newRow("5753.4, fraction up") << 5753.4 << 384;
        QTest::newRow("-8, left of the window") << -8.0 << -1;
    }
    void twipsBecomeTheNearestWholePixels() {
        QFETCH(double, twips);
        QFETCH(int, pixels);
        QCOMPARE(toPixels(twips), pixels);
    }

    // 11880 x 8520 twips.
    void theFormIs792By568Pixels() { QCOMPARE(formSize(), QSize(792, 568)); }

    void alignmentsAreTheirQtAlignments_data() {
        QTest::addColumn<int>("align");
        QTest::addColumn<int>("expected");
        QTest::newRow("left") << static_cast<int>(drill::Align::Left)
                              << static_cast<int>(Qt::AlignLeft);
        QTest::newRow("right-aligned")
            << static_cast<int>(drill::Align::Right) << static_cast<int>(Qt::AlignRight);
        QTest::newRow("centred") << static_cast<int>(drill::Align::Centre)
                                 << static_cast<int>(Qt::AlignHCenter);
    }
    void alignmentsAreTheirQtAlignments() {
        QFETCH(int, align);
        QFETCH(int, expected);
        QCOMPARE(static_cast<int>(horizontalAlignment(static_cast<drill::Align>(align))), expected);
    }
};

}  // namespace drillqt::testing

DRILL_WIDGET_TEST_MAIN(drillqt::testing::ControlBuilderTest)
#include "control_builder_test.moc"
