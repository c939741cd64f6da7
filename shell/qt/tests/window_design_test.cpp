// SPDX-License-Identifier: MIT
// The test window, built from its design, against every row of it.

#include <memory>

#include "shell/qt/testing/widget_test.h"
#include "shell/qt/testing/window_design_test.h"
#include "shell/qt/tests/test_window.h"

int main(int argc, char** argv) {
    return drillqt::testing::runWidgetTest(argc, argv, [] {
        return std::make_unique<drillqt::testing::WindowDesignTest>(
            drillqt::testing::testDesign(),
            drillqt::testing::bareWindow(drillqt::testing::testDesign()));
    });
}
