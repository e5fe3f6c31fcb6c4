#pragma once

#include "game/Shark.h"
#include "host/GameObject.h"
#include "host/Math.h"
#include "host/Ref.h"

namespace host {
class Component;
}

namespace sharkpack {

class SceneAudio;
struct GameSceneAssets;

// Releases the pack of a shot from the cave, one shark each 0.1 s of game time, counts the sharks that have left
// the board, and throttles the sharks' collision sounds.
class Launcher {
public:
    // `reports` go to every shark released.
    Launcher(const host::Component& owner, const GameSceneAssets& assets, SceneAudio& audio,
             host::Ref<host::GameObject> sharksParent, SharkReports reports)
        : owner_(owner), assets_(assets), audio_(audio), sharksParent_(std::move(sharksParent)),
          reports_(std::move(reports)) {}

    int sharksStillToLaunch() const { return sharksStillToLaunch_; }
    int sharksCompletedPath() const { return sharksCompletedPath_; }
    host::Vec2 currentLaunchVel() const { return currentLaunchVel_; }
    // The game clock at the launch of the shot in flight, 0 between shots.
    double unscaledLaunchStartTime() const { return unscaledLaunchStartTime_; }
    int sharkFloatSoundCount() const { return sharkFloatSoundCount_; }
    int sharkNonFloatSoundCount() const { return sharkNonFloatSoundCount_; }

    // A shot of `sharkCount` sharks at `launchVel` starts now.
    void launch(int sharkCount, host::Vec2 launchVel);
    // Every fixed step: the next shark when it is due, and the sound throttles.
    void fixedStep(int sharkCount);
    // A new shark in the cave, reporting to the game: one that left an earlier shot, made new again.
    host::GameObject& newShark();
    void LaunchShark(host::GameObject& shark, host::Vec2 vel);
    void SharkCollision(bool isFloat);
    // A shark left the board; true when it was the last of `sharkCount`.
    bool sharkLeft(int sharkCount) { return ++sharksCompletedPath_ >= sharkCount; }
    // The round start: no shark of the new turn has left yet, and a pack of `sharkCount` is made while the
    // player aims, so that the shot's frames make none.
    void newTurn(int sharkCount);
    // The turn advance: the shot is over.
    void endShot();

private:
    const host::Component& owner_;
    const GameSceneAssets& assets_;
    SceneAudio& audio_;
    host::Ref<host::GameObject> sharksParent_;
    SharkReports reports_;
    int sharksStillToLaunch_ = 0;
    int sharksCompletedPath_ = 0;
    double unscaledLaunchStartTime_ = 0;  // the game clock at the launch (it spaces the releases)
    host::Vec2 currentLaunchVel_;
    int sharkFloatSoundCount_ = 0;
    int sharkNonFloatSoundCount_ = 0;
    size_t sharksToStock_ = 0;  // waiting sharks the pack still needs made
    size_t sharksStocked_ = 0;

    // A few more waiting sharks, if the pack needs them: a large pack made in one frame would hitch it.
    void stockSome();
};

}  // namespace sharkpack
