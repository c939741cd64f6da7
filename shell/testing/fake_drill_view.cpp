#include "shell/testing/fake_drill_view.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>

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

// One line of the log: "setCaption Lbla +7". An empty value leaves a blank at
// the end of the line ("setText Text4 ").
std::string entry(std::string_view op, std::string_view control, std::string_view value) {
    return std::string(op) + ' ' + std::string(control) + ' ' + std::string(value);
}

std::string entry(std::string_view op, std::string_view control, bool value) {
    return entry(op, control, std::string_view(value ? "1" : "0"));
}

// Places and sizes in their shortest exact form, so that a fractional left edge
// such as 4321.125 is logged in full.
std::string entry(std::string_view op, std::string_view control, double value) {
    std::array<char, 32> digits{};
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    (void)error;
    return entry(op, control, std::string_view(digits.data(), end));
}

// Longer than any equation a drill reads out.
constexpr std::size_t kDescriptionRoom = 256;

}  // namespace

FakeDrillView::FakeDrillView(std::span<const ControlSpec> controls) : fromTable_(true) {
    for (const ControlSpec& row : controls) {
        Control control;
        control.design = row;
        if (row.kind == ControlKind::TextBox) {
            control.text = std::string(row.caption);
        } else {
            control.caption = std::string(row.caption);
        }
        control.visible = row.visible;
        control.enabled = row.enabled;
        control.left = row.left;
        control.width = row.width;
        control.fontName = std::string(row.fontFace);
        control.fontSize = row.fontSize;
        if (row.autoSize) {
            resize(control);
        }
        controls_.emplace(std::string(row.name), std::move(control));
    }
}

double FakeDrillView::measure(std::string_view caption, double fontSize) {
    return static_cast<double>(codePoints(caption)) * fontSize * 12.0;
}

void FakeDrillView::resize(Control& control) {
    if (control.design.autoSize) {
        control.width = measure(control.caption, control.fontSize);
    }
}

const FakeDrillView::Control& FakeDrillView::control(std::string_view name) const {
    const auto found = controls_.find(name);
    if (found == controls_.end()) {
        ADD_FAILURE() << "no control named " << name;
        static const Control missing;
        return missing;
    }
    return found->second;
}

FakeDrillView::Control& FakeDrillView::control(std::string_view name) {
    const auto found = controls_.find(name);
    if (found == controls_.end()) {
        // Views made without a table learn their controls as they are used.
        return controls_[std::string(name)];
    }
    return found->second;
}

void FakeDrillView::setCaption(std::string_view name, std::string_view caption) {
    log_.push_back(entry("setCaption", name, caption));
    Control& c = control(name);
    c.caption = std::string(caption);
    resize(c);
}

std::string FakeDrillView::getCaption(std::string_view name) const {
    return control(name).caption;
}

void FakeDrillView::setText(std::string_view name, std::string_view text) {
    log_.push_back(entry("setText", name, text));
    Control& c = control(name);
    if (c.text == text) {
        return;
    }
    c.text = std::string(text);
    if (onTextChanged) {
        onTextChanged(name);
    }
}

std::string FakeDrillView::getText(std::string_view name) const {
    return control(name).text;
}

void FakeDrillView::setVisible(std::string_view name, bool visible) {
    log_.push_back(entry("setVisible", name, visible));
    control(name).visible = visible;
}

void FakeDrillView::setEnabled(std::string_view name, bool enabled) {
    log_.push_back(entry("setEnabled", name, enabled));
    control(name).enabled = enabled;
}

void FakeDrillView::setFocus(std::string_view name) {
    log_.push_back(entry("setFocus", name, std::string_view{}));
    const Control& c = control(name);
    EXPECT_TRUE(c.visible && c.enabled) << "focus into " << name << ", which is hidden or disabled";
    focus_ = std::string(name);
}

double FakeDrillView::getLeft(std::string_view name) const {
    return control(name).left;
}

void FakeDrillView::setLeft(std::string_view name, double twips) {
    log_.push_back(entry("setLeft", name, twips));
    control(name).left = twips;
}

double FakeDrillView::getWidth(std::string_view name) const {
    return control(name).width;
}

void FakeDrillView::setWidth(std::string_view name, double twips) {
    log_.push_back(entry("setWidth", name, twips));
    control(name).width = twips;
}

void FakeDrillView::setFontName(std::string_view name, std::string_view face) {
    log_.push_back(entry("setFontName", name, face));
    Control& c = control(name);
    c.fontName = std::string(face);
    resize(c);
}

void FakeDrillView::setFontSize(std::string_view name, double points) {
    log_.push_back(entry("setFontSize", name, points));
    Control& c = control(name);
    c.fontSize = points;
    resize(c);
}

double FakeDrillView::getFontSize(std::string_view name) const {
    return control(name).fontSize;
}

void FakeDrillView::setTimerEnabled(bool enabled) {
    log_.push_back(entry("setTimerEnabled", "Timer1", enabled));
    timerEnabled_ = enabled;
}

void FakeDrillView::setDescription(std::string_view name, std::string_view text) {
    log_.push_back(entry("setDescription", name, text));
    Control& c = control(name);
    // The text goes into the room the description already has, so that long
    // runs of problems hold the same heap from one problem to the next.
    if (c.description.capacity() < kDescriptionRoom) {
        c.description.reserve(kDescriptionRoom);
    }
    c.description.assign(text);
}

void FakeDrillView::announce(std::string_view name) {
    log_.push_back(entry("announce", name, std::string_view{}));
    ++control(name).announcements;
}

bool FakeDrillView::type(std::string_view field, std::string_view text) {
    // A pupil cannot type into a box the window does not have.
    if (fromTable_ && !controls_.contains(field)) {
        ADD_FAILURE() << "typing into " << field << ", which the window does not have";
        return false;
    }
    const Control& c = control(field);
    if (!c.visible || !c.enabled) {
        return false;
    }
    setText(field, text);
    return true;
}

}  // namespace drill::testing
