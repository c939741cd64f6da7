// SPDX-License-Identifier: MIT
#include "shell/testing/fake_drill_view.h"

#include <array>
#include <charconv>

#include "shell/control_names.h"

namespace drill::testing {
namespace {

std::string entry(std::string_view op, std::string_view control, std::string_view value) {
    return logLine(op, control, value);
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

}  // namespace

std::string logLine(std::string_view op, std::string_view control, std::string_view value) {
    return std::string(op) + ' ' + std::string(control) + ' ' + std::string(value);
}

void FakeDrillView::setCaption(std::string_view name, std::string_view caption) {
    log_.push_back(entry("setCaption", name, caption));
    StateDrillView::setCaption(name, caption);
}

void FakeDrillView::setText(std::string_view name, std::string_view text) {
    log_.push_back(entry("setText", name, text));
    StateDrillView::setText(name, text);
}

void FakeDrillView::setVisible(std::string_view name, bool visible) {
    log_.push_back(entry("setVisible", name, visible));
    StateDrillView::setVisible(name, visible);
}

void FakeDrillView::setEnabled(std::string_view name, bool enabled) {
    log_.push_back(entry("setEnabled", name, enabled));
    StateDrillView::setEnabled(name, enabled);
}

void FakeDrillView::setFocus(std::string_view name) {
    log_.push_back(entry("setFocus", name, std::string_view{}));
    StateDrillView::setFocus(name);
}

void FakeDrillView::setLeft(std::string_view name, double twips) {
    log_.push_back(entry("setLeft", name, twips));
    StateDrillView::setLeft(name, twips);
}

void FakeDrillView::setWidth(std::string_view name, double twips) {
    log_.push_back(entry("setWidth", name, twips));
    StateDrillView::setWidth(name, twips);
}

void FakeDrillView::setFontName(std::string_view name, std::string_view face) {
    log_.push_back(entry("setFontName", name, face));
    StateDrillView::setFontName(name, face);
}

void FakeDrillView::setFontSize(std::string_view name, double points) {
    log_.push_back(entry("setFontSize", name, points));
    StateDrillView::setFontSize(name, points);
}

void FakeDrillView::setTimerEnabled(bool enabled) {
    log_.push_back(entry("setTimerEnabled", frame::kTimer, enabled));
    StateDrillView::setTimerEnabled(enabled);
}

void FakeDrillView::setDescription(std::string_view name, std::string_view text) {
    log_.push_back(entry("setDescription", name, text));
    StateDrillView::setDescription(name, text);
}

void FakeDrillView::setNameNote(std::string_view name, std::string_view note) {
    log_.push_back(entry("setNameNote", name, note));
    StateDrillView::setNameNote(name, note);
}

void FakeDrillView::announce(std::string_view name) {
    log_.push_back(entry("announce", name, std::string_view{}));
    StateDrillView::announce(name);
}

}  // namespace drill::testing
