#include "game/GameSceneScript.h"
#include "host/Host.h"
#include "persistence/GameManager.h"
#include "persistence/SavedData.h"
#include "services/GameConnectManager.h"

namespace sharkpack {

void GameSceneScript::PrepareNewRound() {
    UpdateScoreProgress();
    Stats& stats = SavedData::getInstance().getGameStats();
    stats.chumDestroyCount = saturatingAdd(stats.chumDestroyCount, numChumDestroyedLastRound);
    stats.sharkCollectCount = saturatingAdd(stats.sharkCollectCount, numSharksAddedLastRound);
    stats.sharkBiteCount = saturatingAdd(stats.sharkBiteCount, numSharksBitesLastRound);
    numChumDestroyedLastRound = numSharksAddedLastRound = numSharksBitesLastRound = 0;
    numCloseQuarterEnemiesLastTurn = 0;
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
