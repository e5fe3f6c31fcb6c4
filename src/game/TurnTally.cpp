/*
 * Counts what happens in a turn, then feeds the lifetime statistics and the achievement checks.
 * The counters are cleared in different places: addTo zeroes rafts sunk, sharks added and bites,
 * earned zeroes the wrestlers and the sweep flag, and the close-quarters count lasts until
 * endTurn. So earned has to run before endTurn, or the close-quarters check is handed 0.
 */
#include "game/TurnTally.h"

#include <optional>

#include "achievements/AchievementsManager.h"
#include "persistence/SaveObject.h"

namespace sharkpack {

namespace {

void addIf(std::vector<AchievementMeta>& list, std::optional<AchievementMeta> meta) {
    if (meta) list.push_back(std::move(*meta));
}

void addAll(std::vector<AchievementMeta>& list, std::vector<AchievementMeta> more) {
    for (auto& m : more) list.push_back(std::move(m));
}

}  // namespace

void TurnTally::raftSunk(bool inDangerZone) {
    ++numChumDestroyedLastRound_;
    if (inDangerZone) ++numCloseQuarterEnemiesLastTurn_;
}

void TurnTally::addTo(Stats& stats) {
    stats.chumDestroyCount = saturatingAdd(stats.chumDestroyCount, numChumDestroyedLastRound_);
    stats.sharkCollectCount = saturatingAdd(stats.sharkCollectCount, numSharksAddedLastRound_);
    stats.sharkBiteCount = saturatingAdd(stats.sharkBiteCount, numSharksBitesLastRound_);
    // Zeroed once added, so a second call with nothing new counted adds 0.
    numChumDestroyedLastRound_ = numSharksAddedLastRound_ = numSharksBitesLastRound_ = 0;
}

std::vector<AchievementMeta> TurnTally::earned(AchievementsManager& achievements, int round, int sharkCount,
                                               bool risky, const Stats& stats) {
    std::vector<AchievementMeta> list;
    if (!wrestlerSeenThisSession_) {
        if (auto wrestler = achievements.CheckWrestler(wrestlersLastTurn_)) {
            list.push_back(std::move(*wrestler));
            // Latched only when the check yields an achievement; otherwise it is asked again next
            // time.
            wrestlerSeenThisSession_ = true;
        }
    }
    if (risky) addIf(list, achievements.CheckRiskTaker(sharkCount));
    addIf(list, achievements.CheckHighVoltage(quadLightnings_));
    addIf(list, achievements.CheckCloseQuarters(numCloseQuarterEnemiesLastTurn_));
    if (cleanSweepLastTurn_) {
        // Cleared on reading, so one sweep is credited once.
        cleanSweepLastTurn_ = false;
        addAll(list, achievements.CleanSweep(round));
    }
    if (round == 1) addIf(list, achievements.CheckScoreAverage());
    addAll(list, achievements.ScoreHit(round));
    addAll(list, achievements.CheckCumulativeAchieves(stats));
    wrestlersLastTurn_ = 0;
    return list;
}

}  // namespace sharkpack
