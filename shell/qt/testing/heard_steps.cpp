// SPDX-License-Identifier: MIT
#include "shell/qt/testing/heard_steps.h"

#include <QAbstractButton>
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

// Drives a drill window by keyboard through one problem and checks what a screen reader would be
// told at one chosen step. A data row names that step, and verifyHeardStep walks this list in
// order, pressing the button of each step before it without listening. At the row's step it
// records accessibility events around the press, then compares them with texts read back from the
// window. The order matters: a step relies on the state the ones before it left, so each row needs
// a window on which Start has not been pressed.
constexpr std::array kSteps = {PupilStep::Start, PupilStep::WrongCheck, PupilStep::RightCheck,
                               PupilStep::Next};

// Both Checks share one button; what tells them apart is the answer typed before the press.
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
    // A failed QVERIFY2 returns from this helper alone, so the caller has to ask
    // QTest::currentTestFailed() before going on.
    QVERIFY2(button != nullptr && button->isVisibleTo(&form),
             qPrintable(name + QStringLiteral(" is not shown")));
    if (QApplication::focusWidget() != button) {
        // No Tab key is sent. The focus is put straight on the button with the reason a Tab would
        // give, so the tab order itself is not exercised here.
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

// The equation is read from the form at the moment of the call, so call this after the step's
// button was pressed. Note and said differ only for a wrong answer: the note is the verdict alone,
// while said goes on with the equation.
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
        // Names are keyed by object name, and insert replaces an earlier entry, so of several
        // widgets with the same object name only the last one's text is kept.
        names.insert(control->objectName(), accessibleText(control, QAccessible::Name));
    }
    return names;
}

// What a reader has of a control, its name and its description, and a
// button's caption.
struct Said {
    QString name;
    QString description;
    QString caption;
};

QString captionOf(const QObject* control) {
    const auto* button = qobject_cast<const QAbstractButton*>(control);
    return button != nullptr ? button->text() : QString();
}

QHash<const QObject*, Said> whatEachSays(QWidget& form) {
    QHash<const QObject*, Said> said;
    for (QWidget* control : form.findChildren<QWidget*>()) {
        said.insert(control,
                    {accessibleText(control, QAccessible::Name),
                     accessibleText(control, QAccessible::Description), captionOf(control)});
    }
    return said;
}

// Every change of a name or a description a reader hears of tells something
// new: a change that leaves the text as it was may be said once more. And no
// control's name or description changes while it has the focus, from the
// button the pupil pressed to the control the focus goes to, which Orca 43
// would say once more too.
void verifyEveryChangeIsNewAndAwayFromTheFocus(const std::vector<HeardEvent>& events,
                                               QHash<const QObject*, Said> said,
                                               const QObject* focused) {
    for (const HeardEvent& event : events) {
        if (event.type == QAccessible::Focus) {
            focused = event.source.data();
            continue;
        }
        const bool name = event.type == QAccessible::NameChanged;
        if (!name && event.type != QAccessible::DescriptionChanged) {
            continue;
        }
        const QString what = name ? QStringLiteral("name") : QStringLiteral("description");
        const QString now = name ? event.name : event.description;
        const auto known = said.find(event.source.data());
        // Qt tells of a new caption on a button as a change of its name, even
        // where the button's name is its own and stays.
        const bool newCaption =
            name && known != said.end() && captionOf(event.source.data()) != known->caption;
        if (known != said.end() && !newCaption) {
            QString& before = name ? known->name : known->description;
            QVERIFY2(now != before,
                     qPrintable(event.control + QStringLiteral(" told of a change of its ") + what +
                                QStringLiteral(" that left it \"") + now + QStringLiteral("\"")));
            before = now;
        }
        QVERIFY2(event.source.data() != focused,
                 qPrintable(event.control + QStringLiteral(" changed its ") + what +
                            QStringLiteral(" to \"") + now +
                            QStringLiteral("\" while it had the focus")));
    }
}

// The verdict of a Check, and nothing at Start or Next, is announced from the
// verdict label where Qt raises announcements.
void verifyAnnounced(QWidget& form, Heard heard) {
    const std::vector<HeardAnnouncement> announcements = announcementsHeard();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QStringList messages;
    for (const HeardAnnouncement& announcement : announcements) {
        // The cast gives both sides the same pointer type, which QCOMPARE needs.
        QCOMPARE(announcement.source.data(),
                 static_cast<QObject*>(form.findChild<QLabel*>(toQString(drill::frame::kVerdict))));
        messages << announcement.message;
    }
    // Whole lists are compared, so a verdict announced twice fails as surely as a missing one.
    // After a wrong answer the message is the verdict without the equation.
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

void addHeardStepColumns() {
    QTest::addColumn<PupilStep>("step");
    QTest::addColumn<QStringList>("toggles");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<Heard>("heard");
}

void addHeardStepRows(std::string_view firstFieldName) {
    const QString firstField = toQString(firstFieldName);
    addHeardStepColumns();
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

        const QHash<const QObject*, Said> saidBefore = whatEachSays(form);
        QObject* const pressed = QApplication::focusWidget();
        startListening();
        pressSpace();
        if (QTest::currentTestFailed()) {
            return;
        }
        const std::vector<HeardEvent> events = eventsHeard();
        verifyEveryChangeIsNewAndAwayFromTheFocus(events, saidBefore, pressed);
        if (QTest::currentTestFailed()) {
            return;
        }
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
