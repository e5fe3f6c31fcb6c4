/*
 * Picks the achievement to suggest next by handing the shared rules the milestone catalogue, the
 * current score and two callbacks, one for what is earned and one for the lifetime numbers. The
 * three closeness checks differ only in the constant that says how near counts as close, and each
 * is false for an achievement already earned.
 */
#include <cstdint>

#include "achievements/AchievementsManager.h"
#include "achievements/Milestones.h"
#include "rules/NextObjective.h"

namespace sharkpack {

bool AchievementsManager::activelyCloseToHighScoreAchieve(AchieveId acId, int32_t activeScore,
                                                          int32_t highScoreVal) const {
    return !Achieved(acId) && rules::hasComeClose(activeScore, highScoreVal, rules::kActivelyClose);
}

bool AchievementsManager::closeToMilestoneAchieve(AchieveId acId, int32_t currentVal, int32_t milestoneVal) const {
    return !Achieved(acId) && rules::hasComeClose(currentVal, milestoneVal, rules::kMilestoneClose);
}

bool AchievementsManager::closeToHighScoreAchieve(AchieveId acId, int32_t bestScore, int32_t highScoreVal) const {
    return !Achieved(acId) && rules::hasComeClose(bestScore, highScoreVal, rules::kBestScoreClose);
}

std::optional<AchievementMeta> AchievementsManager::GetNextSuggestedAchievement(int32_t currentScore) const {
    // The record is read only when this game's score does not decide, as asking for the statistics creates them.
    const auto lifetime = [&] {
        // The stored total lacks the game in progress, so the current score is added to it;
        // outside a game that adds 0.
        const Stats& stats = savedData_.getGameStats();
        return rules::LifetimeProgress{.bites = stats.sharkBiteCount,
                                       .sharksCollected = stats.sharkCollectCount,
                                       .raftsSunk = stats.chumDestroyCount,
                                       .totalScore = saturatingAdd(currentScore, stats.cumulativeScore),
                                       .bestScore = savedData_.getBestScore()};
    };
    // The lambda is passed without being called, which leaves it to the rules whether the
    // statistics are read at all. Calling it here would create them on every request.
    const auto next =
        rules::nextObjective(objectiveCatalogue, currentScore, [this](AchieveId id) { return Achieved(id); }, lifetime);
    if (!next) return std::nullopt;
    return AchievementMeta::ByAchieveId(*next);
}

}  // namespace sharkpack
