#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "shell/control_spec.h"
#include "shell/drill_view.h"

namespace drillbench {

// A DrillView that only keeps each control's state, for timing the logic alone:
// no log and no checks, so that what a benchmark measures is the drill's own
// work. A self-sizing label is measured by the rule the shared test fake uses
// (0.6 em a character, that is fontSize * 12 twips), so layouts come out the
// same as in the core tests.
class LightDrillView final : public drill::DrillView {
public:
    struct Control {
        drill::ControlSpec design{};
        std::string caption;
        std::string text;
        bool visible = true;
        bool enabled = true;
        double left = 0;
        double width = 0;
        double fontSize = 0;
    };

    explicit LightDrillView(std::span<const drill::ControlSpec> controls);

    // Called after a text box's text changed, as the real window does.
    std::function<void(std::string_view)> onTextChanged;

    void setCaption(std::string_view control, std::string_view caption) override;
    std::string getCaption(std::string_view control) const override;
    void setText(std::string_view control, std::string_view text) override;
    std::string getText(std::string_view control) const override;
    void setVisible(std::string_view control, bool visible) override;
    void setEnabled(std::string_view control, bool enabled) override;
    void setFocus(std::string_view control) override;
    double getLeft(std::string_view control) const override;
    void setLeft(std::string_view control, double twips) override;
    double getWidth(std::string_view control) const override;
    void setWidth(std::string_view control, double twips) override;
    void setFontName(std::string_view control, std::string_view face) override;
    void setFontSize(std::string_view control, double points) override;
    double getFontSize(std::string_view control) const override;
    void setTimerEnabled(bool enabled) override;
    // Nothing reads them here.
    void setDescription(std::string_view /*control*/, std::string_view /*text*/) override {}
    void announce(std::string_view /*control*/) override {}

    const Control& control(std::string_view name) const;
    bool isVisible(std::string_view name) const { return control(name).visible; }

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>{}(name);
        }
    };

    Control& control(std::string_view name);
    void resize(Control& control) const;

    std::vector<Control> controls_;
    std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> index_;
    // What a name the window does not have reads and writes.
    Control missing_;
};

}  // namespace drillbench
