// SPDX-License-Identifier: MIT
#include "shell/qt/testing/heard_steps.h"

#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QtGlobal>
#include <QtTest>

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "shell/control_names.h"
#include "shell/qt/qt_text.h"
#include "shell/qt/testing/accessibility_probe.h"
#include "shell/qt/testing/design_values.h"
#include "shell/reader_wording.h"

namespace drillqt::testing {
namespace {

constexpr std::array kSteps = {PupilStep::Start, PupilStep::WrongCheck, PupilStep::RightCheck,
                               PupilStep::Next};

QString buttonOf(PupilStep step) {
    switch (step) {
        case PupilStep::Start:
            return toQString(drill::frame::kStart);
        case PupilStep::WrongCheck:
        case PupilStep::RightCheck:
            return toQString(drill::frame::kCheck);
        case PupilStep::Next:
            return toQString(drill::frame::kNext);
    }
    return {};
}

// The pupil Tabs to the button, unless it has the focus already.
void tabTo(QWidget& form, const QString& name) {
    auto* button = form.findChild<QPushButton*>(name);
    QVERIFY2(button != nullptr && button->isVisibleTo(&form),
             qPrintable(name + QStringLiteral(" is not shown")));
    if (QApplication::focusWidget() != button) {
        button->setFocus(Qt::TabFocusReason);
    }
}

// Space presses the button that has the focus.
void pressSpace() {
    QVERIFY(QApplication::focusWidget() != nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
}

// What the control that takes the focus must carry after its own name, which
// a braille line shows with it, and all a reader says after that name.
struct Told {
    QString note;
    QString said;
};

Told expectedTold(QWidget& form, Heard heard) {
    const QString equation = equationOnScreen(form, drill::row::kGeneralForm);
    switch (heard) {
        case Heard::Equation:
            return {equation, equation};
        case Heard::WrongVerdictThenEquation:
            return {QStringLiteral("Неправильно!"), QStringLiteral("Неправильно! ") + equation};
        case Heard::RightVerdict:
            return {QStringLiteral("Правильно!"), QStringLiteral("Правильно!")};
    }
    return {};
}

// Every control's name as the window's table gives it, before any note.
QHash<QString, QString> ownNames(QWidget& form) {
    QHash<QString, QString> names;
    for (QWidget* control : form.findChildren<QWidget*>()) {
        names.insert(control->objectName(), accessibleText(control, QAccessible::Name));
    }
    return names;
}

// The verdict of a Check, and nothing at Start or Next, is announced from the
// verdict label where Qt raises announcements.
void verifyAnnounced(QWidget& form, Heard heard) {
    const std::vector<HeardAnnouncement> announcements = announcementsHeard();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QStringList messages;
    for (const HeardAnnouncement& announcement : announcements) {
        QCOMPARE(announcement.source.data(),
                 static_cast<QObject*>(form.findChild<QLabel*>(toQString(drill::frame::kVerdict))));
        messages << announcement.message;
    }
    switch (heard) {
        case Heard::Equation:
            QCOMPARE(messages, QStringList());
            break;
        case Heard::WrongVerdictThenEquation:
            QCOMPARE(messages, QStringList{QStringLiteral("Неправильно!")});
            break;
        case Heard::RightVerdict:
            QCOMPARE(messages, QStringList{QStringLiteral("Правильно!")});
            break;
    }
#else
    Q_UNUSED(form);
    Q_UNUSED(heard);
    QVERIFY(announcements.empty());
#endif
}

}  // namespace

void addHeardStepRows(std::string_view firstFieldName) {
    const QString firstField = toQString(firstFieldName);
    QTest::addColumn<PupilStep>("step");
    QTest::addColumn<QStringList>("toggles");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<Heard>("heard");
    QTest::newRow("Start") << PupilStep::Start << QStringList() << firstField << Heard::Equation;
    QTest::newRow("wrong Check") << PupilStep::WrongCheck << QStringList() << firstField
                                 << Heard::WrongVerdictThenEquation;
    QTest::newRow("right Check") << PupilStep::RightCheck << QStringList()
                                 << toQString(drill::frame::kNext) << Heard::RightVerdict;
    QTest::newRow("Next") << PupilStep::Next << QStringList() << firstField << Heard::Equation;
}

void verifyHeardStep(QWidget& form, const Answers& answers) {
    QFETCH(PupilStep, step);
    QFETCH(QStringList, toggles);
    QFETCH(QString, focus);
    QFETCH(Heard, heard);

    const QHash<QString, QString> names = ownNames(form);
    for (const PupilStep now : kSteps) {
        if (now == PupilStep::WrongCheck) {
            for (const QString& toggle : toggles) {
                QTest::mouseClick(form.findChild<QPushButton*>(toggle), Qt::LeftButton);
            }
            answers.typeWrong();
        } else if (now == PupilStep::RightCheck) {
            answers.typeRight();
        }
        tabTo(form, buttonOf(now));
        if (QTest::currentTestFailed()) {
            return;
        }
        if (now != step) {
            pressSpace();
            continue;
        }

        startListening();
        pressSpace();
        if (QTest::currentTestFailed()) {
            return;
        }
        const std::vector<HeardEvent> events = eventsHeard();
        std::vector<std::size_t> moves;
        QStringList movedTo;
        for (std::size_t i = 0; i < events.size(); ++i) {
            if (events[i].type == QAccessible::Focus) {
                moves.push_back(i);
                movedTo << events[i].control;
            }
        }
        QVERIFY2(moves.size() == 1,
                 qPrintable(QStringLiteral("the focus moved to: ") + movedTo.join(", ")));
        const HeardEvent& arrival = events[moves.front()];
        QCOMPARE(arrival.control, focus);
        for (std::size_t i = 0; i < moves.front(); ++i) {
            QVERIFY2(!isTextChange(events[i]) || events[i].control != focus,
                     qPrintable(focus + QStringLiteral(" changed its text or caret before the "
                                                       "focus came, which silences Orca 43 "
                                                       "(docs/accessibility.md)")));
        }
        verifyAnnounced(form, heard);
        const Told told = expectedTold(form, heard);
        QVERIFY2(told.said.endsWith(QStringLiteral("равно нулю")) || heard == Heard::RightVerdict,
                 qPrintable(told.said));
        QCOMPARE(arrival.name, toQString(drill::nameWithNote(names.value(focus).toStdString(),
                                                             told.note.toStdString())));
        QCOMPARE(toldAfterName(arrival.name, arrival.description), told.said);
        for (std::size_t i = moves.front() + 1; i < events.size(); ++i) {
            const bool changed = events[i].type == QAccessible::NameChanged ||
                                 events[i].type == QAccessible::DescriptionChanged;
            QVERIFY2(!changed || events[i].control != focus,
                     qPrintable(focus + QStringLiteral(" changed its name or description to \"") +
                                events[i].name + QStringLiteral("\", \"") + events[i].description +
                                QStringLiteral("\" after the focus came")));
        }
        // The fields a pupil Tabs to from the one the focus came to are shown
        // by their own names.
        for (QLineEdit* field : form.findChildren<QLineEdit*>()) {
            if (heard != Heard::RightVerdict && field->objectName() != focus) {
                QCOMPARE(accessibleText(field, QAccessible::Name),
                         names.value(field->objectName()));
            }
        }
        if (step == PupilStep::Next) {
            QWidget* next = form.findChild<QPushButton*>(toQString(drill::frame::kNext));
            QCOMPARE(accessibleText(next, QAccessible::Name),
                     names.value(toQString(drill::frame::kNext)));
            QCOMPARE(accessibleText(next, QAccessible::Description), QString());
        }
        return;
    }
}

}  // namespace drillqt::testing
