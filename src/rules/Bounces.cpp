/*
 * Chooses a kick's side from the velocity's larger component and the shark's side of the centre
 * line.
 */
#include "rules/Bounces.h"

#include <cmath>

namespace sharkpack::rules {

bool kickTurnsCounterClockwise(float vx, float vy, float px, float py, bool kickedJustBefore,
                               const RandomRange& random) {
    if (std::abs(vx) == std::abs(vy)) return random(0, 2) == 1;
    bool counterClockwise;
    // Moving (0, 1) at px 2 gives false: clockwise, (1, 0), outward.
    if (std::abs(vx) < std::abs(vy))
        counterClockwise = px > 0 ? !(vy > 0) : vy > 0;
    else
        counterClockwise = py > 0 ? vx > 0 : !(vx > 0);
    return kickedJustBefore ? !counterClockwise : counterClockwise;
}

}  // namespace sharkpack::rules
