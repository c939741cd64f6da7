// SPDX-License-Identifier: MIT
#pragma once

#include "shell/control_spec.h"

namespace termspot {

// Termspot's window: the shared frame unchanged, with the prompt, the seven
// equation labels and the answer row a=, b=, c= added.
const drill::WindowDesign& windowDesign();

}  // namespace termspot
