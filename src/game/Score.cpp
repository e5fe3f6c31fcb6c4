/*
 * Records the score as turns end and closes the game. Both posting paths check and set
 * scorePosted_, so whichever ending comes first posts and later ones do not.
 */
#include "game/Score.h"

#include "persistence/GameManager.h"
#include "persistence/SavedData.h"
#include "services/AnalyticsManager.h"
#include "services/GameConnectManager.h"

namespace sharkpack {

void Score::resumeAt(int round, bool achievingBestScore) {
    resumeAt(round);
    achievingBestScore_ = setNewBest_ = achievingBestScore;
}

void Score::UpdateScoreProgress() {
    achievingBestScore_ = SavedData::getInstance().newScore(round_);
    // Once true it stays true, even when a later turn's newScore answers false.
    setNewBest_ = setNewBest_ || achievingBestScore_;
    GameConnectManager::getInstance().submitNewScore(round_);
    GameManager::getInstance().NewScore(round_);
}

bool Score::judgeCave(bool covered) {
    roundOver_ = covered;
    if (!roundOver_) return false;
    // The round was already raised for the coming turn: a cave covered on reaching 8 scores 7.
    --round_;
    GameManager::getInstance().PlayerCaveCovered(round_);
    postBeforeClearing();
    SavedData::getInstance().ClearSavedGameBoard();
    AnalyticsManager::getInstance().logEvent("Round Over", {{"score", round_}, {"newBest", achievingBestScore_}});
    return true;
}

void Score::PostScoreForDefiniteRoundOver() {
    if (scorePosted_) return;
    scorePosted_ = true;
    SavedData::getInstance().postScore(round_);
}

void Score::ClearBoardAndPostScoreForDefiniteRoundOver() {
    roundOver_ = true;
    // Has to come before the clearing, because it asks whether a saved game exists.
    postBeforeClearing();
    SavedData::getInstance().ClearSavedGameBoard();
}

void Score::postBeforeClearing() {
    if (scorePosted_) return;
    scorePosted_ = true;
    SavedData& saved = SavedData::getInstance();
    saved.postScore(round_, !saved.hasSavedGame());
}

}  // namespace sharkpack
