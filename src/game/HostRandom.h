#pragma once

#include "host/Random.h"
#include "rules/RandomRange.h"

namespace sharkpack {

// The rules draw from the host's generator, the one every other draw of the game comes from.
inline rules::RandomRange randomRangeOf(host::Random& random) {
    return [&random](int min, int max) { return random.range(min, max); };
}

}  // namespace sharkpack
