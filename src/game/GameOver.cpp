/*
 * Builds the dialogs that end a game or pause it for a hint, and chains them through their
 * buttons. Each dialog is a DialogConfig moved into the scene's one DialogScript; its button
 * callback holds this and runs when pressed. After a finished game the button posts the score,
 * then shows the next objective if there is one, and the scene is reloaded last.
 */
#include "achievements/AchievementMeta.h"
#include "achievements/AchievementsManager.h"
#include "game/GameSceneScript.h"
#include "localization/LocalizationManager.h"
#include "services/AnalyticsManager.h"
#include "themes/ThemeManager.h"
#include "ui/DialogScript.h"

namespace sharkpack {

namespace {
std::string text(LzKey key) { return LocalizationManager::getInstance().GetString(key); }
}  // namespace

void GameSceneScript::ShowNextAchieveAndThenReloadScene() {
    const auto next = AchievementsManager::getInstance().GetNextSuggestedAchievement(score_.round());
    // A suggestion without a description has nothing to show, so it is treated like no suggestion
    // and the new game starts at once.
    if (!next || !next->description) {
        ReloadScene();
        return;
    }
    // The dialog whose button led here is the same object, so it is hidden before it takes the new
    // content.
    dialogScript().HideDialog();
    DialogConfig config;
    config.title = text(LzKey::NextObjective);
    config.msg = *next->description;
    config.sharkthing = true;
    config.buttStuffs.emplace_back(text(LzKey::Play), [this] { ReloadScene(); });
    dialogScript().ShowDialog(std::move(config));
    AnalyticsManager::getInstance().logEvent("Next Obj Dialog");
}

void GameSceneScript::showFinalDialog() {
    DialogConfig config;
    config.title = text(LzKey::Score);
    config.scoreToShow = score_.round();
    config.isFinal = config.playAgainSymbol = true;
    // Settled while the dialog is being built, before the button can post the score.
    config.newBest = score_.setNewBest();
    config.buttStuffs.emplace_back(text(LzKey::PlayAgain), [this] {
        // Posted first, because the next call may go straight to loading the scene.
        score_.PostScoreForDefiniteRoundOver();
        ShowNextAchieveAndThenReloadScene();
    });
    dialogScript().ShowDialog(std::move(config));
    audio_.playAudioClip(assets_.roundOverClip);
    AnalyticsManager::getInstance().logEvent("No Continues Available");
}

void GameSceneScript::showWinDialog() {
    DialogConfig config;
    config.title = text(LzKey::YouWin);
    config.playAgainSymbol = true;
    config.buttStuffs.emplace_back(text(LzKey::PlayAgain), [this] {
        score_.ClearBoardAndPostScoreForDefiniteRoundOver();
        score_.PostScoreForDefiniteRoundOver();
        ShowNextAchieveAndThenReloadScene();
    });
    dialogScript().ShowDialog(std::move(config));
    AnalyticsManager::getInstance().logEvent("Reached Max");
}

void GameSceneScript::showHintDialog() {
    const bool special = ThemeManager::getInstance().IsSpecialThemeActive();
    DialogConfig config;
    config.title = text(LzKey::Hint);
    config.msg = LocalizationManager::getInstance().themedString(LzKey::HintDescription, special);
    config.sharkthing = true;
    // Unlike the end-of-game buttons, this one carries on with the same game: the round advances
    // once the player presses Play.
    config.buttStuffs.emplace_back(text(LzKey::Play), [this] {
        dialogScript().HideDialog();
        AdvanceRound();
    });
    dialogScript().ShowDialog(std::move(config));
    AnalyticsManager::getInstance().logEvent("Early Help Dialog");
}

}  // namespace sharkpack
