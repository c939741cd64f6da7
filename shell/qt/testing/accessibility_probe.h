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

// An alert as an assistive technology hears it: where it came from and the
// name that place had at that moment, which is what gets spoken.
struct HeardAlert {
    QPointer<QObject> source;
    QString name;
};

// An accessibility event as a screen reader's bridge gets it: a move of the
// focus, a change of a description, or an alert, with what the control that
// raised it was called and said at that very moment.
struct HeardEvent {
    QAccessible::Event type = QAccessible::InvalidEvent;
    QPointer<QObject> source;
    QString control;
    QString name;
    QString description;
};

// Listens to the accessibility events of the whole application, as a screen
// reader's bridge does, from the first call on. Forgets what was heard so far.
void startListening();
// The alerts heard since startListening, oldest first.
std::vector<HeardAlert> alertsHeard();
// The focus moves, description changes and alerts heard since startListening,
// oldest first.
std::vector<HeardEvent> eventsHeard();

// The equation row as it reads on screen: the labels taken left to right by
// where their widgets stand, their captions in words.
QString equationOnScreen(QWidget& form, std::span<const std::string_view> labels);

}  // namespace drillqt::testing
