// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shell/control_spec.h"
#include "shell/drill_problem.h"
#include "shell/drill_view.h"
#include "shell/qt/testing/design_values.h"

namespace drillqt::testing {

// The application id the test window is known by.
inline constexpr std::string_view kTestDesktopId = "ru.algebradrills.DrillTest";

// A small window of the shared frame and a few controls of every kind: labels
// fixed and self-sizing, text boxes, a default and a plain button, a bar shape,
// the boxes and the button with accessible names of their own.
const drill::WindowDesign& testDesign();
// Every row of the window, frame first, as the window is built from them.
const std::vector<drill::ControlSpec>& testRows();
const drill::ControlSpec& testRow(std::string_view name);

// A drill for the test window with two answer boxes, Text4 and Text5; the
// answer "1" in Text4 is right.
class TinyDrill final : public drill::DrillProblem {
public:
    explicit TinyDrill(const drill::DrillParts& parts) : view_(parts.view) {}

    void onLoad() override {}
    std::span<const std::string_view> answerFields() const override { return kFields; }
    bool answerReady(std::string_view /*changedField*/) const override {
        return !view_.getText("Text4").empty() && !view_.getText("Text5").empty();
    }
    void newProblem() override { view_.setCaption("Lbla", "7"); }
    std::string_view firstAnswerField() const override { return "Text4"; }
    drill::Verdict checkAnswer() const override {
        return view_.getText("Text4") == "1" ? drill::Verdict::Right : drill::Verdict::Wrong;
    }

private:
    static constexpr std::array<std::string_view, 2> kFields{"Text4", "Text5"};
    drill::DrillView& view_;
};

}  // namespace drillqt::testing
