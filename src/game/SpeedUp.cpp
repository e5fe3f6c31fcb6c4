/*
 * Raises the game clock's scale in steps during a shot and draws the progress toward each step.
 * runSchedule compares the real time since launch with the round's schedule, then tells
 * updateLightnings whether the newest icon is complete and whether another begins. One mask serves
 * all the icons, so only the last one in the list is ever filling. start must come before
 * runSchedule, and end clears the icons for the next shot.
 */
#include "game/SpeedUp.h"

#include <array>

#include "game/GameSceneAssets.h"
#include "game/Score.h"
#include "game/TurnTally.h"
#include "host/Camera.h"
#include "host/Host.h"
#include "host/Render.h"
#include "host/Tween.h"
#include "ui/Utilities.h"

namespace sharkpack {

namespace {

constexpr int kFastScheduleFromRound = 350;
constexpr float kMaskWidth = 0.7f;
constexpr float kIconSpacing = 0.56f;

struct Step {
    double at;  // seconds of real time since the launch
    float fromScale, toScale;
};

// Each step starts from the scale the one before it set, so the steps form a chain. From round 350
// on they come sooner, the first at 6 seconds instead of 9.
std::array<Step, SpeedUp::kSteps> schedule(int round) {
    if (round < kFastScheduleFromRound) return {{{9, 1, 2}, {14, 2, 4}, {18, 4, 8}, {22, 8, 10}}};
    return {{{6, 1, 2}, {10, 2, 4}, {14, 4, 8}, {18, 8, 10}}};
}

}  // namespace

void SpeedUp::start() { launchStartTime_ = owner_.host().time().unscaledTime; }

void SpeedUp::shiftBy(double pauseSeconds) {
    // A launch at 100 followed by a 30-second pause becomes 130. Shifting the 0 that stands for no
    // shot would make running() answer true.
    if (launchStartTime_ != 0) launchStartTime_ += pauseSeconds;
}

void SpeedUp::end() {
    launchStartTime_ = 0;
    for (const auto& icon : lightnings_)
        if (icon) icon->retire();
    lightnings_.clear();
    const host::Vec3 maskScale = lightningMask_->localScale();
    lightningMask_->setLocalScale({0, maskScale.y, maskScale.z});
}

void SpeedUp::runSchedule() {
    host::Time& time = owner_.host().time();
    const double t = time.unscaledTime - launchStartTime_;
    const auto steps = schedule(score_.round());
    bool completed = false, begin = false;
    for (size_t i = 0; i < steps.size(); ++i) {
        // Matching the current scale makes a step fire once and in order: at 9.1 seconds the scale
        // goes from 1 to 2, and in the next frame the first step no longer matches. The scales are
        // small whole numbers, so the exact comparison holds.
        if (t <= steps[i].at || time.timeScale != steps[i].fromScale) continue;
        time.timeScale = steps[i].toScale;
        completed = true;
        // The next icon fills from this step's time to the following one's, such as 9 to 14. The
        // last step has no successor and begins no icon.
        if (i + 1 < steps.size()) {
            lightningFillStartTime_ = steps[i].at;
            lightningFillEndTime_ = steps[i + 1].at;
            begin = true;
        } else {
            tally_.quadSpeedReached();
        }
        break;
    }
    // The first call after a launch finds no icons and begins the one that fills toward the first
    // step.
    if (lightnings_.empty()) {
        lightningFillStartTime_ = 0;
        lightningFillEndTime_ = steps[0].at;
        begin = true;
    }
    updateLightnings(completed, begin);
}

void SpeedUp::updateLightnings(bool newestCompleted, bool beginNew) {
    host::Time& time = owner_.host().time();
    // When a step has just been reached, the fill window already belongs to the next icon, so the
    // finished one must not be drawn with it.
    if (!lightnings_.empty() && time.timeScale < 10 && !newestCompleted) {
        host::GameObject& icon = *lightnings_.back();
        const double t = time.unscaledTime - launchStartTime_;
        const double window = lightningFillEndTime_ - lightningFillStartTime_;
        const float p = static_cast<float>((t - lightningFillStartTime_) / window);
        Utilities::setAlpha(icon, 0.4f + 0.4f * p);
        const host::Vec3 scale = lightningMask_->localScale();
        const float maskX = (1 - p) * kMaskWidth;
        lightningMask_->setLocalScale({maskX, scale.y, scale.z});
        const host::Vec3 at = icon.position();
        // The centre shifts as the mask narrows, so that centre plus half the scale stays at 0.35
        // right of the icon and the fill grows from the left. Halfway, the scale is 0.35 and the
        // centre 0.175 to the right.
        lightningMask_->setPosition({at.x + 0.35f - 0.5f * maskX, at.y, at.z});
    }
    // Completing comes first, because both calls work on the last icon and the shared mask; the
    // other order would complete the new icon.
    if (newestCompleted && !lightnings_.empty()) completeLightning();
    if (beginNew) beginLightning();
}

void SpeedUp::completeLightning() {
    host::GameObject& icon = *lightnings_.back();
    const host::Vec3 scale = lightningMask_->localScale();
    lightningMask_->setLocalScale({0, scale.y, scale.z});
    auto& sprite = *icon.get<host::SpriteRenderer>();
    sprite.setColor(sprite.color().withAlpha(1));
    // The mask moves on to the next icon, so a finished one must stop reacting to it.
    sprite.maskInteraction = host::SpriteRenderer::MaskInteraction::None;
    ShimmyLightning(icon);
}

void SpeedUp::beginLightning() {
    // Icons of earlier shots come back for the next, filling behind the mask again as built.
    host::GameObject& icon = owner_.scene().reuse(assets_.lightningTemplate);
    icon.get<host::SpriteRenderer>()->maskInteraction = host::SpriteRenderer::MaskInteraction::VisibleOutsideMask;
    lightnings_.emplace_back(icon);
    Utilities::setAlpha(icon, 0.4f);
    const host::ScreenInfo& screen = owner_.host().screen();
    const host::Vec2 corner = convertScreenPosToMapPos(
        {0.27f * static_cast<float>(screen.width), static_cast<float>(screen.height) * (1 - 0.048f)});
    // The new icon is already in the list, so the first gets no offset and the third 1.12.
    icon.setPosition({corner.x + kIconSpacing * static_cast<float>(lightnings_.size() - 1), corner.y, 0});
    lightningMask_->setPosition(icon.position());
    const host::Vec3 scale = lightningMask_->localScale();
    lightningMask_->setLocalScale({kMaskWidth, scale.y, scale.z});
}

host::Vec2 SpeedUp::convertScreenPosToMapPos(host::Vec2 screenPos) const {
    return owner_.host().mainCamera()->screenToWorld(screenPos);
}

void SpeedUp::ShimmyLightning(host::GameObject& lt) {
    owner_.host().tweens().shakePosition(lt, 1, {0.4f, 0.08f, 0}, 8, 0, false, true);
}

}  // namespace sharkpack
