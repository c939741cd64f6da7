// SPDX-License-Identifier: MIT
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

namespace drill::testing {

// A DrillView that only keeps every control's state in memory, as the window
// would show it: no log and no GoogleTest, so that the soak runs and the
// benchmarks measure and check the program alone. It starts from a window's
// control table, so captions, visibility and enabling at load are the table's,
// and Timer1 runs from the start if the table enables it, as a real one does.
//
// It keeps the rules WidgetDrillView keeps, which the contract test of the two
// holds them to:
// - a name the window does not have is an error: std::out_of_range, naming it;
// - every control shows one text: the caption of a label or button is what
//   getText reads, and the caption of a text box is its text;
// - a text box reports every change of its text, also one the program made,
//   through onTextChanged; setting the text it already holds is no change;
// - a self-sizing label is measured by a fixed rule: every character (code
//   point) is 0.6 em wide, that is fontSize * 12 twips, and an empty caption is
//   0 wide.
// Unlike a real window it refuses the focus into a hidden or disabled control
// (std::logic_error), where a real window would leave the focus elsewhere.
class StateDrillView : public DrillView {
public:
    struct Control {
        ControlSpec design{};
        // The caption of a label or button, the text of a text box.
        std::string text;
        bool visible = true;
        bool enabled = true;
        double left = 0;
        double width = 0;
        std::string fontName;
        double fontSize = 0;
        std::string description;
        // What is said and shown after the control's name.
        std::string nameNote;
        // How many times the control was announced.
        int announcements = 0;
    };

    explicit StateDrillView(std::span<const ControlSpec> controls);

    // Called after a text box's text changed, as the real window does; the
    // fixture wires it to DrillCycle::textChanged.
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
    void setNameNote(std::string_view control, std::string_view note) override;
    void announce(std::string_view control) override;

    // What a pupil can do: typing replaces the text of a visible, enabled box and
    // returns false (changing nothing) otherwise.
    bool type(std::string_view field, std::string_view text);

    // The width the fixed rule gives a caption in a font size.
    static double measure(std::string_view caption, double fontSize);

    const Control& control(std::string_view name) const;
    // What a screen reader says of the control after its name when the focus
    // comes: the name's note, then the description.
    std::string told(std::string_view name) const;
    bool isVisible(std::string_view name) const { return control(name).visible; }
    bool isEnabled(std::string_view name) const { return control(name).enabled; }
    const std::string& focus() const { return focus_; }
    bool timerEnabled() const { return timerEnabled_; }

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>{}(name);
        }
    };

    Control& changeable(std::string_view name);
    void show(std::string_view name, Control& control, std::string_view text);
    static void resize(Control& control);

    std::vector<Control> controls_;
    std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> index_;
    std::string focus_;
    bool timerEnabled_ = false;
};

}  // namespace drill::testing
