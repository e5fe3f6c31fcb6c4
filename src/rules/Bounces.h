#pragma once

#include <cstddef>
#include <vector>

#include "rules/RandomRange.h"

// A shark caught bouncing between ropes for ever, and the kick that frees it.
namespace sharkpack::rules {

constexpr float kSamePlace = 0.1f;  // back within this of an earlier bounce counts as the same place

// Whether the shark circles a closed path of `n` rope bounces: it has 2n bounces on record, stands within 0.1
// of where it was n bounces ago, and its last n bounce velocities repeat the n before them, exactly. Both
// lists are newest first. Any vector type with ==, - and length() will do.
template <class Vec>
bool circlesBack(const std::vector<Vec>& velocities, const std::vector<Vec>& positions, Vec now, size_t n) {
    if (velocities.size() < 2 * n) return false;
    if (positions.size() <= n) return false;
    if ((now - positions[n]).length() > kSamePlace) return false;
    for (size_t i = 0; i < n; ++i)
        if (velocities[i] != velocities[n + i]) return false;
    return true;
}

// Which quarter turn of the velocity (vx, vy) a kick pushes the shark at (px, py) along: the counter-clockwise
// one (−vy, vx) when true, else the clockwise one. Away from the centre line the shark runs along, the other
// way when it was kicked just before; a diagonal travel leaves it to a coin.
bool kickTurnsCounterClockwise(float vx, float vy, float px, float py, bool kickedJustBefore,
                               const RandomRange& random);

}  // namespace sharkpack::rules
