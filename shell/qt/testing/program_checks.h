#pragma once

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QObject>
#include <QString>
#include <QWidget>
#include <QtTest>

#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "shell/qt/qt_text.h"
#include "shell/qt/testing/accessibility_probe.h"
#include "shell/qt/testing/design_values.h"

// Checks every program's widget test makes in the same words. Each reports
// through QtTest and returns at its first failure; the test calling it ends
// there too, as nothing follows the call.
namespace drillqt::testing {

// The id names the desktop entry and the icon that packaging installs in
// packagingDir.
inline void verifyKnownByDesktopId(const QString& id, const QString& packagingDir) {
    QCOMPARE(QGuiApplication::desktopFileName(), id);
    QVERIFY2(QFile::exists(packagingDir + QStringLiteral("/") + id + QStringLiteral(".desktop")),
             qPrintable(id + QStringLiteral(".desktop is not in ") + packagingDir));
    QVERIFY2(QFile::exists(packagingDir + QStringLiteral("/") + id + QStringLiteral(".svg")),
             qPrintable(id + QStringLiteral(".svg is not in ") + packagingDir));
}

// Since listenForAlerts, a wrong answer and then a right one were announced,
// each read from the verdict label.
inline void verifyWrongThenRightAnnouncedFrom(const QObject* verdict) {
    const std::vector<HeardAlert> alerts = alertsHeard();
    QCOMPARE(alerts.size(), std::size_t{2});
    QCOMPARE(alerts[0].name, QStringLiteral("Неправильно!"));
    QCOMPARE(alerts[1].name, QStringLiteral("Правильно!"));
    for (const HeardAlert& alert : alerts) {
        QCOMPARE(alert.source.data(), verdict);
    }
}

// The equation row's labels, in the order given, touch to the pixel the
// window rounds to (an empty label is 0 pixels wide), stand on the row's top,
// and make a row centred on 5750 twips, both by its span and by the sum of its
// widths.
inline void verifyEquationRowCentred(QWidget& form, std::span<const std::string_view> order,
                                     double topTwips) {
    const auto label = [&](std::string_view name) {
        return form.findChild<QLabel*>(drillqt::toQString(name), Qt::FindChildrenRecursively);
    };
    int total = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const QLabel* here = label(order[i]);
        QVERIFY2(here != nullptr, qPrintable(drillqt::toQString(order[i])));
        total += here->width();
        QCOMPARE(here->y(), expectedPixels(topTwips));
        if (i > 0) {
            const QLabel* before = label(order[i - 1]);
            QVERIFY2(std::abs(here->x() - (before->x() + before->width())) <= 1,
                     qPrintable(drillqt::toQString(order[i]) + QStringLiteral(" does not follow ") +
                                drillqt::toQString(order[i - 1])));
        }
    }
    const int left = label(order.front())->x();
    const int right = label(order.back())->x() + label(order.back())->width();
    QVERIFY2(std::abs((left + right) / 2.0 - 5750.0 / 15) <= 1.0,
             qPrintable(QStringLiteral("the row spans %1 to %2 px").arg(left).arg(right)));
    const double centredLeft = (11500.0 / 15 - total) / 2;
    QVERIFY2(
        std::abs(left - centredLeft) <= 1,
        qPrintable(QStringLiteral("the row starts at %1 px, not %2").arg(left).arg(centredLeft)));
}

// The first of the fields has the keyboard, and each Tab leads from one field
// to the next.
inline void verifyTabLeadsThrough(std::initializer_list<std::string_view> fields) {
    const auto focusName = [] {
        const QWidget* focus = QApplication::focusWidget();
        return focus == nullptr ? QString() : focus->objectName();
    };
    bool first = true;
    for (const std::string_view field : fields) {
        if (!first) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        first = false;
        QVERIFY2(focusName() == drillqt::toQString(field),
                 qPrintable(QStringLiteral("%1 has the keyboard, not %2")
                                .arg(focusName(), drillqt::toQString(field))));
    }
}

// A subscript's box reaches into its caption's ("x" of "x1 ="), and the
// subscript stands in front, both where the two overlap and at its middle.
inline void verifySubscriptInFront(QWidget& form, const QString& subscript,
                                   const QString& caption) {
    const QWidget* digit = form.findChild<QWidget*>(subscript);
    const QWidget* under = form.findChild<QWidget*>(caption);
    QVERIFY(digit != nullptr && under != nullptr);
    const QRect overlap = digit->geometry().intersected(under->geometry());
    QVERIFY2(!overlap.isEmpty(), "the subscript's box should reach into its caption's");
    QCOMPARE(form.childAt(overlap.center()), digit);
    QCOMPARE(form.childAt(digit->geometry().center()), digit);
}

}  // namespace drillqt::testing
