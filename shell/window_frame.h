// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <vector>

#include "shell/colours.h"
#include "shell/control_spec.h"

namespace drill {

// The window Form1, the same in every program.
inline constexpr int kClientWidthTwips = 11880;
inline constexpr int kClientHeightTwips = 8520;
inline constexpr Colour kFormBack = colours::kPink;
inline constexpr int kTickMilliseconds = 1000;

// The shared controls as Termspot has them; the other programs list their
// differences as FrameChanges.
std::span<const ControlSpec> frameControls();

// The shared controls with one program's differences applied, followed by the
// program's own controls, in the order in which they are created (later ones
// stand in front). Throws std::invalid_argument when a change names no frame
// control or when two controls end up with one name.
std::vector<ControlSpec> windowControls(const WindowDesign& design);

// The accessible names of the shared controls, by their frame names.
std::span<const AccessibleName> frameAccessibleNames();

// The shared names under the names the window gives those controls, followed by
// the program's own. Throws std::invalid_argument when a name is given to a
// control the window does not have or when one control is named twice.
std::vector<AccessibleName> windowAccessibleNames(const WindowDesign& design);

}  // namespace drill
