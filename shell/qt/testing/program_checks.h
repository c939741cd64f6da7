// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QObject>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "shell/control_names.h"
#include "shell/qt/control_builder.h"
#include "shell/qt/qt_text.h"
#include "shell/qt/testing/accessibility_probe.h"
#include "shell/qt/testing/design_values.h"
#include "shell/qt/testing/heard_steps.h"
#include "shell/qt/testing/pupil.h"
#include "shell/testing/answer_key.h"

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

// Once a problem is on, the equation is drawn in the program's ink: its
// coefficients, the labels row::kA, kB and kC, in one colour, the x's, the
// exponent and "=0" in the other. The ink of a label is its pixel farthest from
// the pink the window is painted in; a label with nothing to show is passed
// over.
inline void verifyEquationInk(QWidget& form, const QColor& coefficients, const QColor& rest) {
    QVERIFY2(form.isVisible(), "the window is not shown");
    const QImage picture = form.grab().toImage();
    const QColor pink(255, 192, 255);
    const auto distance = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue());
    };
    for (const std::string_view name : drill::row::kGeneralForm) {
        const auto* label = form.findChild<QLabel*>(drillqt::toQString(name));
        QVERIFY2(label != nullptr, qPrintable(drillqt::toQString(name)));
        if (label->text().isEmpty() || !label->isVisibleTo(&form)) {
            continue;
        }
        const QRect box(label->mapTo(&form, QPoint(0, 0)), label->size());
        QColor ink = pink;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                const QColor here = picture.pixelColor(x, y);
                if (distance(here, pink) > distance(ink, pink)) {
                    ink = here;
                }
            }
        }
        const bool coefficient =
            name == drill::row::kA || name == drill::row::kB || name == drill::row::kC;
        const QColor expected = coefficient ? coefficients : rest;
        QVERIFY2(
            isNear(ink, expected, 8),
            qPrintable(QStringLiteral("%1 (\"%2\") is drawn in %3, not %4")
                           .arg(label->objectName(), label->text(), ink.name(), expected.name())));
    }
}

// The times of day two lessons start at, in the columns "first" and "second":
// a second, a minute, an hour and twelve hours apart.
inline void addLessonStartRows() {
    QTest::addColumn<QTime>("first");
    QTest::addColumn<QTime>("second");
    QTest::newRow("a second apart") << QTime(8, 15, 0) << QTime(8, 15, 1);
    QTest::newRow("a minute apart") << QTime(8, 15, 0) << QTime(8, 16, 0);
    QTest::newRow("an hour apart") << QTime(8, 15, 0) << QTime(9, 15, 0);
    QTest::newRow("morning and evening") << QTime(8, 15, 0) << QTime(20, 15, 0);
}

// The first problems a pupil is given in the program started at timeOfDay,
// or started as the program starts itself when there is none: each equation
// as it reads on screen, solved at once.
template <class Drill>
QStringList lessonProblems(const drill::WindowDesign& design,
                           const std::optional<QTime>& timeOfDay) {
    const auto pupil = timeOfDay ? std::make_unique<Pupil<Drill>>(design, *timeOfDay)
                                 : std::make_unique<Pupil<Drill>>(design);
    QStringList problems;
    if (!pupil->showActive()) {
        return problems;
    }
    pupil->click(drill::frame::kStart);
    for (int problem = 0; problem < 3; ++problem) {
        problems << equationOnScreen(pupil->form(), drill::row::kGeneralForm);
        pupil->typeAnswer(drill::testing::AnswerKey<Drill>::rightAnswer(pupil->drill()));
        pupil->click(drill::frame::kCheck);
        pupil->click(drill::frame::kNext);
    }
    return problems;
}

// Two lessons that start at the row's two times of day draw problems of their
// own: a class does not get the same equations in every lesson.
template <class Drill>
void verifyEachLessonDrawsItsOwnProblems(const drill::WindowDesign& design) {
    QFETCH(QTime, first);
    QFETCH(QTime, second);
    const QStringList one = lessonProblems<Drill>(design, first);
    const QStringList other = lessonProblems<Drill>(design, second);
    QCOMPARE(one.size(), 3);
    QCOMPARE(other.size(), 3);
    QVERIFY2(one != other, qPrintable(QStringLiteral("both lessons get ") + one.join(" | ")));
}

// The program started as it starts itself takes the time of day: it draws
// the problems of a start at this very second.
template <class Drill>
void verifyTheProgramStartsFromTheTimeOfDay(const drill::WindowDesign& design) {
    const auto wholeSecond = [](const QTime& time) {
        return QTime(time.hour(), time.minute(), time.second());
    };
    // A start that spans the turn of a second is tried again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const QTime before = wholeSecond(QTime::currentTime());
        const QStringList own = lessonProblems<Drill>(design, std::nullopt);
        if (wholeSecond(QTime::currentTime()) == before) {
            QCOMPARE(own, lessonProblems<Drill>(design, before));
            return;
        }
    }
    QFAIL("every start spanned the turn of a second");
}

// The clocks in the window's top left corner as a pupil reads them: the
// labels shown left of the mean mark and above the prompt, one line for each
// row of them from the top, each its captions from left to right. At the load:
// "00 сек", "Суммарное время:", "0 мин 00 сек".
inline QStringList clocksOnScreen(QWidget& form) {
    struct Shown {
        QPoint at;
        QString caption;
    };
    std::vector<Shown> shown;
    for (const QLabel* label : form.findChildren<QLabel*>()) {
        const QPoint at = label->mapTo(&form, QPoint(0, 0));
        if (label->isVisibleTo(&form) && at.x() < toPixels(3000) && at.y() < toPixels(2000)) {
            shown.push_back({at, label->text()});
        }
    }
    std::sort(shown.begin(), shown.end(), [](const Shown& a, const Shown& b) {
        return a.at.y() != b.at.y() ? a.at.y() < b.at.y() : a.at.x() < b.at.x();
    });
    QStringList lines;
    int lineTop = -1;
    for (const Shown& label : shown) {
        if (lines.isEmpty() || label.at.y() != lineTop) {
            lines << label.caption;
            lineTop = label.at.y();
        } else {
            lines.back() += QLatin1Char(' ') + label.caption;
        }
    }
    return lines;
}

// What the problem clock does at the full hour: Termspot and Rootsnap take it
// back to 0 minutes, Rootwork runs on.
enum class AtTheHour { StartsAgain, RunsOn };

// The columns "seconds" (spent on the first problem), "problem" (how the
// problem clock reads then) and "total" (how the total reads after Next).
inline void addClockRows(AtTheHour hour) {
    const bool again = hour == AtTheHour::StartsAgain;
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("total");
    QTest::newRow("at once") << 0 << "00 сек"
                             << "0 мин 00 сек";
    QTest::newRow("7 seconds") << 7 << "07 сек"
                               << "0 мин 07 сек";
    QTest::newRow("a minute") << 60 << "1 мин 00 сек"
                              << "1 мин 00 сек";
    QTest::newRow("3 minutes 7 seconds") << 187 << "3 мин 07 сек"
                                         << "3 мин 07 сек";
    QTest::newRow("a second short of an hour") << 3599 << "59 мин 59 сек"
                                               << "59 мин 59 сек";
    QTest::newRow("an hour") << 3600 << (again ? "00 сек" : "60 мин 00 сек")
                             << (again ? "0 мин 00 сек" : "60 мин 00 сек");
    QTest::newRow("an hour, a minute and 5 seconds")
        << 3665 << (again ? "1 мин 05 сек" : "61 мин 05 сек")
        << (again ? "1 мин 05 сек" : "61 мин 05 сек");
}

// The pupil starts, spends the row's seconds on the first problem, solves it
// and presses Next. The clocks read as the row says while the problem is on
// and once it is solved, when the problem clock stands; after Next the total
// holds the problem's time and the problem clock starts again from "00 сек".
inline void verifyClocksRead(QWidget& form, const Answers& answers) {
    QFETCH(int, seconds);
    QFETCH(QString, problem);
    QFETCH(QString, total);
    const QString heading = QStringLiteral("Суммарное время:");
    auto* timer = form.findChild<QTimer*>(drillqt::toQString(drill::frame::kTimer));
    QVERIFY(timer != nullptr);
    // The test's own ticks only, however long it takes.
    timer->setInterval(std::numeric_limits<int>::max());
    QCOMPARE(clocksOnScreen(form),
             (QStringList{QStringLiteral("00 сек"), heading, QStringLiteral("0 мин 00 сек")}));
    QTest::mouseClick(form.findChild<QPushButton*>(drillqt::toQString(drill::frame::kStart)),
                      Qt::LeftButton);
    for (int second = 0; second < seconds; ++second) {
        // As the timer itself does, through its connection to the cycle.
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
    }
    const QStringList solving{problem, heading, QStringLiteral("0 мин 00 сек")};
    QCOMPARE(clocksOnScreen(form), solving);
    answers.typeRight();
    QTest::mouseClick(form.findChild<QPushButton*>(drillqt::toQString(drill::frame::kCheck)),
                      Qt::LeftButton);
    QCOMPARE(clocksOnScreen(form), solving);
    QTest::mouseClick(form.findChild<QPushButton*>(drillqt::toQString(drill::frame::kNext)),
                      Qt::LeftButton);
    QCOMPARE(clocksOnScreen(form), (QStringList{QStringLiteral("00 сек"), heading, total}));
}

}  // namespace drillqt::testing
