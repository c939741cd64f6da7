#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shell/control_spec.h"
#include "shell/drill_view.h"

namespace drill::testing {

// A DrillView that keeps every control's state in memory. It starts from a
// window's control table, so captions, visibility and enabling at load are the
// design's. A label that sizes itself is measured by a fixed rule: every
// character (code point) is 0.6 em wide, that is fontSize * 12 twips, and an
// empty caption is 0 wide.
class FakeDrillView : public DrillView {
public:
    struct Control {
        ControlSpec design{};
        std::string caption;
        std::string text;
        bool visible = true;
        bool enabled = true;
        double left = 0;
        double width = 0;
        std::string fontName;
        double fontSize = 0;
        std::string description;
        // How many times the control was announced.
        int announcements = 0;
    };

    FakeDrillView() = default;
    explicit FakeDrillView(std::span<const ControlSpec> controls);

    // Called after a text box's text changed, as the real window does; tests wire
    // it to DrillCycle::textChanged.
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
    void setDescription(std::string_view control, std::string_view text) override;
    void announce(std::string_view control) override;

    // What a pupil can do: typing replaces the text of a visible, enabled box and
    // returns false (changing nothing) otherwise.
    bool type(std::string_view field, std::string_view text);

    // The width the fixed rule gives a caption in a font size.
    static double measure(std::string_view caption, double fontSize);

    const Control& control(std::string_view name) const;
    Control& control(std::string_view name);
    bool isVisible(std::string_view name) const { return control(name).visible; }
    bool isEnabled(std::string_view name) const { return control(name).enabled; }
    const std::string& focus() const { return focus_; }
    bool timerEnabled() const { return timerEnabled_; }
    // Each call made on the view, as "setCaption Lbla +7", in order.
    const std::vector<std::string>& log() const { return log_; }
    void clearLog() { log_.clear(); }

private:
    void resize(Control& control);

    std::map<std::string, Control, std::less<>> controls_;
    bool fromTable_ = false;
    std::string focus_;
    bool timerEnabled_ = false;
    std::vector<std::string> log_;
};

}  // namespace drill::testing
