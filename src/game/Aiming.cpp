/*
 * Turns the first finger's touches into a slingshot shot. A start position lets a touch aim, and
 * standing reticles mean that the aim is armed, which is what TouchEnded looks for before it
 * shoots. UpdateAimReticles arms and disarms as the drag grows and shrinks, and nothing aims
 * without the aiming shark.
 */
#include "game/Aiming.h"

#include <algorithm>
#include <cmath>

#include "core/GameLimits.h"
#include "game/AimProjection.h"
#include "game/GameSceneAssets.h"
#include "game/Score.h"
#include "host/Host.h"
#include "ui/Utilities.h"

namespace sharkpack {

namespace {
constexpr float kEdgeBand = 50;         // pixels at the top and bottom that never start an aim
constexpr float kArmPoints = 22;        // drag length that arms a fresh touch
constexpr float kStrongAimPoints = 28;  // once reached, the shot disarms below this instead
constexpr float kRadToDeg = 57.29578f;
}  // namespace

void Aiming::newAimingShark() { aimingShark_ = owner_.scene().instantiate(assets_.aimingSharkTemplate); }

// The cleared reference is what makes TouchBegan refuse new aims until newAimingShark runs again.
void Aiming::removeAimingShark() {
    if (aimingShark_) aimingShark_->destroy();
    aimingShark_ = nullptr;
}

void Aiming::HandleTouch() {
    const auto& touches = owner_.host().input().touches();
    if (touches.empty()) return;
    const host::Touch& touch = touches.front();
    switch (touch.phase) {
    case host::TouchPhase::Began: TouchBegan(touch.position); break;
    case host::TouchPhase::Moved: TouchMoved(touch.position); break;
    case host::TouchPhase::Ended: TouchEnded(); break;
    case host::TouchPhase::Stationary:
    case host::TouchPhase::Canceled: break;
    }
}

void Aiming::TouchBegan(host::Vec2 position) {
    reachedStrongAimForThisTouch_ = false;
    const float height = static_cast<float>(owner_.host().screen().height);
    // A refused touch clears the start position, so its later moves and its end do nothing either.
    // On a screen 1000 pixels high, y from 50 to 950 is accepted.
    if (position.y < kEdgeBand || position.y > height - kEdgeBand || !aimingShark_) {
        aimStartPosition_.reset();
        return;
    }
    aimStartPosition_ = position;
    events_.touchBegan();
}

void Aiming::TouchMoved(host::Vec2 position) {
    if (!aimingShark_ || !aimStartPosition_) return;
    aimEndPosition_ = position;
    UpdateAimReticles();
}

void Aiming::TouchEnded() {
    reachedStrongAimForThisTouch_ = false;
    // Sent before the checks, so that it also goes out for touches that never aimed.
    events_.fingerLifted();
    if (!aimingShark_ || !aimStartPosition_) return;
    events_.highlightRaft(false);
    if (!aimReticles_) return;
    RemoveAimReticles();
    const host::Vec2 drag = aimEndPosition_ - *aimStartPosition_;
    // Only the drag's direction counts: (30, 40) has length 50 and gives (-0.6, -0.8) times
    // kLaunchSpeed.
    events_.shot(drag * (-kLaunchSpeed) / drag.length());
}

void Aiming::UpdateAimReticles() {
    const host::Vec2 drag = aimEndPosition_ - *aimStartPosition_;
    const float dragLength = drag.length();
    const float points = Utilities::getInstance().screenScale(dragLength);
    // Pulling back cancels a strong aim early. A drag of 25 points easing to 23 stays armed, but
    // one that reached 30 disarms at 27, and the same touch then needs 28 to arm again.
    if (points < (reachedStrongAimForThisTouch_ ? kStrongAimPoints : kArmPoints)) {
        RemoveAimReticles();
        return;
    }
    if (points >= kStrongAimPoints) reachedStrongAimForThisTouch_ = true;
    host::Scene& scene = owner_.scene();
    // Made once when the aim arms; later moves only place and scale them.
    if (!aimReticles_) {
        aimReticles_.emplace();
        for (int i = 0; i < numAimReticles; ++i)
            aimReticles_->emplace_back(scene.instantiate(assets_.aimReticleTemplate));
    }
    // At 22 points the size is 0.6 and the spacing 0.18; they stop growing at 66 and about 61
    // points.
    const float size = std::min(0.4f + 0.2f * points / kArmPoints, 1.0f);
    const float spacing = std::min(0.18f * points / kArmPoints, 0.5f);
    for (int i = 0; i < numAimReticles; ++i) {
        host::GameObject& reticle = *(*aimReticles_)[i];
        // Negative distances lay the row opposite the drag, starting 0.6 from the origin; at
        // spacing 0.18 the tenth reticle is 2.22 away.
        const float d = -0.6f - spacing * static_cast<float>(i);
        reticle.setLocalScale({size, size, 1});
        reticle.setPosition({d * drag.x / dragLength, d * drag.y / dragLength, 0});
    }
    const float facing = aimingShark_->localScale().x;
    if (drag.x > 0 && facing != 1) aimingShark_->setLocalScale({1, 1, 1});
    if (drag.x < 0 && facing != -1) aimingShark_->setLocalScale({-1, 1, 1});
    if (score_.round() == 1 && !aimProjection_) {
        aimProjection_ = scene.instantiate(assets_.aimProjectionTemplate);
        if (auto* guide = aimProjection_->get<AimProjection>()) guide->reportTo(events_.highlightRaft);
    }
    // The negated drag gives the direction of the shot: a drag straight down turns the guide to 90
    // degrees.
    if (aimProjection_) aimProjection_->setRotation(std::atan2(-drag.y, -drag.x) * kRadToDeg);
    events_.armed(drag);
}

void Aiming::RemoveAimReticles() {
    if (aimReticles_) {
        for (auto& reticle : *aimReticles_)
            if (reticle) reticle->destroy();
        aimReticles_.reset();
    }
    if (aimProjection_) aimProjection_->destroy();
    aimProjection_ = nullptr;
}

}  // namespace sharkpack
