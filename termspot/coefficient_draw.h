#pragma once

#include "shell/random_source.h"
#include "shell/types.h"

// Internal to Termspot's drill; its tests include it to check the draw alone.
namespace termspot {

// Gener: one coefficient 0..12, from three draws whatever the result: 1..12,
// then 1 with a chance of 0.15, then 0 with a chance of 0.15, the last rule
// winning.
drill::Int16 Gener(drill::RandomSource& random);

}  // namespace termspot
