#pragma once

#include <QFile>
#include <QGuiApplication>
#include <QObject>
#include <QString>
#include <QtTest>

#include <cstddef>
#include <vector>

#include "shell/qt/testing/accessibility_probe.h"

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

}  // namespace drillqt::testing
