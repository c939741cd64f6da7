// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shell/control_names.h"
#include "shell/control_spec.h"
#include "shell/drill_problem.h"
#include "shell/drill_view.h"
#include "shell/qt/testing/design_values.h"

namespace drillqt::testing {

// The test window's own controls.
namespace test_window {
// A self-sizing label.
inline constexpr std::string_view kPrompt = "Label7";
// A label of fixed size.
inline constexpr std::string_view kFixedLabel = "Label9";
// Three text boxes; the first two are TinyDrill's answer fields.
inline constexpr std::string_view kFirstField = "Text4";
inline constexpr std::string_view kSecondField = "Text5";
inline constexpr std::string_view kThirdField = "Text6";
// A plain button, which the cycle passes on to the drill.
inline constexpr std::string_view kToggle = "Command4";
// A bar shape.
inline constexpr std::string_view kBar = "Shape2";
}  // namespace test_window

// The application id the test window is known by.
inline constexpr std::string_view kTestDesktopId = "ru.algebradrills.DrillTest";

// A small window of the shared frame and a few controls of every kind: labels
// fixed and self-sizing, text boxes, a default and a plain button, a bar shape,
// the boxes and the button with accessible names of their own.
const drill::WindowDesign& testDesign();
// Every row of the window, frame first, as the window is built from them.
const std::vector<drill::ControlSpec>& testRows();
const drill::ControlSpec& testRow(std::string_view name);

// A drill for the test window with two answer boxes, the first and the second
// field; the answer "1" in the first is right.
class TinyDrill final : public drill::DrillProblem {
public:
    explicit TinyDrill(const drill::DrillParts& parts) : view_(parts.view) {}

    void onLoad() override {}
    std::span<const std::string_view> answerFields() const override { return kFields; }
    bool answerReady(std::string_view /*changedField*/) const override {
        return !view_.getText(test_window::kFirstField).empty() &&
               !view_.getText(test_window::kSecondField).empty();
    }
    void newProblem() override { view_.setCaption(drill::row::kA, "7"); }
    std::string_view firstAnswerField() const override { return test_window::kFirstField; }
    drill::Verdict checkAnswer() const override {
        return view_.getText(test_window::kFirstField) == "1" ? drill::Verdict::Right
                                                              : drill::Verdict::Wrong;
    }

private:
    static constexpr std::array<std::string_view, 2> kFields{test_window::kFirstField,
                                                             test_window::kSecondField};
    drill::DrillView& view_;
};

}  // namespace drillqt::testing
