/*
 * Looks one achievement up in the milestone tables and pairs its target with the player's number
 * that the table is measured against. The tables are tried in turn and the first that lists the id
 * answers, so an id found in none of them gives no progress.
 */
#include "achievements/AchievementProgress.h"

#include <algorithm>
#include <span>

#include "achievements/Milestones.h"

namespace sharkpack {

namespace {

// The milestones of one number, with the tiers no rule awards but whose texts name a target.
std::optional<CountedProgress> along(std::span<const Milestone> milestones, AchieveId id, int32_t value) {
    // The value is clamped into 0 to the target: against a target of 200, 250 gives 200 of 200 and
    // -1 gives 0 of 200.
    for (const Milestone& m : milestones)
        if (m.id == id) return CountedProgress{std::clamp(value, 0, m.value), m.value};
    return std::nullopt;
}

}  // namespace

std::optional<CountedProgress> countedProgress(AchieveId id, const Stats& stats, int32_t bestScore) {
    static constexpr Milestone topScore{AchieveId::HighScore7, AchievementMeta::HighScoreVal7};
    static constexpr Milestone lastManEater{AchieveId::ManEater4, AchievementMeta::ManEaterVal4};
    if (auto p = along(highScoreMilestones, id, bestScore)) return p;
    if (auto p = along({&topScore, 1}, id, bestScore)) return p;
    if (auto p = along(professionalSeries, id, stats.cumulativeScore)) return p;
    if (auto p = along(manEaterSeries, id, stats.chumDestroyCount)) return p;
    if (auto p = along({&lastManEater, 1}, id, stats.chumDestroyCount)) return p;
    if (auto p = along(sharkWhispererSeries, id, stats.sharkCollectCount)) return p;
    return along(nuisanceSeries, id, stats.sharkBiteCount);
}

}  // namespace sharkpack
