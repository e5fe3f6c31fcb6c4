#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "host/GameObject.h"
#include "host/Math.h"
#include "host/Ref.h"

namespace host {
class Component;
}

namespace sharkpack {

class Score;
struct GameSceneAssets;

// Touch aiming, like a slingshot: while the aiming shark waits in the cave, the first finger's drag arms the shot
// and shows the reticles along it (and in the first turn a guide), and letting go of an armed aim shoots the pack
// opposite the drag.
class Aiming {
public:
    // What aiming tells the rest of the game.
    struct Events {
        std::function<void()> touchBegan;                    // a finger came down to aim
        std::function<void()> fingerLifted;                  // any finger went up
        std::function<void(bool highlightOn)> highlightRaft;  // the first turn's raft blinks, or stops
        std::function<void(host::Vec2 drag)> armed;          // an armed aim moved, in pixels
        std::function<void(host::Vec2 launchVel)> shot;
    };
    static constexpr int numAimReticles = 10;

    Aiming(const host::Component& owner, const GameSceneAssets& assets, const Score& score, Events events)
        : owner_(owner), assets_(assets), score_(score), events_(std::move(events)) {}

    host::GameObject* aimingShark() const { return aimingShark_.get(); }
    bool aiming() const { return aimStartPosition_.has_value(); }
    const std::optional<std::vector<host::Ref<host::GameObject>>>& aimReticles() const { return aimReticles_; }
    host::GameObject* aimProjection() const { return aimProjection_.get(); }

    // The round start puts the aiming shark in the cave; the launch takes it away.
    void newAimingShark();
    void removeAimingShark();

    void HandleTouch();
    void TouchBegan(host::Vec2 position);
    void TouchMoved(host::Vec2 position);
    void TouchEnded();

private:
    void UpdateAimReticles();
    void RemoveAimReticles();

    const host::Component& owner_;
    const GameSceneAssets& assets_;
    const Score& score_;
    Events events_;
    host::Ref<host::GameObject> aimingShark_;
    std::optional<host::Vec2> aimStartPosition_;
    host::Vec2 aimEndPosition_;
    bool reachedStrongAimForThisTouch_ = false;
    std::optional<std::vector<host::Ref<host::GameObject>>> aimReticles_;
    host::Ref<host::GameObject> aimProjection_;
};

}  // namespace sharkpack
