#pragma once

#include <vector>

#include "host/GameObject.h"
#include "host/Math.h"
#include "host/Ref.h"

namespace host {
class Component;
}

namespace sharkpack {

class Score;
class TurnTally;
struct GameSceneAssets;

// A long shot runs ever faster: the game clock speeds up in four steps of real time after the launch, each shown
// by a lightning icon that fills up, under a mask, until its step is reached.
class SpeedUp {
public:
    SpeedUp(const host::Component& owner, const GameSceneAssets& assets, const Score& score, TurnTally& tally,
            host::Ref<host::GameObject> lightningMask)
        : owner_(owner), assets_(assets), score_(score), tally_(tally), lightningMask_(std::move(lightningMask)) {
        lightnings_.reserve(kSteps);
    }
    static constexpr size_t kSteps = 4;  // of the speed schedule, each with its icon

    // The real-time clock at the launch of the shot in flight, shifted by the pauses since; 0 between shots.
    double launchStartTime() const { return launchStartTime_; }
    bool running() const { return launchStartTime_ != 0; }
    const std::vector<host::Ref<host::GameObject>>& lightnings() const { return lightnings_; }

    // The launch starts the real-time clock of the schedule.
    void start();
    // Paused time never counts.
    void shiftBy(double pauseSeconds);
    // The speed-up and its icons belong to the turn that just ended.
    void end();
    // Every frame while running, after all updates: the next step when it is due, and the icons.
    void runSchedule();
    void ShimmyLightning(host::GameObject& lt);

private:
    void updateLightnings(bool newestCompleted, bool beginNew);
    void beginLightning();
    void completeLightning();
    host::Vec2 convertScreenPosToMapPos(host::Vec2 screenPos) const;

    const host::Component& owner_;
    const GameSceneAssets& assets_;
    const Score& score_;
    TurnTally& tally_;
    host::Ref<host::GameObject> lightningMask_;
    double launchStartTime_ = 0;  // the real-time clock at the launch, shifted by pauses; 0 between shots
    std::vector<host::Ref<host::GameObject>> lightnings_;
    double lightningFillStartTime_ = 0;
    double lightningFillEndTime_ = 0;
};

}  // namespace sharkpack
