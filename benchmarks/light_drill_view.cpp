#include "benchmarks/light_drill_view.h"

namespace drillbench {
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

}  // namespace

LightDrillView::LightDrillView(std::span<const drill::ControlSpec> controls) {
    controls_.reserve(controls.size());
    for (const drill::ControlSpec& row : controls) {
        Control control;
        control.design = row;
        if (row.kind == drill::ControlKind::TextBox) {
            control.text = std::string(row.caption);
        } else {
            control.caption = std::string(row.caption);
        }
        control.visible = row.visible;
        control.enabled = row.enabled;
        control.left = row.left;
        control.width = row.width;
        control.fontSize = row.fontSize;
        resize(control);
        index_.emplace(std::string(row.name), controls_.size());
        controls_.push_back(std::move(control));
    }
}

const LightDrillView::Control& LightDrillView::control(std::string_view name) const {
    const auto found = index_.find(name);
    return found == index_.end() ? missing_ : controls_[found->second];
}

LightDrillView::Control& LightDrillView::control(std::string_view name) {
    const auto found = index_.find(name);
    return found == index_.end() ? missing_ : controls_[found->second];
}

void LightDrillView::resize(Control& control) const {
    if (control.design.autoSize) {
        control.width = static_cast<double>(codePoints(control.caption)) * control.fontSize * 12.0;
    }
}

void LightDrillView::setCaption(std::string_view name, std::string_view caption) {
    Control& c = control(name);
    c.caption.assign(caption);
    resize(c);
}

std::string LightDrillView::getCaption(std::string_view name) const {
    return control(name).caption;
}

void LightDrillView::setText(std::string_view name, std::string_view text) {
    Control& c = control(name);
    if (c.text == text) {
        return;
    }
    c.text.assign(text);
    if (onTextChanged) {
        onTextChanged(name);
    }
}

std::string LightDrillView::getText(std::string_view name) const {
    return control(name).text;
}

void LightDrillView::setVisible(std::string_view name, bool visible) {
    control(name).visible = visible;
}

void LightDrillView::setEnabled(std::string_view name, bool enabled) {
    control(name).enabled = enabled;
}

void LightDrillView::setFocus(std::string_view /*name*/) {}

double LightDrillView::getLeft(std::string_view name) const {
    return control(name).left;
}

void LightDrillView::setLeft(std::string_view name, double twips) {
    control(name).left = twips;
}

double LightDrillView::getWidth(std::string_view name) const {
    return control(name).width;
}

void LightDrillView::setWidth(std::string_view name, double twips) {
    control(name).width = twips;
}

void LightDrillView::setFontName(std::string_view /*name*/, std::string_view /*face*/) {}

void LightDrillView::setFontSize(std::string_view name, double points) {
    Control& c = control(name);
    c.fontSize = points;
    resize(c);
}

double LightDrillView::getFontSize(std::string_view name) const {
    return control(name).fontSize;
}

void LightDrillView::setTimerEnabled(bool /*enabled*/) {}

}  // namespace drillbench
