// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "shell/clocks.h"

namespace drill {

enum class ControlKind { Label, TextBox, Button, Frame, Shape, Timer };
enum class Align { Left, Right, Centre };
enum class ShapeForm { None, RoundedSquare, RoundedRectangle };

// Colours as the window tables write them, &H00BBGGRR&.
using Colour = std::uint32_t;
// The platform's standard colour for that part of that kind of control.
inline constexpr Colour kSystemColour = 0xFF000000;
// No fill at all.
inline constexpr Colour kTransparent = 0xFE000000;

inline constexpr int kTwipsPerPixel = 15;

inline constexpr int kNormal = 400;
inline constexpr int kBold = 700;
inline constexpr int kBlack = 900;

// One control of a window's design. Places and sizes are twips; a control whose
// parent is not empty is placed relative to that parent.
struct ControlSpec {
    std::string_view name;
    ControlKind kind;
    std::string_view parent;
    int left;
    int top;
    int width;
    int height;
    Colour back;
    Colour fore;
    std::string_view fontFace;
    double fontSize;
    int weight;
    bool italic;
    bool underline;
    std::string_view caption;
    Align align;
    bool autoSize;
    bool visible;
    bool enabled;
    // Place in the Tab order; -1 for a control that takes no focus.
    int tabIndex;
    // Buttons: pressed by Enter while shown.
    bool isDefault = false;
    // Shapes: the outline and its border width in pixels.
    ShapeForm shapeForm = ShapeForm::None;
    int borderPixels = 0;
    // Timers: the time between two ticks.
    int intervalMilliseconds = 0;
};

// A difference of one program's window from the shared frame, applied to the
// frame's control of that name; unset fields keep the frame's value.
struct FrameChange {
    std::string_view control;
    std::optional<std::string_view> rename;
    std::optional<int> left;
    std::optional<int> top;
    std::optional<int> width;
    std::optional<Align> align;
};

// What a screen reader calls a control that has no caption of its own to be
// read by, or whose caption does not say what it is for.
struct AccessibleName {
    std::string_view control;
    std::string_view name;
};

// Everything a program's window is made of.
struct WindowDesign {
    std::string_view title;
    std::span<const FrameChange> frameChanges;
    std::span<const ControlSpec> controls;
    ClockLabels problemClock;
    ClockLabels totalClock;
    bool problemClockWrapsAtHour;
    // Names of the program's own controls; the frame's are the shared table's.
    std::span<const AccessibleName> accessibleNames = {};
    // The application id that the desktop entry, the icon and the metainfo are
    // named by ("ru.algebradrills.Termspot"); empty for a window that is no
    // installed program.
    std::string_view desktopId = {};
};

}  // namespace drill
