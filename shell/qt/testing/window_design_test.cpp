// SPDX-License-Identifier: MIT
#include "shell/qt/testing/window_design_test.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "shell/control_names.h"
#include "shell/qt/control_builder.h"
#include "shell/qt/drill_palette.h"
#include "shell/qt/qt_text.h"
#include "shell/qt/testing/design_values.h"
#include "shell/testing/design_faults.h"
#include "shell/window_frame.h"

namespace drillqt::testing {
namespace {

using drill::ControlKind;
using drill::ControlSpec;

const char* className(ControlKind kind) {
    switch (kind) {
        case ControlKind::Label:
            return "QLabel";
        case ControlKind::TextBox:
            return "QLineEdit";
        case ControlKind::Button:
            return "QPushButton";
        case ControlKind::Frame:
            return "QGroupBox";
        case ControlKind::Shape:
            return "drillqt::ShapeWidget";
        case ControlKind::Timer:
            return "QTimer";
    }
    return "";
}

// The palette roles a control of the kind paints its back and its text in.
std::pair<QPalette::ColorRole, QPalette::ColorRole> colourRoles(ControlKind kind) {
    switch (kind) {
        case ControlKind::TextBox:
            return {QPalette::Base, QPalette::Text};
        case ControlKind::Button:
            return {QPalette::Button, QPalette::ButtonText};
        default:
            return {QPalette::Window, QPalette::WindowText};
    }
}

bool isSet(drill::Colour colour) {
    return colour != drill::kSystemColour && colour != drill::kTransparent;
}

constexpr std::initializer_list<ControlKind> kWidgetKinds = {
    ControlKind::Label, ControlKind::TextBox, ControlKind::Button, ControlKind::Frame,
    ControlKind::Shape};

}  // namespace

WindowDesignTest::WindowDesignTest(const drill::WindowDesign& design, WindowFactory makeWindow,
                                   std::vector<LoadedFontSize> loadedFontSizes)
    : design_(design),
      rows_(drill::windowControls(design)),
      makeWindow_(std::move(makeWindow)),
      loadedFontSizes_(std::move(loadedFontSizes)) {}

void WindowDesignTest::initTestCase() {
    prepareApplication(*qApp);
    // Shown, as the pupil sees it.
    loaded_ = makeWindow_();
    loaded_.window->show();
    built_ = bareWindow(design_)();
}

void WindowDesignTest::cleanupTestCase() {
    loaded_ = {};
    built_ = {};
}

void WindowDesignTest::addRowsOfKinds(std::initializer_list<ControlKind> kinds) {
    QTest::addColumn<QString>("name");
    for (const ControlSpec& r : rows_) {
        if (std::find(kinds.begin(), kinds.end(), r.kind) != kinds.end()) {
            QTest::newRow(std::string(r.name).c_str()) << drillqt::toQString(r.name);
        }
    }
}

void WindowDesignTest::addRowsWithAFont() {
    QTest::addColumn<QString>("name");
    for (const ControlSpec& r : rows_) {
        if (!r.fontFace.empty()) {
            QTest::newRow(std::string(r.name).c_str()) << drillqt::toQString(r.name);
        }
    }
}

const ControlSpec& WindowDesignTest::row(const QString& name) const {
    const std::string wanted = name.toStdString();
    const auto found = std::find_if(rows_.begin(), rows_.end(),
                                    [&](const ControlSpec& r) { return r.name == wanted; });
    if (found == rows_.end()) {
        qFatal("the design has no row %s", qPrintable(name));
    }
    return *found;
}

QWidget* WindowDesignTest::widget(const QString& name) const {
    auto* found = loaded_.window->findChild<QWidget*>(name, Qt::FindChildrenRecursively);
    if (found == nullptr) {
        qFatal("the window has no control %s", qPrintable(name));
    }
    return found;
}

// 11880 x 8520 twips of client area, in pink.
void WindowDesignTest::theWindowIsForm1WithItsTitleSizeAndColour() {
    DrillWindow& window = *loaded_.window;
    QCOMPARE(window.objectName(), drillqt::toQString(drill::kFormName));
    QCOMPARE(window.windowTitle(), drillqt::toQString(design_.title));
    QCOMPARE(window.size(), QSize(792, 568));
    // &H00FFC0FF&.
    QCOMPARE(window.palette().color(QPalette::Window), QColor(255, 192, 255));
    QVERIFY(window.autoFillBackground());
}

// Parents, the Tab order, accessible names and places, over the whole design.
void WindowDesignTest::theDesignHoldsTogether() {
    QStringList faults;
    for (const std::string& fault : drill::testing::designFaults(design_)) {
        faults << QString::fromStdString(fault);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void WindowDesignTest::everyRowMakesOneControlOfItsKindUnderItsParent_data() {
    addRowsOfKinds({ControlKind::Label, ControlKind::TextBox, ControlKind::Button,
                    ControlKind::Frame, ControlKind::Shape, ControlKind::Timer});
}
void WindowDesignTest::everyRowMakesOneControlOfItsKindUnderItsParent() {
    QFETCH(QString, name);
    const ControlSpec& r = row(name);
    const QList<QObject*> found = loaded_.window->findChildren<QObject*>(name);
    QCOMPARE(found.size(), 1);
    QObject* control = found.front();
    QCOMPARE(control->metaObject()->className(), className(r.kind));
    const QString parent = drillqt::toQString(r.parent.empty() ? drill::kFormName : r.parent);
    QCOMPARE(control->parent()->objectName(), parent);
}

void WindowDesignTest::everyControlIsShownEnabledAndFocusableAsItsRowSays_data() {
    addRowsOfKinds(kWidgetKinds);
}
void WindowDesignTest::everyControlIsShownEnabledAndFocusableAsItsRowSays() {
    QFETCH(QString, name);
    const ControlSpec& r = row(name);
    QWidget* control = built_.window->findChild<QWidget*>(name, Qt::FindChildrenRecursively);
    QVERIFY(control != nullptr);
    QCOMPARE(control->isVisibleTo(built_.window), r.visible);
    QCOMPARE(control->isEnabled(), r.enabled);
    QCOMPARE(control->focusPolicy(), r.tabIndex >= 0 ? Qt::StrongFocus : Qt::NoFocus);
}

// Places are relative to the parent. A self-sizing label keeps its row's left
// and top and takes the size of its caption in its font; an empty caption
// takes no width at all and keeps its row's height.
void WindowDesignTest::everyControlStandsWhereItsRowPutsIt_data() {
    addRowsOfKinds(kWidgetKinds);
}
void WindowDesignTest::everyControlStandsWhereItsRowPutsIt() {
    QFETCH(QString, name);
    const ControlSpec& r = row(name);
    const QRect placed = widget(name)->geometry();
    QCOMPARE(placed.topLeft(), QPoint(toPixels(r.left), toPixels(r.top)));
    if (r.autoSize) {
        auto* label = qobject_cast<QLabel*>(widget(name));
        QVERIFY2(label != nullptr, "only labels size themselves");
        const QSize size =
            label->text().isEmpty() ? QSize(0, toPixels(r.height)) : label->sizeHint();
        QCOMPARE(placed.size(), size);
    } else {
        QCOMPARE(placed.size(), QSize(toPixels(r.width), toPixels(r.height)));
    }
}

// Shapes paint their own colours; the adapter's tests look at their pixels. A
// system colour is the style's; the active colours are compared, since a
// disabled control greys its text as it should.
void WindowDesignTest::everyControlHasItsRowsColours_data() {
    addRowsOfKinds(
        {ControlKind::Label, ControlKind::TextBox, ControlKind::Button, ControlKind::Frame});
}
void WindowDesignTest::everyControlHasItsRowsColours() {
    QFETCH(QString, name);
    const ControlSpec& r = row(name);
    QWidget* control = widget(name);
    const auto [backRole, foreRole] = colourRoles(r.kind);
    const QPalette palette = control->palette();
    // A colour left to the system is the light palette's, whatever the desktop's.
    const QPalette standard = lightPalette();
    const auto expected = [&](drill::Colour colour, QPalette::ColorRole role) {
        return isSet(colour) ? toQColor(colour) : standard.color(QPalette::Active, role);
    };
    QCOMPARE(palette.color(QPalette::Active, backRole), expected(r.back, backRole));
    QCOMPARE(palette.color(QPalette::Active, foreRole), expected(r.fore, foreRole));
    if (r.kind == ControlKind::Label || r.kind == ControlKind::Frame) {
        QVERIFY2(control->autoFillBackground(), "labels and frames paint their own background");
    }
}

void WindowDesignTest::everyControlHasItsRowsFont_data() {
    addRowsWithAFont();
}
void WindowDesignTest::everyControlHasItsRowsFont() {
    QFETCH(QString, name);
    const ControlSpec& r = row(name);
    double points = r.fontSize;
    for (const LoadedFontSize& changed : loadedFontSizes_) {
        if (changed.name == r.name) {
            points = changed.points;
        }
    }
    const QFont font = widget(name)->font();
    QCOMPARE(font.family(), drillqt::toQString(r.fontFace));
    QCOMPARE(font.pointSizeF(), points);
    QCOMPARE(static_cast<int>(font.weight()), r.weight);
    QCOMPARE(font.italic(), r.italic);
    QCOMPARE(font.underline(), r.underline);
}

void WindowDesignTest::labelsAndTextBoxesAreAlignedAsTheirRowsSay_data() {
    addRowsOfKinds({ControlKind::Label, ControlKind::TextBox});
}
void WindowDesignTest::labelsAndTextBoxesAreAlignedAsTheirRowsSay() {
    QFETCH(QString, name);
    const ControlSpec& r = row(name);
    QWidget* control = widget(name);
    const Qt::Alignment alignment = r.kind == ControlKind::Label
                                        ? qobject_cast<QLabel*>(control)->alignment()
                                        : qobject_cast<QLineEdit*>(control)->alignment();
    QCOMPARE(alignment & Qt::AlignHorizontal_Mask, horizontalAlignment(r.align));
}

void WindowDesignTest::everyControlShowsItsRowsCaption_data() {
    addRowsOfKinds({ControlKind::Label, ControlKind::TextBox, ControlKind::Button});
}
void WindowDesignTest::everyControlShowsItsRowsCaption() {
    QFETCH(QString, name);
    const ControlSpec& r = row(name);
    QWidget* control = widget(name);
    QString shown;
    if (auto* label = qobject_cast<QLabel*>(control)) {
        shown = label->text();
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        shown = edit->text();
    } else {
        shown = qobject_cast<QPushButton*>(control)->text();
    }
    QCOMPARE(shown, drillqt::toQString(r.caption));
}

}  // namespace drillqt::testing
