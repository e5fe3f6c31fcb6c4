#include <optional>
#include <vector>

#include "achievements/AchievementMeta.h"
#include "achievements/AchievementsManager.h"
#include "game/GameSceneScript.h"
#include "localization/LocalizationManager.h"
#include "host/Host.h"
#include "persistence/GameManager.h"
#include "persistence/SavedData.h"
#include "services/GameConnectManager.h"

namespace sharkpack {

namespace {
constexpr int kRiskFromRound = 11;

void addIf(std::vector<AchievementMeta>& list, std::optional<AchievementMeta> meta) {
    if (meta) list.push_back(std::move(*meta));
}

void addAll(std::vector<AchievementMeta>& list, std::vector<AchievementMeta> more) {
    for (auto& m : more) list.push_back(std::move(m));
}
}  // namespace

void GameSceneScript::PrepareNewRound() {
    SavedData& saved = SavedData::getInstance();
    const bool themeUnlocked = round == AchievementMeta::HighScoreVal2 && saved.getBestScore() < AchievementMeta::HighScoreVal2;
    UpdateScoreProgress();
    const bool risky = round >= kRiskFromRound && numSharksBitesLastRound == 0;
    Stats& stats = saved.getGameStats();
    stats.chumDestroyCount = saturatingAdd(stats.chumDestroyCount, numChumDestroyedLastRound);
    stats.sharkCollectCount = saturatingAdd(stats.sharkCollectCount, numSharksAddedLastRound);
    stats.sharkBiteCount = saturatingAdd(stats.sharkBiteCount, numSharksBitesLastRound);
    numChumDestroyedLastRound = numSharksAddedLastRound = numSharksBitesLastRound = 0;
    if (!roundOver) {
        AchievementsManager& achievements = AchievementsManager::getInstance();
        std::vector<AchievementMeta> banners;
        if (themeUnlocked) {
            LocalizationManager& texts = LocalizationManager::getInstance();
            AchievementMeta unlock;
            unlock.title = texts.GetString(LzKey::ThemeUnlockedTitle);
            unlock.description = texts.GetString(LzKey::ThemeUnlockedMessage);
            banners.push_back(unlock);
        }
        if (!wrestlerSeenThisSession) {
            if (auto wrestler = achievements.CheckWrestler(wrestlersLastTurn)) {
                banners.push_back(std::move(*wrestler));
                wrestlerSeenThisSession = true;
            }
        }
        if (risky) addIf(banners, achievements.CheckRiskTaker(sharkCount));
        addIf(banners, achievements.CheckHighVoltage(quadLightnings));
        addIf(banners, achievements.CheckCloseQuarters(numCloseQuarterEnemiesLastTurn));
        if (cleanSweepLastTurn) {
            cleanSweepLastTurn = false;
            addAll(banners, achievements.CleanSweep(round));
        }
        if (round == 1) addIf(banners, achievements.CheckScoreAverage());
        addAll(banners, achievements.ScoreHit(round));
        addAll(banners, achievements.CheckCumulativeAchieves(stats));
        ShowAchieves(banners);
        wrestlersLastTurn = 0;
    }
    numCloseQuarterEnemiesLastTurn = 0;
    // The writes that ended the game came before this turn's counts, and a player leaving at the last dialog
    // writes nothing more: keep the counts (and a win's achievements) now.
    if (roundOver || round >= maxRound) saved.saveData();
    PrepareNewRoundIfAppropriate();
}

void GameSceneScript::UpdateScoreProgress() {
    achievingBestScore = SavedData::getInstance().newScore(round);
    GameConnectManager::getInstance().submitNewScore(round);
    GameManager::getInstance().NewScore(round);
}

void GameSceneScript::PrepareNewRoundIfAppropriate() {
    if (round < maxRound)
        ResetSharksAndBeginRound();
    else
        showWinDialog();
}

}  // namespace sharkpack
