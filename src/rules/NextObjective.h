#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "core/AchieveId.h"

// The achievement to aim for next: the first two score achievements, then score achievements this game came
// close to, lifetime milestones that are close, score achievements the best score came close to, and last the
// single-turn feats in their order.
namespace sharkpack::rules {

// An achievement earned when a growing number reaches its value.
struct Milestone {
    AchieveId id;
    int32_t value;
};

// The achievements the choice can offer. Every lifetime series has one milestone per tier, tier 1 first.
struct ObjectiveCatalogue {
    std::span<const Milestone> highScores;  // the first two are offered whenever they are not earned
    std::span<const Milestone> bites, sharksCollected, raftsSunk, totalScore;
    std::span<const AchieveId> sideOrder;
};

// What the choice reads when this game's score does not decide it.
struct LifetimeProgress {
    int32_t bites = 0, sharksCollected = 0, raftsSunk = 0;
    int32_t totalScore = 0;  // the lifetime total with this game's score
    int32_t bestScore = 0;
};

// How close counts as close: this game's score to a score achievement, a lifetime count to its milestone,
// the best score to a score achievement.
constexpr float kActivelyClose = 0.82f;
constexpr float kMilestoneClose = 0.95f;
constexpr float kBestScoreClose = 0.7f;

// Whether `value` has reached `factor` of `threshold`, the product taken in 32-bit floating point and
// truncated toward zero (with the catalogue's thresholds it is a whole number).
bool hasComeClose(int32_t value, int32_t threshold, float factor);

// The first achievement that qualifies, or none. `lifetime` is asked only when the score achievements of this
// game do not decide.
std::optional<AchieveId> nextObjective(const ObjectiveCatalogue& catalogue, int32_t currentScore,
                                       const std::function<bool(AchieveId)>& earned,
                                       const std::function<LifetimeProgress()>& lifetime);

}  // namespace sharkpack::rules
