// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTime>
#include <QTimer>
#include <QtTest>

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "shell/control_names.h"
#include "shell/control_spec.h"
#include "shell/qt/drill_app.h"
#include "shell/qt/qt_text.h"
#include "shell/qt/testing/design_values.h"
#include "shell/testing/answer_key.h"

namespace drillqt::testing {

// A program's running window, worked by a pupil: real clicks on its buttons
// and real key presses in its text boxes. Controls are found by their names.
template <class Drill>
class Pupil {
public:
    using App = DrillApp<Drill>;

    explicit Pupil(const drill::WindowDesign& design) : app_(std::make_unique<App>(design)) {}
    // The problems the seed draws, the same every time.
    Pupil(const drill::WindowDesign& design, std::uint32_t seed)
        : app_(std::make_unique<App>(design, seed)) {}
    // The problems of a program started at that time of day.
    Pupil(const drill::WindowDesign& design, const QTime& timeOfDay)
        : app_(std::make_unique<App>(design, timeOfDay)) {}

    App& app() { return *app_; }
    QWidget& form() { return app_->window(); }
    Drill& drill() { return app_->program().drill(); }

    // Shows the window and waits until it has the keyboard.
    bool showActive() {
        form().show();
        form().activateWindow();
        return QTest::qWaitForWindowActive(&form());
    }

    template <class Widget = QWidget>
    Widget* find(std::string_view name) {
        return form().template findChild<Widget*>(drillqt::toQString(name),
                                                  Qt::FindChildrenRecursively);
    }
    QLabel* label(std::string_view name) { return find<QLabel>(name); }
    QLineEdit* field(std::string_view name) { return find<QLineEdit>(name); }
    QPushButton* button(std::string_view name) { return find<QPushButton>(name); }
    QTimer* timer() { return find<QTimer>(drill::frame::kTimer); }

    QString caption(std::string_view name) { return label(name)->text(); }
    bool shown(std::string_view name) { return find(name)->isVisibleTo(&form()); }
    // The name of the control with the keyboard, or nothing.
    QString focusName() const {
        const QWidget* focus = QApplication::focusWidget();
        return focus == nullptr ? QString() : focus->objectName();
    }

    void click(std::string_view name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    // Types into the box as a pupil does; a disabled box takes nothing.
    void type(std::string_view name, const QString& text) { QTest::keyClicks(field(name), text); }
    // Types each value into its field, in decimal.
    void typeAnswer(std::span<const drill::testing::FieldValue> answer) {
        for (const drill::testing::FieldValue& entry : answer) {
            type(entry.field, QString::number(entry.value));
        }
    }
    void clear(std::string_view name) {
        QLineEdit* edit = field(name);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
    }

private:
    std::unique_ptr<App> app_;
};

}  // namespace drillqt::testing
