#include "game/Launcher.h"

#include <algorithm>

#include "game/GameSceneAssets.h"
#include "game/SceneAudio.h"
#include "host/Host.h"
#include "host/Physics.h"

namespace sharkpack {

namespace {

constexpr double kReleaseSpacing = 0.1;  // game seconds between two sharks of a pack
// Waiting sharks made a fixed step, about a tenth of a millisecond: a pack of a thousand is ready within a
// second of aiming, and even at ten times speed a frame makes no more than a millisecond's worth.
constexpr size_t kSharksStockedPerStep = 25;

void countDown(int& counter) {
    if (counter >= 1) --counter;
}

}  // namespace

void Launcher::launch(int sharkCount, host::Vec2 launchVel) {
    sharksStillToLaunch_ = sharkCount;
    unscaledLaunchStartTime_ = owner_.host().time().time;
    currentLaunchVel_ = launchVel;
}

void Launcher::fixedStep(int sharkCount) {
    if (unscaledLaunchStartTime_ != 0 && sharksStillToLaunch_ >= 1) {
        const int released = sharkCount - sharksStillToLaunch_;
        const int due = static_cast<int>((owner_.host().time().time - unscaledLaunchStartTime_) / kReleaseSpacing) + 1;
        if (released < due) LaunchShark(newShark(), currentLaunchVel_);
    }
    countDown(sharkFloatSoundCount_);
    countDown(sharkNonFloatSoundCount_);
    stockSome();
}

void Launcher::stockSome() {
    // Once the pack is on its way, sharks that left come back to the pool by themselves.
    if (sharksStocked_ >= sharksToStock_ || unscaledLaunchStartTime_ != 0) return;
    sharksStocked_ = std::min(sharksToStock_, sharksStocked_ + kSharksStockedPerStep);
    owner_.scene().stock(assets_.sharkTemplate, sharksStocked_);
}

host::GameObject& Launcher::newShark() {
    host::GameObject& shark = owner_.scene().reuse(assets_.sharkTemplate, sharksParent_.get());
    shark.get<Shark>()->reportTo(reports_);
    return shark;
}

void Launcher::LaunchShark(host::GameObject& shark, host::Vec2 vel) {
    shark.get<host::Rigidbody2D>()->setVelocity(vel);
    shark.get<Shark>()->Launched();
    --sharksStillToLaunch_;
}

void Launcher::newTurn(int sharkCount) {
    sharksCompletedPath_ = 0;
    sharksToStock_ = static_cast<size_t>(std::max(sharkCount, 0));
    sharksStocked_ = 0;
    stockSome();
}

void Launcher::SharkCollision(bool isFloat) {
    int& counter = isFloat ? sharkFloatSoundCount_ : sharkNonFloatSoundCount_;
    if (counter != 0) return;
    const host::Time& time = owner_.host().time();
    const int s = static_cast<int>(time.timeScale);
    counter = 3 * s - static_cast<int>(time.timeScale - 1);
    audio_.playAudioClip(isFloat ? assets_.sharkFloatCollisionClip : assets_.sharkNonFloatCollisionClip);
}

void Launcher::endShot() {
    currentLaunchVel_ = {};
    unscaledLaunchStartTime_ = 0;
}

}  // namespace sharkpack
