#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "core/AchieveId.h"
#include "achievements/AchievementMeta.h"
#include "persistence/SavedData.h"

namespace sharkpack {

class AnalyticsManager;
class GameConnectManager;

// Decides when achievements are earned, keeps the earned set (saved with the save file), reports earned
// achievements and progress to the game service, and hands back the descriptors to show as banners. Earned
// numeric achievements are re-sent when met again: at most three per turn end, each once per re-send window
// of two new games.
class AchievementsManager : public UnsavedAchievementsSource {
public:
    using Banners = std::vector<AchievementMeta>;

    // The game's instance over the game's save file, game service and analytics.
    static AchievementsManager& getInstance();
    // Must come before resetting the save file's instance, which it unregisters from.
    static void resetInstance();

    // Takes in the achievements of the save file and registers with it, so that every write gathers them.
    AchievementsManager(SavedData& savedData, GameConnectManager& gameService, AnalyticsManager& analytics);
    ~AchievementsManager() override;
    AchievementsManager(const AchievementsManager&) = delete;
    AchievementsManager& operator=(const AchievementsManager&) = delete;

    bool Achieved(AchieveId acId) const { return achievedMap.contains(acId); }
    bool AchievementsNotSaved() override { return achievesNeedSaving; }
    std::vector<AchieveId> GatherAchievesForSave() override;

    // Records a first earning (and logs it); every earning is submitted to the game service at 100.
    void MarkAchievementEarned(const AchievementMeta& ameta);
    void UpdateAchievementProgress(const AchievementMeta& ameta, double progress);
    // Whether an earned achievement may be re-sent now.
    bool MarkForGC(AchieveId acId);
    // The rule of the numeric achievements: earn at the threshold, otherwise report the progress toward it.
    void ProcessAchievement(Banners& na, int32_t currentVal, int32_t compareVal, AchieveId acId);

    // Turn-end checks (each returns what to show as banners, in order).
    Banners ScoreHit(int32_t score);
    Banners CheckCumulativeAchieves(const Stats& stats);
    // The single-turn feats return their descriptor every time the condition holds, earned before or not.
    std::optional<AchievementMeta> CheckRiskTaker(int32_t numSharks);
    std::optional<AchievementMeta> CheckHighVoltage(int32_t quadLightningCount);
    std::optional<AchievementMeta> CheckWrestler(int32_t numWrestlers);
    std::optional<AchievementMeta> CheckCloseQuarters(int32_t chumTakenOut);
    std::optional<AchievementMeta> CheckScoreAverage();
    Banners CleanSweep(int32_t score);

    // Advances the re-send window; called when a new game starts, not when a stored one resumes.
    void NewGameStarted();

    // The achievement to aim for next, or none, during a game at `currentScore` (0 outside a game). Reads only.
    std::optional<AchievementMeta> GetNextSuggestedAchievement(int32_t currentScore) const;
    bool activelyCloseToHighScoreAchieve(AchieveId acId, int32_t activeScore, int32_t highScoreVal) const;
    bool closeToMilestoneAchieve(AchieveId acId, int32_t currentVal, int32_t milestoneVal) const;
    bool closeToHighScoreAchieve(AchieveId acId, int32_t bestScore, int32_t highScoreVal) const;

private:
    std::optional<AchievementMeta> awardFeat(bool condition, AchieveId acId);

    SavedData& savedData_;
    GameConnectManager& gameService_;
    AnalyticsManager& analytics_;

    std::set<AchieveId> achievedMap;
    bool achievesNeedSaving = false;
    std::set<AchieveId> milestonesSentToGC;
    int32_t sendToGcLimitCounter = 0;
    bool resetMilestonesToGc = false;
};

}  // namespace sharkpack
