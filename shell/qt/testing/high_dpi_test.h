// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QWidget>
#include <QtTest>

#include <functional>
#include <memory>

#include "shell/qt/drill_app.h"
#include "shell/qt/drill_window.h"
#include "shell/qt/testing/widget_test.h"
#include "shell/qt/testing/window_factory.h"

namespace drillqt::testing {

// A program's window drawn at a scale factor of 2 (QT_SCALE_FACTOR=2): twice
// its size in device pixels, every control at twice its place, and text drawn
// at the full resolution rather than enlarged from a drawing at scale 1. Each
// check runs on a window as loaded and on one after Start, when the equation
// row has been laid out anew; both are made once, so that the rows of a check
// are the controls of the very window it looks at.
class HighDpiTest : public QObject {
    Q_OBJECT
public:
    explicit HighDpiTest(WindowFactory makeWindow);

private slots:
    void initTestCase();
    void cleanupTestCase();

    void theWindowRendersAtTwiceItsSize_data();
    void theWindowRendersAtTwiceItsSize();
    void everyControlStandsAtTwiceItsPlace_data();
    void everyControlStandsAtTwiceItsPlace();
    void boxesAndButtonsFillTheirPlaceInTheRendering_data();
    void boxesAndButtonsFillTheirPlaceInTheRendering();
    void textIsDrawnAtFullResolution_data();
    void textIsDrawnAtFullResolution();

private:
    void addStages();
    // One row per control shown at each stage that keep takes, tagged
    // "stage/name".
    void addControlRows(const std::function<bool(QWidget*)>& keep);
    // The window as the row's stage asks: as loaded, or after Start.
    DrillWindow& window();

    WindowFactory makeWindow_;
    WindowUnderTest loaded_;
    WindowUnderTest started_;
};

// The whole of a program's high-DPI test: its window as its drill loads it.
template <class Drill>
int runProgramHighDpiTest(int argc, char** argv, const drill::WindowDesign& design) {
    return runWidgetTest(argc, argv, [&design] {
        return std::make_unique<HighDpiTest>(programWindow<Drill>(design));
    });
}

}  // namespace drillqt::testing
