#include "game/GameSceneScript.h"
#include "host/Host.h"
#include "localization/LocalizationManager.h"
#include "persistence/SavedData.h"
#include "themes/ThemeManager.h"

namespace sharkpack {

namespace {
constexpr int kFirstHintBelowBest = 10;     // the first-turn instruction shows while the best is below this
constexpr int kApproachHintsBelowBest = 25;  // and the approach hints while it is below this
const host::Vec3 kFingerHint{-0.35f, -4.5f, 0};
const host::Vec3 kFingerHintSquat{-0.35f, -3.82f, 0};
}  // namespace

void GameSceneScript::ResetSharksAndBeginRound() {
    transitioningRound = true;
    host().waits().start(object()).wait(roundTransitionTime).then([this] {
        PlayMusic();
        // The moves end in this very frame, but only after the waits: end them now, so that the board
        // kept below has every piece on its square, not one frame short of it.
        CompleteBoardPieceMovementsIfNeeded();
        transitioningRound = false;
        if (roundOver) {
            showFinalDialog();
            return;
        }
        sharksCompletedPath = 0;
        aimingShark = scene().instantiate(assets.aimingSharkTemplate);
        showInstructions();
        // Every piece now stands on its square: keep this board, so that a crash or a kill
        // between turns resumes exactly here.
        saveProgress();
        if (launchVelToStartTurnWith) {
            const host::Vec2 vel = *launchVelToStartTurnWith;
            launchVelToStartTurnWith.reset();
            LaunchSharks(vel);
        }
    });
}

host::Text& GameSceneScript::instructText() {
    CreateInstructLabelIfNeeded();
    return *instructLabel->get<host::Text>();
}

void GameSceneScript::showInstructions() {
    const int best = SavedData::getInstance().getBestScore();
    LocalizationManager& texts = LocalizationManager::getInstance();
    const bool special = ThemeManager::getInstance().IsSpecialThemeActive();
    if (round == 1 && best < kFirstHintBelowBest) {
        instructText().text = texts.GetString(LzKey::Instruct1);
        fingerHelp = scene().instantiate(assets.fingerHintTemplate, isSquatDevice() ? kFingerHintSquat : kFingerHint);
        return;
    }
    enum class Hint { None, Protect, Close, Approach } hint = Hint::None;
    for (const auto& raft : *enemySquares) {
        if (!raft) continue;
        if (EnemyInDangerZone(*raft)) {
            hint = Hint::Protect;
            break;
        }
        if (best >= kApproachHintsBelowBest) continue;
        const int rim = SquareRim(*raft);
        if (!hasSeenCloseApproachInstruct && rim == 2) {
            hint = Hint::Close;
            break;
        }
        if (!hasSeenApproachInstruct && rim == 3) {
            hint = Hint::Approach;
            break;
        }
    }
    if (indicateContinuingLastGame) {
        instructText().text = texts.GetString(LzKey::ContinueTurn);
    } else if (hint == Hint::Protect) {
        showingProtectCave = true;
        instructText().text = texts.GetString(LzKey::Instruct4);
    } else if (hint == Hint::Close) {
        hasSeenCloseApproachInstruct = hideInstructOnTouch = true;
        instructText().text = texts.themedString(LzKey::Instruct3, special);
    } else if (hint == Hint::Approach) {
        hasSeenApproachInstruct = hideInstructOnTouch = true;
        instructText().text = texts.themedString(LzKey::Instruct2, special);
    }
}

}  // namespace sharkpack
