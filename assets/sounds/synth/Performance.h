#pragma once

#include "Score.h"

namespace soundgen {

// Plays the score into a seamless stereo loop: every note's ring-out past the end wraps onto the start, and the
// echo runs around the loop, so the last sample flows into the first.
Stereo perform(const Score& score);

}  // namespace soundgen
