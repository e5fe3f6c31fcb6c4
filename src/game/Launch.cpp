/*
 * Runs a shot from release to the last shark's return. LaunchSharks records the count, start time
 * and velocity and saves the board; FixedUpdate then releases the sharks one by one from those
 * values, and SharkLeftMap counts them out until the turn can advance.
 */
#include <cmath>

#include "game/GameSceneScript.h"
#include "host/Host.h"
#include "host/Physics.h"
#include "host/Tween.h"
#include "persistence/SavedData.h"
#include "game/Shark.h"
#include "ui/Utilities.h"

namespace sharkpack {

namespace {

constexpr double kReleaseSpacing = 0.1;  // game seconds between two sharks of a pack
constexpr int kHintUpToBest = 9;         // a first turn that misses shows the hint while the best is at most this

void countDown(int& counter) {
    // Stops at zero, which SharkCollision reads as free to play again.
    if (counter >= 1) --counter;
}

}  // namespace

void GameSceneScript::LaunchSharks(host::Vec2 launchVel) {
    if (aimingShark) aimingShark->destroy();
    aimingShark = nullptr;
    if (round == 1 && instructLabel) {
        RemoveInstructLabel();
        if (fingerHelp) fingerHelp->destroy();
        fingerHelp = nullptr;
    }
    sharksStillToLaunch = sharkCount;
    launchStartTime = host().time().unscaledTime;
    unscaledLaunchStartTime = host().time().time;
    currentLaunchVel = launchVel;
    preLaunchAlreadySaved = false;
    // The board is captured before FixedUpdate releases a shark, so the saved state is the one the
    // shot started from, with its velocity added.
    preLaunchBoardData = buildSaveBoardData();
    preLaunchBoardData->launchVelX = launchVel.x;
    preLaunchBoardData->launchVelY = launchVel.y;
    // Kept at once, not only when the app is paused: a crash or a kill mid-shot then replays this shot.
    saveProgress();
    playAudioClip(assets.shlaunchClip);
}

void GameSceneScript::FixedUpdate() {
    if (unscaledLaunchStartTime != 0 && sharksStillToLaunch >= 1) {
        const int released = sharkCount - sharksStillToLaunch;
        // The added 1 makes the first shark due at once; after 0.25 seconds, 2 + 1 = 3 are due. At
        // most one leaves per fixed step, so a backlog is worked off over several steps.
        const int due = static_cast<int>((host().time().time - unscaledLaunchStartTime) / kReleaseSpacing) + 1;
        if (released < due) LaunchShark(scene().instantiate(assets.sharkTemplate, &*sharksParent), currentLaunchVel);
    }
    countDown(sharkFloatSoundCount);
    countDown(sharkNonFloatSoundCount);
}

void GameSceneScript::LaunchShark(host::GameObject& shark, host::Vec2 vel) {
    shark.get<host::Rigidbody2D>()->setVelocity(vel);
    shark.get<Shark>()->Launched();
    --sharksStillToLaunch;
}

void GameSceneScript::SharkCollision(bool isFloat) {
    int& counter = isFloat ? sharkFloatSoundCount : sharkNonFloatSoundCount;
    if (counter != 0) return;
    const int s = static_cast<int>(host().time().timeScale);
    // The pause between sounds is counted in fixed steps and grows with game speed: 3 at normal
    // speed, 6 - 1 = 5 at double. Each kind of collision has its own counter.
    counter = 3 * s - static_cast<int>(host().time().timeScale - 1);
    playAudioClip(isFloat ? assets.sharkFloatCollisionClip : assets.sharkNonFloatCollisionClip);
}

void GameSceneScript::SharkLeftMap(bool wasWrestler) {
    if (wasWrestler) ++wrestlersLastTurn;
    if (++sharksCompletedPath < sharkCount) return;
    // Emptied slots must go first, or a cleared board would not count as empty below.
    std::erase_if(*enemySquares, [](const auto& c) { return !c; });
    if (round == 1 && !enemySquares->empty() && SavedData::getInstance().getBestScore() <= kHintUpToBest) {
        showHintDialog();
        return;
    }
    AdvanceRound();
}

}  // namespace sharkpack
