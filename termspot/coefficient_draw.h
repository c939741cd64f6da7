// SPDX-License-Identifier: MIT
#pragma once

#include "shell/random_source.h"
#include "shell/types.h"

// Internal to Termspot's drill; its tests include it to check the draw alone.
namespace termspot {

// Gener draws one coefficient 0..12: 1..12, then forced to 1 and then to 0 with
// a chance of 0.15 each; three draws whatever the result, the last rule winning.
drill::Int16 Gener(drill::RandomSource& random);

}  // namespace termspot
