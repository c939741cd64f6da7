// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace drill {

// What the logic may do to the named controls of its window. Controls are named
// as their window's table names them (shell/control_names.h for the shared
// ones, <program>_controls.h for a program's own); texts are UTF-8; places and sizes are twips;
// font sizes are points. A name the window does not have is a fault of the caller: every operation
// throws std::out_of_range for it.
class DrillView {
public:
    virtual ~DrillView() = default;

    // Labels and buttons. A label that sizes itself takes its new size at once.
    // Every control shows one text: the caption of a text box is its text, and
    // the text of a label or button is its caption.
    virtual void setCaption(std::string_view control, std::string_view caption) = 0;
    virtual std::string getCaption(std::string_view control) const = 0;

    // Text boxes, also while disabled or hidden. Every change of a box's text,
    // also one made here, is reported to the cycle as the pupil's typing is;
    // setting the text a box already holds is no change.
    virtual void setText(std::string_view control, std::string_view text) = 0;
    virtual std::string getText(std::string_view control) const = 0;

    // A hidden control keeps its caption or text; a disabled text box keeps and
    // shows its text and takes no typing.
    virtual void setVisible(std::string_view control, bool visible) = 0;
    virtual void setEnabled(std::string_view control, bool enabled) = 0;
    // Text boxes and buttons, shown and enabled.
    virtual void setFocus(std::string_view control) = 0;

    // Labels. A left edge may be fractional; a width read right after a caption or
    // font change of a self-sizing label is the new one.
    virtual double getLeft(std::string_view control) const = 0;
    virtual void setLeft(std::string_view control, double twips) = 0;
    virtual double getWidth(std::string_view control) const = 0;
    virtual void setWidth(std::string_view control, double twips) = 0;

    virtual void setFontName(std::string_view control, std::string_view face) = 0;
    virtual void setFontSize(std::string_view control, double points) = 0;
    virtual double getFontSize(std::string_view control) const = 0;

    // Timer1. Enabling starts a fresh 1000 ms period; while disabled no tick comes.
    virtual void setTimerEnabled(bool enabled) = 0;

    // For screen readers; shell/reader_wording.h decides the words. The
    // description is said after the control's name, when the focus comes to
    // it.
    virtual void setDescription(std::string_view control, std::string_view text) = 0;
    // A note that becomes part of the control's name, after kNoteSeparator:
    // said with the name when the focus comes, and shown with it wherever the
    // name is shown, as on a braille line. An empty note gives the control its
    // own name back.
    virtual void setNameNote(std::string_view control, std::string_view note) = 0;
    // Tells a reader the label's caption at once, wherever the focus is, where
    // the platform can.
    virtual void announce(std::string_view control) = 0;
};

}  // namespace drill
