// SPDX-License-Identifier: MIT
#pragma once

#include "shell/control_spec.h"

namespace rootwork {

// Rootwork's window: the shared frame with its top block raised, its clocks
// renamed and moved and its verdict lower, and the prompt, the equation row and
// the two roots' answer fields with their entry-mode toggles added.
const drill::WindowDesign& windowDesign();

}  // namespace rootwork
