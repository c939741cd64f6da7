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

// Listens to the accessibility events of the whole application, as a screen
// reader's bridge does, from the first call on. Forgets what was heard so far.
void listenForAlerts();
// The alerts heard since listenForAlerts, oldest first.
std::vector<HeardAlert> alertsHeard();

// The equation row as it reads on screen: the labels taken left to right by
// where their widgets stand, their captions in words.
QString equationOnScreen(QWidget& form, std::span<const std::string_view> labels);

}  // namespace drillqt::testing
