// SPDX-License-Identifier: MIT
// The light palette the windows are drawn in is written out as a table of its
// own; this holds the table to Qt's light Fusion look on a plain desktop, the
// standard palette of Qt's Fusion style on the offscreen platform, which no
// desktop scheme reaches. A colour mistyped in the table, or a role a new Qt
// adds and the table leaves out, shows here by its role and group.

#include <QMetaEnum>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>

#include <memory>

#include "shell/qt/drill_palette.h"
#include "shell/qt/testing/widget_test.h"

Q_DECLARE_METATYPE(QPalette::ColorGroup)
Q_DECLARE_METATYPE(QPalette::ColorRole)

namespace drillqt::testing {

class DrillPaletteTest : public QObject {
    Q_OBJECT

private slots:
    void everyRoleIsFusionsStandardOne_data() {
        QTest::addColumn<QPalette::ColorGroup>("group");
        QTest::addColumn<QPalette::ColorRole>("role");
        const QMetaEnum groups = QMetaEnum::fromType<QPalette::ColorGroup>();
        const QMetaEnum roles = QMetaEnum::fromType<QPalette::ColorRole>();
        for (const QPalette::ColorGroup group :
             {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            for (int role = 0; role < QPalette::NColorRoles; ++role) {
                const auto colorRole = static_cast<QPalette::ColorRole>(role);
                QTest::addRow("%s %s", groups.valueToKey(group), roles.valueToKey(role))
                    << group << colorRole;
            }
        }
    }

    void everyRoleIsFusionsStandardOne() {
        QFETCH(QPalette::ColorGroup, group);
        QFETCH(QPalette::ColorRole, role);
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        QVERIFY(fusion);
        const QColor expected = fusion->standardPalette().color(group, role);
        const QColor actual = lightPalette().color(group, role);
        QCOMPARE(actual.name(QColor::HexArgb), expected.name(QColor::HexArgb));
    }
};

}  // namespace drillqt::testing

DRILL_WIDGET_TEST_MAIN(drillqt::testing::DrillPaletteTest)

#include "drill_palette_test.moc"
