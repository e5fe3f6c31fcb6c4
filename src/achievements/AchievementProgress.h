#pragma once

#include <cstdint>
#include <optional>

#include "core/AchieveId.h"
#include "persistence/SaveObject.h"

namespace sharkpack {

// How far a counted achievement has come: the player's number so far, capped at the one that earns it.
struct CountedProgress {
    int32_t current = 0;
    int32_t target = 0;

    float fraction() const { return target > 0 ? static_cast<float>(current) / static_cast<float>(target) : 0; }
    bool operator==(const CountedProgress&) const = default;
};

// The count behind an achievement that grows with a number the save keeps: the best score for the high scores,
// the lifetime totals for the series (the total score as of the last finished game). None for the single-turn
// and single-game feats, which are earned or not.
std::optional<CountedProgress> countedProgress(AchieveId id, const Stats& stats, int32_t bestScore);

}  // namespace sharkpack
