/*
 * Tries the sources of objectives in a fixed order and returns the first match, so moving a loop
 * changes what the player is offered. Earned achievements are skipped throughout.
 */
#include "rules/NextObjective.h"

namespace sharkpack::rules {

namespace {
constexpr size_t kAlwaysOffered = 2;  // the first two score achievements
}  // namespace

bool hasComeClose(int32_t value, int32_t threshold, float factor) {
    // 25 at 0.7 gives 17.5, cut to 17, so 17 is enough. There is no upper limit.
    return value >= static_cast<int32_t>(static_cast<float>(threshold) * factor);
}

std::optional<AchieveId> nextObjective(const ObjectiveCatalogue& catalogue, int32_t currentScore,
                                       const std::function<bool(AchieveId)>& earned,
                                       const std::function<LifetimeProgress()>& lifetime) {
    const auto close = [&](const Milestone& m, int32_t value, float factor) {
        return !earned(m.id) && hasComeClose(value, m.value, factor);
    };
    // The catalogue must hold at least two high scores, or first() and subspan() are out of range.
    for (const Milestone& m : catalogue.highScores.first(kAlwaysOffered))
        if (!earned(m.id)) return m.id;
    const auto laterHighScores = catalogue.highScores.subspan(kAlwaysOffered);
    for (const Milestone& m : laterHighScores)
        if (close(m, currentScore, kActivelyClose)) return m.id;

    const LifetimeProgress progress = lifetime();
    const struct {
        std::span<const Milestone> series;
        int32_t value;
    } counts[] = {{catalogue.bites, progress.bites},
                  {catalogue.sharksCollected, progress.sharksCollected},
                  {catalogue.raftsSunk, progress.raftsSunk},
                  {catalogue.totalScore, progress.totalScore}};
    // Tier is the outer loop, so a close tier 1 milestone in any series beats tier 2 in all. The
    // other series must be at least as long as bites.
    for (size_t tier = 0; tier < catalogue.bites.size(); ++tier)
        for (const auto& [series, value] : counts)
            if (close(series[tier], value, kMilestoneClose)) return series[tier].id;

    for (const Milestone& m : laterHighScores)
        if (close(m, progress.bestScore, kBestScoreClose)) return m.id;
    // No closeness test here: one unearned feat is enough for a result.
    for (const AchieveId id : catalogue.sideOrder)
        if (!earned(id)) return id;
    return std::nullopt;
}

}  // namespace sharkpack::rules
