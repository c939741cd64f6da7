// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <span>
#include <string_view>
#include <vector>

namespace drillqt::testing {

// What an assistive technology reads of a widget: its name or description as
// the widget's accessible interface gives it.
QString accessibleText(QWidget* widget, QAccessible::Text which);

// What a screen reader says of a control after its own name: the note its
// name carries after ": ", then its description.
QString toldAfterName(const QString& name, const QString& description);
QString toldAfterName(QWidget* widget);

// An alert as an assistive technology hears it: where it came from and the
// name that place had at that moment, which is what gets spoken.
struct HeardAlert {
    QPointer<QObject> source;
    QString name;
};

// An announcement as an assistive technology hears it: where it came from and
// the message it carries, which is what gets spoken wherever the focus is. Qt
// raises them from 6.8 on.
struct HeardAnnouncement {
    QPointer<QObject> source;
    QString message;
};

// An accessibility event as a screen reader's bridge gets it: a move of the
// focus, a change of a name or a description, an alert, an announcement, or a change of
// a text box's text or caret, with what the control that raised it was called
// and said at that very moment; and an announcement's message, or the text
// that a change of text put in or took out.
struct HeardEvent {
    QAccessible::Event type = QAccessible::InvalidEvent;
    QPointer<QObject> source;
    QString control;
    QString name;
    QString description;
    QString message;
};

// Whether the event tells a screen reader that a text box's text or caret
// changed. Qt raises an insertion of nothing when a box's text is first set,
// which its bridge passes on as no change at all.
bool isTextChange(const HeardEvent& event);

// Listens to the accessibility events of the whole application, as a screen
// reader's bridge does, from the first call on. Forgets what was heard so far.
void startListening();
// The alerts heard since startListening, oldest first.
std::vector<HeardAlert> alertsHeard();
// The announcements heard since startListening, oldest first; none before Qt
// 6.8.
std::vector<HeardAnnouncement> announcementsHeard();
// The events heard since startListening, oldest first.
std::vector<HeardEvent> eventsHeard();

// The equation row as it reads on screen: the labels taken left to right by
// where their widgets stand, their captions in words.
QString equationOnScreen(QWidget& form, std::span<const std::string_view> labels);

}  // namespace drillqt::testing
