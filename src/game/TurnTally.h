#pragma once

#include <vector>

#include "achievements/AchievementMeta.h"

namespace sharkpack {

class AchievementsManager;
struct Stats;

// What the turns of one game did, for the lifetime statistics and the achievement checks at each turn's end.
class TurnTally {
public:
    int numChumDestroyedLastRound() const { return numChumDestroyedLastRound_; }
    int numSharksBitesLastRound() const { return numSharksBitesLastRound_; }
    int wrestlersLastTurn() const { return wrestlersLastTurn_; }
    bool wrestlerSeenThisSession() const { return wrestlerSeenThisSession_; }
    bool cleanSweepLastTurn() const { return cleanSweepLastTurn_; }
    int quadLightnings() const { return quadLightnings_; }

    void EnemyBit() { ++numSharksBitesLastRound_; }
    void raftSunk(bool inDangerZone);
    void wrestlerLeft() { ++wrestlersLastTurn_; }
    void quadSpeedReached() { ++quadLightnings_; }
    void sharksAdded(int count) { numSharksAddedLastRound_ = count; }
    // The turn ended with no raft on the board, or (with false) a raft on the cave.
    void cleanSweep(bool swept) { cleanSweepLastTurn_ = swept; }

    // Adds the turn's rafts sunk, sharks gained and bites to the statistics and starts counting them afresh.
    void addTo(Stats& stats);
    // The achievements the turn earned, in the order their banners show; `risky` when the score asks a turn
    // without a bite. Wrestlers are counted afresh.
    std::vector<AchievementMeta> earned(AchievementsManager& achievements, int round, int sharkCount, bool risky,
                                        const Stats& stats);
    // The rafts sunk next to the cave are counted per turn.
    void endTurn() { numCloseQuarterEnemiesLastTurn_ = 0; }

private:
    int numChumDestroyedLastRound_ = 0;
    int numSharksAddedLastRound_ = 0;
    int numSharksBitesLastRound_ = 0;
    int numCloseQuarterEnemiesLastTurn_ = 0;
    int wrestlersLastTurn_ = 0;
    bool wrestlerSeenThisSession_ = false;
    bool cleanSweepLastTurn_ = false;
    int quadLightnings_ = 0;  // turns of this game that reached the fourth speed step
};

}  // namespace sharkpack
