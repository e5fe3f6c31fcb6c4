#include <algorithm>
#include <cmath>

#include "core/GameLimits.h"
#include "game/GameSceneScript.h"
#include "host/Camera.h"
#include "host/Host.h"
#include "ui/Utilities.h"

namespace sharkpack {

namespace {
constexpr float kEdgeBand = 50;         // pixels at the top and bottom that never start an aim
constexpr float kArmPoints = 22;        // drag length that arms a fresh touch
constexpr float kStrongAimPoints = 28;  // once reached, the shot disarms below this instead
constexpr float kRadToDeg = 57.29578f;
}  // namespace

void GameSceneScript::HandleTouch() {
    if (inGamePaused) return;
    const auto& touches = host().input().touches();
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

void GameSceneScript::TouchBegan(host::Vec2 position) {
    reachedStrongAimForThisTouch = false;
    const float height = static_cast<float>(host().screen().height);
    if (position.y < kEdgeBand || position.y > height - kEdgeBand || !aimingShark) {
        aimStartPosition.reset();
        return;
    }
    aimStartPosition = position;
    if (fingerHelp) Utilities::setAlpha(*fingerHelp, 0);
    ToggleHighlightOnFirstEnemy(true);
    if (hideInstructOnTouch && instructLabel) {
        hideInstructOnTouch = false;
        RemoveInstructLabel();
    }
}

void GameSceneScript::TouchMoved(host::Vec2 position) {
    if (!aimingShark || !aimStartPosition) return;
    aimEndPosition = position;
    UpdateAimReticles();
}

void GameSceneScript::TouchEnded() {
    reachedStrongAimForThisTouch = false;
    if (fingerHelp) Utilities::setAlpha(*fingerHelp, 1);
    if (!aimingShark || !aimStartPosition) return;
    ToggleHighlightOnFirstEnemy(false);
    if (!aimReticles) return;
    RemoveAimReticles();
    ToggleHighlightOnFirstEnemy(false);
    const host::Vec2 drag = aimEndPosition - *aimStartPosition;
    LaunchSharks(drag * (-kLaunchSpeed) / drag.length());
}

void GameSceneScript::UpdateAimReticles() {
    const host::Vec2 drag = aimEndPosition - *aimStartPosition;
    const float dragLength = drag.length();
    const float points = Utilities::getInstance().screenScale(dragLength);
    if (points < (reachedStrongAimForThisTouch ? kStrongAimPoints : kArmPoints)) {
        RemoveAimReticles();
        return;
    }
    if (points >= kStrongAimPoints) reachedStrongAimForThisTouch = true;
    if (!aimReticles) {
        aimReticles.emplace();
        for (int i = 0; i < numAimReticles; ++i) aimReticles->emplace_back(scene().instantiate(assets.aimReticleTemplate));
    }
    const float size = std::min(0.4f + 0.2f * points / kArmPoints, 1.0f);
    const float spacing = std::min(0.18f * points / kArmPoints, 0.5f);
    for (int i = 0; i < numAimReticles; ++i) {
        host::GameObject& reticle = *(*aimReticles)[i];
        const float d = -0.6f - spacing * static_cast<float>(i);
        reticle.setLocalScale({size, size, 1});
        reticle.setPosition({d * drag.x / dragLength, d * drag.y / dragLength, 0});
    }
    const float facing = aimingShark->localScale().x;
    if (drag.x > 0 && facing != 1) aimingShark->setLocalScale({1, 1, 1});
    if (drag.x < 0 && facing != -1) aimingShark->setLocalScale({-1, 1, 1});
    if (round == 1 && !aimProjection) aimProjection = scene().instantiate(assets.aimProjectionTemplate);
    if (aimProjection) aimProjection->setRotation(std::atan2(-drag.y, -drag.x) * kRadToDeg);
}

void GameSceneScript::RemoveAimReticles() {
    if (aimReticles) {
        for (auto& reticle : *aimReticles)
            if (reticle) reticle->destroy();
        aimReticles.reset();
    }
    if (aimProjection) aimProjection->destroy();
    aimProjection = nullptr;
}

host::Vec2 GameSceneScript::convertScreenPosToMapPos(host::Vec2 screenPos) const {
    return host().mainCamera()->screenToWorld(screenPos);
}

}  // namespace sharkpack
