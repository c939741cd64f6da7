// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPalette>

namespace drillqt {

// The colours every window is drawn in wherever its table leaves a colour to
// the system: those of Qt's light Fusion look, black text on white boxes and
// light grey buttons. Every role of every colour group is set, so a widget
// given this palette takes nothing from the desktop's: neither a dark or
// high-contrast scheme, nor the palettes a platform theme gives to labels,
// line edits and buttons of their own, nor a scheme the desktop switches to
// while the program runs.
QPalette lightPalette();

// The face of a standard button in that palette; a button of any other face
// has a colour of its own.
QColor standardButtonFace();

}  // namespace drillqt
