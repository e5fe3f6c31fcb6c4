#include <cstdint>
#include <span>

#include "achievements/AchievementsManager.h"
#include "achievements/Milestones.h"

namespace sharkpack {

namespace {

// The product in 32-bit floating point, truncated toward zero; with the catalogue's thresholds it is whole.
int32_t scaledDown(int32_t value, float factor) { return static_cast<int32_t>(static_cast<float>(value) * factor); }

}  // namespace

bool AchievementsManager::activelyCloseToHighScoreAchieve(AchieveId acId, int32_t activeScore,
                                                          int32_t highScoreVal) const {
    return !Achieved(acId) && activeScore >= scaledDown(highScoreVal, 0.82f);
}

bool AchievementsManager::closeToMilestoneAchieve(AchieveId acId, int32_t currentVal, int32_t milestoneVal) const {
    return !Achieved(acId) && currentVal >= scaledDown(milestoneVal, 0.95f);
}

bool AchievementsManager::closeToHighScoreAchieve(AchieveId acId, int32_t bestScore, int32_t highScoreVal) const {
    return !Achieved(acId) && bestScore >= scaledDown(highScoreVal, 0.7f);
}

std::optional<AchievementMeta> AchievementsManager::GetNextSuggestedAchievement(int32_t currentScore) const {
    const auto suggest = [](AchieveId acId) { return std::optional(AchievementMeta::ByAchieveId(acId)); };

    // The first two are always worth aiming for.
    for (const AchieveId acId : {AchieveId::HighScore1, AchieveId::HighScore2}) {
        if (!Achieved(acId)) return suggest(acId);
    }
    for (const Milestone& m : std::span(highScoreMilestones).subspan(2)) {
        if (activelyCloseToHighScoreAchieve(m.id, currentScore, m.value)) return suggest(m.id);
    }

    // Lifetime milestones, tier by tier; the lifetime total does not hold the current game yet.
    const Stats& stats = savedData_.getGameStats();
    const int32_t total = saturatingAdd(currentScore, stats.cumulativeScore);
    const struct {
        const Series& series;
        int32_t currentVal;
    } lifetime[] = {{nuisanceSeries, stats.sharkBiteCount},
                    {sharkWhispererSeries, stats.sharkCollectCount},
                    {manEaterSeries, stats.chumDestroyCount},
                    {professionalSeries, total}};
    for (size_t tier = 0; tier < Series{}.size(); ++tier) {
        for (const auto& [series, currentVal] : lifetime) {
            if (closeToMilestoneAchieve(series[tier].id, currentVal, series[tier].value))
                return suggest(series[tier].id);
        }
    }

    const int32_t bestScore = savedData_.getBestScore();
    for (const Milestone& m : std::span(highScoreMilestones).subspan(2)) {
        if (closeToHighScoreAchieve(m.id, bestScore, m.value)) return suggest(m.id);
    }

    for (const AchieveId acId : AchievementMeta::sideAchieveOrder) {
        if (!Achieved(acId)) return suggest(acId);
    }
    return std::nullopt;
}

}  // namespace sharkpack
