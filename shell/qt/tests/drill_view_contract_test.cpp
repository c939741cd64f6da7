// SPDX-License-Identifier: MIT
// What the logic may rely on of a DrillView, run alike against the fake window
// of the core tests and against WidgetDrillView over a real window, so that the
// two cannot drift apart unseen. Widths are the one thing they measure each in
// its own way (the fake by a fixed rule, the window by the font), so only what
// follows from the rule of self-sizing is compared.

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "shell/control_names.h"
#include "shell/drill_view.h"
#include "shell/qt/drill_app.h"
#include "shell/qt/drill_window.h"
#include "shell/qt/qt_text.h"
#include "shell/qt/tests/test_window.h"
#include "shell/testing/state_drill_view.h"
#include "shell/window_frame.h"

namespace drillqt::testing {

// The fake window, and what a test reads of it beside the DrillView.
class FakeWindow {
public:
    FakeWindow() : view_(drill::windowControls(testDesign())) {
        view_.onTextChanged = [this](std::string_view field) { changes.emplace_back(field); };
    }

    drill::DrillView& view() { return view_; }
    bool visible(std::string_view name) const { return view_.isVisible(name); }
    bool enabled(std::string_view name) const { return view_.isEnabled(name); }
    std::string focus() const { return view_.focus(); }
    bool timerRunning() const { return view_.timerEnabled(); }
    std::string description(std::string_view name) const { return view_.control(name).description; }

    // The text boxes whose change was reported, in order.
    std::vector<std::string> changes;

private:
    drill::testing::StateDrillView view_;
};

// The real window, shown and active so that it can take the focus.
class RealWindow {
public:
    RealWindow() : window_(testDesign()) {
        for (QLineEdit* edit : window_.findChildren<QLineEdit*>()) {
            QObject::connect(edit, &QLineEdit::textChanged, &window_,
                             [this, edit] { changes.push_back(edit->objectName().toStdString()); });
        }
        window_.show();
        window_.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window_));
    }

    drill::DrillView& view() { return window_.view(); }
    bool visible(std::string_view name) const { return widget(name)->isVisibleTo(&window_); }
    bool enabled(std::string_view name) const { return widget(name)->isEnabled(); }
    std::string focus() const {
        const QWidget* focused = QApplication::focusWidget();
        return focused == nullptr ? std::string() : focused->objectName().toStdString();
    }
    bool timerRunning() const {
        return window_.findChild<QTimer*>(toQString(drill::frame::kTimer))->isActive();
    }
    std::string description(std::string_view name) const {
        return widget(name)->accessibleDescription().toStdString();
    }

    std::vector<std::string> changes;

private:
    QWidget* widget(std::string_view name) const {
        auto* found = window_.findChild<QWidget*>(toQString(name));
        if (found == nullptr) {
            throw std::logic_error("the test window has no widget " + std::string(name));
        }
        return found;
    }

    drillqt::DrillWindow window_;
};

}  // namespace drillqt::testing

namespace {

using drillqt::testing::FakeWindow;
using drillqt::testing::RealWindow;
using namespace drillqt::testing::test_window;
namespace frame = drill::frame;
namespace row = drill::row;

template <class Window>
class DrillViewContract : public ::testing::Test {
protected:
    Window window;
    drill::DrillView& view = window.view();
};

using Windows = ::testing::Types<FakeWindow, RealWindow>;
TYPED_TEST_SUITE(DrillViewContract, Windows);

constexpr std::string_view kUnknown = "Text99";

// Every operation that names a control, applied to a name the window lacks.
struct NamedOperation {
    std::string name;
    std::function<void(drill::DrillView&, std::string_view)> call;
};

const std::vector<NamedOperation>& namedOperations() {
    using View = drill::DrillView;
    using Name = std::string_view;
    static const std::vector<NamedOperation> operations = {
        {"setCaption", [](View& v, Name n) { v.setCaption(n, "1"); }},
        {"getCaption", [](View& v, Name n) { (void)v.getCaption(n); }},
        {"setText", [](View& v, Name n) { v.setText(n, "1"); }},
        {"getText", [](View& v, Name n) { (void)v.getText(n); }},
        {"setVisible", [](View& v, Name n) { v.setVisible(n, false); }},
        {"setEnabled", [](View& v, Name n) { v.setEnabled(n, false); }},
        {"setFocus", [](View& v, Name n) { v.setFocus(n); }},
        {"getLeft", [](View& v, Name n) { (void)v.getLeft(n); }},
        {"setLeft", [](View& v, Name n) { v.setLeft(n, 100); }},
        {"getWidth", [](View& v, Name n) { (void)v.getWidth(n); }},
        {"setWidth", [](View& v, Name n) { v.setWidth(n, 100); }},
        {"setFontName", [](View& v, Name n) { v.setFontName(n, "Arial"); }},
        {"setFontSize", [](View& v, Name n) { v.setFontSize(n, 12); }},
        {"getFontSize", [](View& v, Name n) { (void)v.getFontSize(n); }},
        {"setDescription", [](View& v, Name n) { v.setDescription(n, "words"); }},
        {"setNameNote", [](View& v, Name n) { v.setNameNote(n, "words"); }},
        {"announce", [](View& v, Name n) { v.announce(n); }},
    };
    return operations;
}

TYPED_TEST(DrillViewContract, AnUnknownNameIsAnErrorThatNamesIt) {
    for (const NamedOperation& operation : namedOperations()) {
        SCOPED_TRACE(operation.name);
        try {
            operation.call(this->view, kUnknown);
            ADD_FAILURE() << "no error for a control the window does not have";
        } catch (const std::out_of_range& error) {
            EXPECT_NE(std::string(error.what()).find(kUnknown), std::string::npos) << error.what();
        }
    }
    EXPECT_TRUE(this->window.changes.empty());
}

TYPED_TEST(DrillViewContract, TheWindowStartsAsItsTableSays) {
    EXPECT_EQ(this->view.getCaption(kPrompt), "Решите:");
    EXPECT_EQ(this->view.getCaption(frame::kStart), "Старт");
    EXPECT_EQ(this->view.getText(kFirstField), "");
    EXPECT_EQ(this->view.getLeft(row::kA), 1935);
    EXPECT_EQ(this->view.getWidth(kFixedLabel), 1140);
    EXPECT_EQ(this->view.getFontSize(row::kA), 69.75);
    EXPECT_TRUE(this->window.visible(frame::kStart));
    EXPECT_TRUE(this->window.enabled(kFirstField));
    // The table enables Timer1; the cycle's load stops it.
    EXPECT_TRUE(this->window.timerRunning());
}

// Every control shows one text, whichever operation writes or reads it.
struct OneTextCase {
    std::string name;
    std::string_view control;
    bool writeAsCaption;
    bool readAsCaption;
};

const std::vector<OneTextCase> kOneTextCases = {
    {"label caption read as its text", kPrompt, true, false},
    {"label text read as its caption", kPrompt, false, true},
    {"button caption read as its text", kToggle, true, false},
    {"box text read as its caption", kFirstField, false, true},
    {"box caption read as its text", kSecondField, true, false},
    {"box caption read as its caption", kThirdField, true, true},
};

TYPED_TEST(DrillViewContract, EveryControlShowsOneText) {
    for (const OneTextCase& c : kOneTextCases) {
        SCOPED_TRACE(c.name);
        const std::string text = "-12 " + c.name;
        if (c.writeAsCaption) {
            this->view.setCaption(c.control, text);
        } else {
            this->view.setText(c.control, text);
        }
        EXPECT_EQ(
            c.readAsCaption ? this->view.getCaption(c.control) : this->view.getText(c.control),
            text);
    }
}

// A change of a box's text is reported however it was made and whatever the
// box's state; no change, and no label, reports nothing.
struct ChangeCase {
    std::string name;
    std::string_view control;
    bool shown;
    bool enabled;
    bool asCaption;
    std::vector<std::string_view> changes;
};

const std::vector<ChangeCase> kChangeCases = {
    {"box", kFirstField, true, true, false, {kFirstField, kFirstField}},
    {"box set by its caption", kFirstField, true, true, true, {kFirstField, kFirstField}},
    {"disabled box", kSecondField, true, false, false, {kSecondField, kSecondField}},
    {"hidden box", kThirdField, false, true, false, {kThirdField, kThirdField}},
    {"label", kPrompt, true, true, false, {}},
    {"button", kToggle, true, true, true, {}},
};

TYPED_TEST(DrillViewContract, AChangeOfABoxsTextIsReportedOnce) {
    for (const ChangeCase& c : kChangeCases) {
        SCOPED_TRACE(c.name);
        this->view.setVisible(c.control, c.shown);
        this->view.setEnabled(c.control, c.enabled);
        this->window.changes.clear();
        const auto write = [&](std::string_view text) {
            if (c.asCaption) {
                this->view.setCaption(c.control, text);
            } else {
                this->view.setText(c.control, text);
            }
        };
        write("5");
        write("5");
        write("");
        EXPECT_EQ(this->window.changes,
                  std::vector<std::string>(c.changes.begin(), c.changes.end()));
        EXPECT_EQ(this->view.getText(c.control), "");
    }
}

struct StateCase {
    std::string name;
    std::string_view control;
    bool shown;
    bool enabled;
};

const std::vector<StateCase> kStateCases = {
    {"box disabled", kFirstField, true, false},
    {"box hidden", kSecondField, false, true},
    {"box disabled and hidden", kThirdField, false, false},
    {"label hidden", kPrompt, false, true},
    {"button hidden and disabled", kToggle, false, false},
};

TYPED_TEST(DrillViewContract, AHiddenOrDisabledControlKeepsItsText) {
    for (const StateCase& c : kStateCases) {
        SCOPED_TRACE(c.name);
        this->view.setCaption(c.control, "5/7");
        this->view.setVisible(c.control, c.shown);
        this->view.setEnabled(c.control, c.enabled);
        EXPECT_EQ(this->window.visible(c.control), c.shown);
        EXPECT_EQ(this->window.enabled(c.control), c.enabled);
        EXPECT_EQ(this->view.getText(c.control), "5/7");
        this->view.setText(c.control, "-3");
        EXPECT_EQ(this->view.getCaption(c.control), "-3");
        this->view.setVisible(c.control, true);
        this->view.setEnabled(c.control, true);
        EXPECT_TRUE(this->window.visible(c.control));
        EXPECT_TRUE(this->window.enabled(c.control));
        EXPECT_EQ(this->view.getText(c.control), "-3");
    }
}

TYPED_TEST(DrillViewContract, TheFocusGoesWhereTheLogicPutsIt) {
    for (const std::string_view box : {kSecondField, kThirdField, kFirstField}) {
        this->view.setFocus(box);
        EXPECT_EQ(this->window.focus(), box);
    }
}

TYPED_TEST(DrillViewContract, LeftEdgesKeepTheirFraction) {
    for (const double twips : {1234.5, 3212.25, 7.4, 0.0}) {
        this->view.setLeft(row::kA, twips);
        EXPECT_EQ(this->view.getLeft(row::kA), twips);
    }
}

TYPED_TEST(DrillViewContract, ASelfSizingLabelTakesItsCaptionsWidthAtOnce) {
    drill::DrillView& view = this->view;
    view.setCaption(row::kA, "-");
    const double sign = view.getWidth(row::kA);
    view.setCaption(row::kA, "-17");
    EXPECT_GT(view.getWidth(row::kA), 2.5 * sign);
    view.setCaption(row::kA, "");
    EXPECT_EQ(view.getWidth(row::kA), 0);
    EXPECT_EQ(view.getLeft(row::kA), 1935);

    // A width set by the logic holds until the caption changes again.
    view.setWidth(row::kA, 1);
    EXPECT_EQ(view.getWidth(row::kA), 1);
    view.setCaption(row::kA, "5");
    EXPECT_GT(view.getWidth(row::kA), 15);
}

TYPED_TEST(DrillViewContract, ASelfSizingLabelFollowsItsFont) {
    drill::DrillView& view = this->view;
    view.setCaption(row::kA, "+7");
    const double designWidth = view.getWidth(row::kA);
    view.setFontSize(row::kA, 32.5);
    EXPECT_EQ(view.getFontSize(row::kA), 32.5);
    EXPECT_LT(view.getWidth(row::kA), designWidth);
    view.setFontSize(row::kA, 69.75);
    EXPECT_EQ(view.getWidth(row::kA), designWidth);
}

TYPED_TEST(DrillViewContract, AFixedLabelKeepsItsWidth) {
    this->view.setCaption(kFixedLabel, "a much longer caption");
    EXPECT_EQ(this->view.getWidth(kFixedLabel), 1140);
    this->view.setWidth(kFixedLabel, 2000);
    EXPECT_EQ(this->view.getWidth(kFixedLabel), 2000);
}

TYPED_TEST(DrillViewContract, TheTimerRunsWhileEnabled) {
    this->view.setTimerEnabled(true);
    EXPECT_TRUE(this->window.timerRunning());
    this->view.setTimerEnabled(true);
    EXPECT_TRUE(this->window.timerRunning());
    this->view.setTimerEnabled(false);
    EXPECT_FALSE(this->window.timerRunning());
}

TYPED_TEST(DrillViewContract, ADescriptionIsKeptUntilTheNext) {
    this->view.setDescription(kFirstField, "шесть икс квадрат равно нулю");
    EXPECT_EQ(this->window.description(kFirstField), "шесть икс квадрат равно нулю");
    EXPECT_EQ(this->window.description(kSecondField), "");
    this->view.setDescription(kFirstField, "");
    EXPECT_EQ(this->window.description(kFirstField), "");
}

// The application the real windows need, made only when tests run (not when
// they are listed); from then on any warning Qt prints is a failure.
class QtApplication : public ::testing::Environment {
public:
    QtApplication(int& argc, char** argv) : argc_(argc), argv_(argv) {}

    void SetUp() override {
        app_ = std::make_unique<QApplication>(argc_, argv_);
        drillqt::prepareApplication(*app_);
        qInstallMessageHandler(failOnWarning);
    }
    void TearDown() override { app_.reset(); }

private:
    static void failOnWarning(QtMsgType type, const QMessageLogContext& /*context*/,
                              const QString& message) {
        if (type != QtDebugMsg && type != QtInfoMsg) {
            ADD_FAILURE() << "Qt: " << message.toStdString();
        }
    }

    int& argc_;
    char** argv_;
    std::unique_ptr<QApplication> app_;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new QtApplication(argc, argv));
    return RUN_ALL_TESTS();
}
