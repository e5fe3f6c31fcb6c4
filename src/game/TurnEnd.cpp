#include <vector>

#include "achievements/AchievementMeta.h"
#include "achievements/AchievementsManager.h"
#include "game/GameSceneScript.h"
#include "localization/LocalizationManager.h"
#include "persistence/SavedData.h"

namespace sharkpack {

namespace {
constexpr int kRiskFromRound = 11;

// The banner of the special theme, shown like an achievement in the game that first reaches its score.
AchievementMeta themeUnlockedBanner() {
    LocalizationManager& texts = LocalizationManager::getInstance();
    AchievementMeta unlock;
    unlock.title = texts.GetString(LzKey::ThemeUnlockedTitle);
    unlock.description = texts.GetString(LzKey::ThemeUnlockedMessage);
    return unlock;
}
}  // namespace

void GameSceneScript::PrepareNewRound() {
    SavedData& saved = SavedData::getInstance();
    const int round = score_.round();
    const bool themeUnlocked = round == AchievementMeta::HighScoreVal2 && saved.getBestScore() < AchievementMeta::HighScoreVal2;
    score_.UpdateScoreProgress();
    const bool risky = round >= kRiskFromRound && tally_.numSharksBitesLastRound() == 0;
    Stats& stats = saved.getGameStats();
    tally_.addTo(stats);
    if (!score_.roundOver()) {
        AchievementsManager& achievements = AchievementsManager::getInstance();
        std::vector<AchievementMeta> banners;
        if (themeUnlocked) banners.push_back(themeUnlockedBanner());
        for (AchievementMeta& earned : tally_.earned(achievements, round, pack_.sharkCount(), risky, stats))
            banners.push_back(std::move(earned));
        banners_.ShowAchieves(banners);
    }
    tally_.endTurn();
    // The writes that ended the game came before this turn's counts, and a player leaving at the last dialog
    // writes nothing more: keep the counts (and a win's achievements) now.
    if (score_.roundOver() || round >= maxRound) saved.saveData();
    PrepareNewRoundIfAppropriate();
}

void GameSceneScript::PrepareNewRoundIfAppropriate() {
    if (score_.round() < maxRound)
        ResetSharksAndBeginRound();
    else
        showWinDialog();
}

}  // namespace sharkpack
