#pragma once

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QtTest>

#include <memory>
#include <string_view>

#include "shell/qt/drill_window.h"
#include "termspot/coefficient_drill.h"
#include "termspot/termspot_window.h"

namespace termspot::testing {

inline QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The running program, worked by a pupil: real clicks on its buttons and real
// key presses in its text boxes.
class WindowDriver {
public:
    using App = drillqt::DrillApp<CoefficientDrill>;

    WindowDriver() : app_(std::make_unique<App>(windowDesign())) {}

    App& app() { return *app_; }
    QWidget& form() { return app_->window(); }
    const CoefficientDrill& drill() { return app_->program().drill(); }

    // Shows the window and waits until it has the keyboard.
    bool showActive() {
        form().show();
        form().activateWindow();
        return QTest::qWaitForWindowActive(&form());
    }

    template <class Widget = QWidget>
    Widget* find(std::string_view name) {
        return form().findChild<Widget*>(toQString(name), Qt::FindChildrenRecursively);
    }
    QLabel* label(std::string_view name) { return find<QLabel>(name); }
    QLineEdit* field(std::string_view name) { return find<QLineEdit>(name); }
    QPushButton* button(std::string_view name) { return find<QPushButton>(name); }

    QString caption(std::string_view name) { return label(name)->text(); }
    bool shown(std::string_view name) { return find(name)->isVisibleTo(&form()); }

    void click(std::string_view name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    // Types into the box as a pupil does; a disabled box takes nothing.
    void type(std::string_view name, const QString& text) { QTest::keyClicks(field(name), text); }
    void clear(std::string_view name) {
        QLineEdit* edit = field(name);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
    }

    void typeAnswer(int a, int b, int c) {
        type("Text4", QString::number(a));
        type("Text5", QString::number(b));
        type("Text6", QString::number(c));
    }
    void typeRightAnswer() { typeAnswer(drill().a(), drill().b(), drill().c()); }
    // Every value is right but b, which is one too big.
    void typeWrongAnswer() { typeAnswer(drill().a(), drill().b() + 1, drill().c()); }

    // Solves the problem on view, after as many wrong attempts as asked, and
    // moves on to the next.
    void solve(int wrongAttempts) {
        for (int attempt = 0; attempt < wrongAttempts; ++attempt) {
            typeWrongAnswer();
            click("Command1");
        }
        typeRightAnswer();
        click("Command1");
        click("Command3");
    }

private:
    std::unique_ptr<App> app_;
};

}  // namespace termspot::testing
