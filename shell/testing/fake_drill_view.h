// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shell/control_spec.h"
#include "shell/testing/state_drill_view.h"

namespace drill::testing {

// The line a call leaves in a FakeDrillView's log, "setCaption Lbla +7"; a call
// with no value, or an empty one, leaves a blank at the end ("setFocus Text4 ").
std::string logLine(std::string_view op, std::string_view control, std::string_view value = {});

// The state-only view with a log of every call made on it, for the core tests
// that check what the logic did and in which order.
class FakeDrillView : public StateDrillView {
public:
    explicit FakeDrillView(std::span<const ControlSpec> controls) : StateDrillView(controls) {}

    void setCaption(std::string_view control, std::string_view caption) override;
    void setText(std::string_view control, std::string_view text) override;
    void setVisible(std::string_view control, bool visible) override;
    void setEnabled(std::string_view control, bool enabled) override;
    void setFocus(std::string_view control) override;
    void setLeft(std::string_view control, double twips) override;
    void setWidth(std::string_view control, double twips) override;
    void setFontName(std::string_view control, std::string_view face) override;
    void setFontSize(std::string_view control, double points) override;
    void setTimerEnabled(bool enabled) override;
    void setDescription(std::string_view control, std::string_view text) override;
    void setNameNote(std::string_view control, std::string_view note) override;
    void announce(std::string_view control) override;

    // Each call made on the view, as "setCaption Lbla +7", in order.
    const std::vector<std::string>& log() const { return log_; }
    void clearLog() { log_.clear(); }

private:
    std::vector<std::string> log_;
};

}  // namespace drill::testing
