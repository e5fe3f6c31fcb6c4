#pragma once

#include <functional>

namespace sharkpack::rules {

// A uniform integer in [min, max) from the game's generator. The rules draw through it, so a rule draws the
// same numbers in the same order wherever it runs.
using RandomRange = std::function<int(int min, int max)>;

}  // namespace sharkpack::rules
