// SPDX-License-Identifier: MIT
#pragma once

#include "shell/control_spec.h"

namespace rootsnap {

// Rootsnap's window: the shared frame with Rootsnap's clock labels, the prompt,
// the equation row x^2 + p x + q = 0 and the two answer fields x1 = and x2 =.
const drill::WindowDesign& windowDesign();

}  // namespace rootsnap
