// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QObject>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "shell/control_names.h"
#include "shell/qt/control_builder.h"
#include "shell/qt/qt_text.h"
#include "shell/qt/testing/accessibility_probe.h"
#include "shell/qt/testing/design_values.h"
#include "shell/qt/testing/heard_steps.h"

// Checks every program's widget test makes in the same words. Each reports
// through QtTest and returns at its first failure; the test calling it ends
// there too, as nothing follows the call.
namespace drillqt::testing {

// The id names the desktop entry and the icon that packaging installs in
// packagingDir. The entry is tied to the window by the class the window has
// on X11, which Qt takes from the application's name, the executable's
// (program). The window shows that icon, compiled into the program, also
// where no icon theme has it.
inline void verifyKnownByDesktopId(const QWidget& window, const QString& id, const QString& program,
                                   const QString& packagingDir) {
    QCOMPARE(QGuiApplication::desktopFileName(), id);
    QFile entry(packagingDir + QStringLiteral("/") + id + QStringLiteral(".desktop"));
    QVERIFY2(entry.open(QIODevice::ReadOnly | QIODevice::Text),
             qPrintable(id + QStringLiteral(".desktop is not in ") + packagingDir));
    const QStringList lines = QString::fromUtf8(entry.readAll()).split(QLatin1Char('\n'));
    QVERIFY2(lines.contains(QStringLiteral("StartupWMClass=") + program),
             qPrintable(id + QStringLiteral(".desktop does not say StartupWMClass=") + program));

    QFile installed(packagingDir + QStringLiteral("/") + id + QStringLiteral(".svg"));
    QVERIFY2(installed.open(QIODevice::ReadOnly),
             qPrintable(id + QStringLiteral(".svg is not in ") + packagingDir));
    QFile compiledIn(QStringLiteral(":/icons/") + id + QStringLiteral(".svg"));
    QVERIFY2(compiledIn.open(QIODevice::ReadOnly), "the program has no icon of its own");
    QVERIFY2(compiledIn.readAll() == installed.readAll(),
             "the icon compiled in is not the one packaging installs");
    QVERIFY2(!window.windowIcon().pixmap(32, 32).isNull(), "the window shows no icon");
}

// Since startListening, a wrong answer and then a right one were announced,
// each read from the verdict label: as alerts, and built against Qt 6.8 or
// later also as announcements, which carry the verdict themselves.
inline void verifyWrongThenRightAnnouncedFrom(const QObject* verdict) {
    const std::vector<HeardAlert> alerts = alertsHeard();
    QCOMPARE(alerts.size(), std::size_t{2});
    QCOMPARE(alerts[0].name, QStringLiteral("Неправильно!"));
    QCOMPARE(alerts[1].name, QStringLiteral("Правильно!"));
    for (const HeardAlert& alert : alerts) {
        QCOMPARE(alert.source.data(), verdict);
    }
    const std::vector<HeardAnnouncement> announcements = announcementsHeard();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QCOMPARE(announcements.size(), std::size_t{2});
    QCOMPARE(announcements[0].message, QStringLiteral("Неправильно!"));
    QCOMPARE(announcements[1].message, QStringLiteral("Правильно!"));
    for (const HeardAnnouncement& announcement : announcements) {
        QCOMPARE(announcement.source.data(), verdict);
    }
#else
    QVERIFY(announcements.empty());
#endif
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
        QCOMPARE(here->y(), toPixels(topTwips));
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

// A long verdict reaches over the place where Check and Next take turns.
// With "Неправильно!" standing and the answer typed again, Check is shown in
// front of it; with "Правильно!", Next is. Each time the button is what the
// form has where the two overlap, and inside its border, left of its centred
// caption, the button's own colour is painted, not the verdict's.
inline void verifyCheckAndNextInFrontOfTheVerdict(QWidget& form, const Answers& answers) {
    // A self-sizing label takes its size once the window is shown.
    QVERIFY2(form.isVisible(), "the window is not shown");
    const auto press = [&](std::string_view name) {
        auto* button = form.findChild<QPushButton*>(drillqt::toQString(name));
        QVERIFY2(button != nullptr && button->isVisibleTo(&form),
                 qPrintable(drillqt::toQString(name)));
        QTest::mouseClick(button, Qt::LeftButton);
    };
    const auto verifyInFront = [&](std::string_view name, const char* verdictText) {
        const auto* verdict = form.findChild<QLabel*>(drillqt::toQString(drill::frame::kVerdict));
        const auto* button = form.findChild<QPushButton*>(drillqt::toQString(name));
        QVERIFY(verdict != nullptr && button != nullptr);
        QCOMPARE(verdict->text(), QString::fromUtf8(verdictText));
        QVERIFY2(button->isVisibleTo(&form), qPrintable(drillqt::toQString(name)));
        const QRect overlap = button->geometry().intersected(verdict->geometry());
        QVERIFY2(!overlap.isEmpty(), "the verdict should reach over the button");
        QCOMPARE(form.childAt(overlap.center()), button);
        const QPoint at = button->pos() + QPoint(6, 18);
        QVERIFY2(overlap.contains(at), "the verdict should reach past the button's border");
        const QColor painted = form.grab().toImage().pixelColor(at);
        const QColor own = button->palette().color(QPalette::Button);
        QVERIFY2(painted == own,
                 qPrintable(painted.name() + QStringLiteral(" instead of ") + own.name() +
                            QStringLiteral(" on ") + drillqt::toQString(name)));
        QVERIFY(own != verdict->palette().color(QPalette::Window));
    };
    press(drill::frame::kStart);
    answers.typeWrong();
    press(drill::frame::kCheck);
    answers.typeRight();
    verifyInFront(drill::frame::kCheck, "Неправильно!");
    press(drill::frame::kCheck);
    verifyInFront(drill::frame::kNext, "Правильно!");
}

// Where the grade Label4 reaches into the top border of its frame Shape1, the
// border is painted, dark red (&H000000C0&), not the grade's background.
inline void verifyGradeFrameDrawnOverTheGrade(QWidget& form) {
    const auto* frame = form.findChild<ShapeWidget*>(drillqt::toQString(drill::frame::kGradeFrame));
    const QWidget* grade = form.findChild<QWidget*>(drillqt::toQString(drill::frame::kGrade));
    QVERIFY(frame != nullptr && grade != nullptr);
    const int borderTop = frame->y() + frame->outline().top();
    const QPoint at(grade->geometry().center().x(), grade->y());
    QVERIFY2(at.y() >= borderTop && at.y() < borderTop + 5,
             qPrintable(QStringLiteral("the grade's top row %1 is not in the border from %2 down")
                            .arg(at.y())
                            .arg(borderTop)));
    const QColor painted = form.grab().toImage().pixelColor(at);
    QVERIFY2(isNear(painted, QColor(192, 0, 0), 8),
             qPrintable(painted.name() + QStringLiteral(" where the frame's border should be")));
}

}  // namespace drillqt::testing
