#include "game/GameSceneScript.h"
#include "host/Host.h"
#include "persistence/SavedData.h"

namespace sharkpack {

namespace {
constexpr int kHintUpToBest = 9;  // a first turn that misses shows the hint while the best is at most this
}  // namespace

void GameSceneScript::ResetSharksAndBeginRound() {
    transitioningRound_ = true;
    host().waits().start(object()).wait(roundTransitionTime).then([this] {
        audio_.PlayMusic();
        // The moves end in this very frame, but only after the waits: end them now, so that the board
        // kept below has every piece on its square, not one frame short of it.
        CompleteBoardPieceMovementsIfNeeded();
        transitioningRound_ = false;
        if (score_.roundOver()) {
            showFinalDialog();
            return;
        }
        launcher_.newTurn(pack_.sharkCount());
        rafts_.stockBiteMarkers();
        aiming_.newAimingShark();
        hints_.showInstructions(shot_.indicateContinuingLastGame());
        teacher_.roundStarted();
        // Every piece now stands on its square: keep this board, so that a crash or a kill
        // between turns resumes exactly here.
        saveProgress();
        if (const auto vel = shot_.takeShotToReplay()) LaunchSharks(*vel);
    });
}

void GameSceneScript::LaunchSharks(host::Vec2 launchVel) {
    aiming_.removeAimingShark();
    hints_.firstShotLaunched();
    launcher_.launch(pack_.sharkCount(), launchVel);
    speedUp_.start();
    shot_.keep(buildSaveBoardData(), launchVel);
    // Kept at once, not only when the app is paused: a crash or a kill mid-shot then replays this shot.
    saveProgress();
    audio_.playAudioClip(assets_.shlaunchClip);
}

void GameSceneScript::SharkLeftMap(bool wasWrestler) {
    if (wasWrestler) tally_.wrestlerLeft();
    if (!launcher_.sharkLeft(pack_.sharkCount())) return;
    board_.forgetSunkRafts();
    if (score_.round() == 1 && !board_.enemySquares().empty() &&
        SavedData::getInstance().getBestScore() <= kHintUpToBest) {
        showHintDialog();
        return;
    }
    AdvanceRound();
}

}  // namespace sharkpack
