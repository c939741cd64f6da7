// SPDX-License-Identifier: MIT
#include "shell/testing/state_drill_view.h"

#include <stdexcept>
#include <type_traits>
#include <utility>

#include "shell/reader_wording.h"

namespace drill::testing {
namespace {

std::size_t codePoints(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        // Continuation bytes of UTF-8 do not start a character.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

// Longer than any equation a drill reads out.
constexpr std::size_t kDescriptionRoom = 256;

}  // namespace

StateDrillView::StateDrillView(std::span<const ControlSpec> controls) {
    controls_.reserve(controls.size());
    for (const ControlSpec& row : controls) {
        Control control;
        control.design = row;
        control.text = std::string(row.caption);
        control.visible = row.visible;
        control.enabled = row.enabled;
        control.left = row.left;
        control.width = row.width;
        control.fontName = std::string(row.fontFace);
        control.fontSize = row.fontSize;
        resize(control);
        if (row.kind == ControlKind::Timer) {
            timerEnabled_ = row.enabled;
        }
        index_.emplace(std::string(row.name), controls_.size());
        controls_.push_back(std::move(control));
    }
}

double StateDrillView::measure(std::string_view caption, double fontSize) {
    return static_cast<double>(codePoints(caption)) * fontSize * 12.0;
}

void StateDrillView::resize(Control& control) {
    if (control.design.autoSize && control.design.kind == ControlKind::Label) {
        control.width = measure(control.text, control.fontSize);
    }
}

const StateDrillView::Control& StateDrillView::control(std::string_view name) const {
    const auto found = index_.find(name);
    if (found == index_.end()) {
        throw std::out_of_range("DrillView: the window has no control named " + std::string(name));
    }
    return controls_[found->second];
}

StateDrillView::Control& StateDrillView::changeable(std::string_view name) {
    return const_cast<Control&>(std::as_const(*this).control(name));
}

void StateDrillView::show(std::string_view name, Control& control, std::string_view text) {
    if (control.design.kind != ControlKind::TextBox) {
        control.text.assign(text);
        resize(control);
        return;
    }
    if (control.text == text) {
        return;
    }
    control.text.assign(text);
    if (onTextChanged) {
        onTextChanged(name);
    }
}

void StateDrillView::setCaption(std::string_view name, std::string_view caption) {
    show(name, changeable(name), caption);
}

std::string StateDrillView::getCaption(std::string_view name) const {
    return control(name).text;
}

void StateDrillView::setText(std::string_view name, std::string_view text) {
    show(name, changeable(name), text);
}

std::string StateDrillView::getText(std::string_view name) const {
    return control(name).text;
}

void StateDrillView::setVisible(std::string_view name, bool visible) {
    changeable(name).visible = visible;
}

void StateDrillView::setEnabled(std::string_view name, bool enabled) {
    Control& c = changeable(name);
    c.enabled = enabled;
    if (c.design.kind == ControlKind::Timer) {
        setTimerEnabled(enabled);
    }
}

void StateDrillView::setFocus(std::string_view name) {
    const Control& c = control(name);
    if (!c.visible || !c.enabled) {
        throw std::logic_error("DrillView: focus into " + std::string(name) +
                               ", which is hidden or disabled");
    }
    focus_.assign(name);
}

double StateDrillView::getLeft(std::string_view name) const {
    return control(name).left;
}

void StateDrillView::setLeft(std::string_view name, double twips) {
    changeable(name).left = twips;
}

double StateDrillView::getWidth(std::string_view name) const {
    return control(name).width;
}

void StateDrillView::setWidth(std::string_view name, double twips) {
    changeable(name).width = twips;
}

void StateDrillView::setFontName(std::string_view name, std::string_view face) {
    Control& c = changeable(name);
    c.fontName.assign(face);
    resize(c);
}

void StateDrillView::setFontSize(std::string_view name, double points) {
    Control& c = changeable(name);
    c.fontSize = points;
    resize(c);
}

double StateDrillView::getFontSize(std::string_view name) const {
    return control(name).fontSize;
}

void StateDrillView::setTimerEnabled(bool enabled) {
    timerEnabled_ = enabled;
}

void StateDrillView::setDescription(std::string_view name, std::string_view text) {
    Control& c = changeable(name);
    // The text goes into the room the description already has, so that long
    // runs of problems hold the same heap from one problem to the next.
    if (c.description.capacity() < kDescriptionRoom) {
        c.description.reserve(kDescriptionRoom);
    }
    c.description.assign(text);
}

void StateDrillView::setNameNote(std::string_view name, std::string_view note) {
    Control& c = changeable(name);
    // The same room, for the same reason as the description's.
    if (c.nameNote.capacity() < kDescriptionRoom) {
        c.nameNote.reserve(kDescriptionRoom);
    }
    c.nameNote.assign(note);
}

std::string StateDrillView::told(std::string_view name) const {
    const Control& c = control(name);
    return noteThenDescription(c.nameNote, c.description);
}

void StateDrillView::announce(std::string_view name) {
    ++changeable(name).announcements;
}

bool StateDrillView::type(std::string_view field, std::string_view text) {
    const Control& c = control(field);
    if (!c.visible || !c.enabled) {
        return false;
    }
    setText(field, text);
    return true;
}

}  // namespace drill::testing
