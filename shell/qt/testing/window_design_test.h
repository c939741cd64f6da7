// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <QWidget>
#include <QtTest>

#include <initializer_list>
#include <iterator>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/control_names.h"
#include "shell/control_spec.h"
#include "shell/qt/testing/widget_test.h"
#include "shell/qt/testing/window_factory.h"

namespace drillqt::testing {

// A control whose font size the load changes from its row's.
struct LoadedFontSize {
    std::string_view name;
    double points = 0;
};

// The drills' load sets the equation row in 54 points and its exponent in 32.
inline constexpr LoadedFontSize kEquationRowAtLoad[] = {
    {drill::row::kA, 54},        {drill::row::kSquaredX, 54}, {drill::row::kB, 54},
    {drill::row::kX, 54},        {drill::row::kC, 54},        {drill::row::kEqualsZero, 54},
    {drill::row::kExponent, 32},
};

// A window as loaded matches its design: every row of
// drill::windowControls(design) made into one control of its kind under its
// parent, at its place, in its colours, font and alignment, showing its
// caption. One QtTest row per control, tagged by its name. Whether a control
// is shown, enabled and focusable is the row's before the load, which changes
// some of them, so that check looks at the window as built, with no drill
// behind it. Both windows are made once: the checks only look.
class WindowDesignTest : public QObject {
    Q_OBJECT
public:
    WindowDesignTest(const drill::WindowDesign& design, WindowFactory makeWindow,
                     std::vector<LoadedFontSize> loadedFontSizes = {});

private slots:
    void initTestCase();
    void cleanupTestCase();

    void theWindowIsForm1WithItsTitleSizeAndColour();
    void theDesignHoldsTogether();
    void everyRowMakesOneControlOfItsKindUnderItsParent_data();
    void everyRowMakesOneControlOfItsKindUnderItsParent();
    void everyControlIsShownEnabledAndFocusableAsItsRowSays_data();
    void everyControlIsShownEnabledAndFocusableAsItsRowSays();
    void everyControlStandsWhereItsRowPutsIt_data();
    void everyControlStandsWhereItsRowPutsIt();
    void everyControlHasItsRowsColours_data();
    void everyControlHasItsRowsColours();
    void everyControlHasItsRowsFont_data();
    void everyControlHasItsRowsFont();
    void labelsAndTextBoxesAreAlignedAsTheirRowsSay_data();
    void labelsAndTextBoxesAreAlignedAsTheirRowsSay();
    void everyControlShowsItsRowsCaption_data();
    void everyControlShowsItsRowsCaption();

private:
    void addRowsOfKinds(std::initializer_list<drill::ControlKind> kinds);
    void addRowsWithAFont();
    const drill::ControlSpec& row(const QString& name) const;
    QWidget* widget(const QString& name) const;

    const drill::WindowDesign& design_;
    std::vector<drill::ControlSpec> rows_;
    WindowFactory makeWindow_;
    std::vector<LoadedFontSize> loadedFontSizes_;
    WindowUnderTest loaded_;
    WindowUnderTest built_;
};

// The whole of a program's window design test: its window as its drill loads
// it, the equation row in the sizes of the load.
template <class Drill>
int runProgramWindowDesignTest(int argc, char** argv, const drill::WindowDesign& design) {
    return runWidgetTest(argc, argv, [&design] {
        return std::make_unique<WindowDesignTest>(
            design, programWindow<Drill>(design),
            std::vector<LoadedFontSize>(std::begin(kEquationRowAtLoad),
                                        std::end(kEquationRowAtLoad)));
    });
}

}  // namespace drillqt::testing
