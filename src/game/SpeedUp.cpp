#include "game/GameSceneScript.h"
#include "host/Host.h"
#include "host/Tween.h"
#include "persistence/SavedData.h"
#include "services/AnalyticsManager.h"
#include "ui/Utilities.h"

namespace sharkpack {

namespace {

constexpr int kFastScheduleFromRound = 350;
constexpr double kLongPause = 180;  // a longer pause starts a new play session
constexpr float kMaskWidth = 0.7f;
constexpr float kIconSpacing = 0.56f;

struct Step {
    double at;  // seconds of real time since the launch
    float fromScale, toScale;
};

std::array<Step, 4> schedule(int round) {
    if (round < kFastScheduleFromRound) return {{{9, 1, 2}, {14, 2, 4}, {18, 4, 8}, {22, 8, 10}}};
    return {{{6, 1, 2}, {10, 2, 4}, {14, 4, 8}, {18, 8, 10}}};
}

struct PlayGoal {
    double seconds;
    bool (SavedData::*reached)() const;
    void (SavedData::*reach)();
    const char* event;
};
constexpr PlayGoal kPlayGoals[] = {
    {45, &SavedData::hasHitPlayBenchmarkOne, &SavedData::hitPlayBenchmarkOne, "Session Play Goal 1"},
    {120, &SavedData::hasHitPlayBenchmarkTwo, &SavedData::hitPlayBenchmarkTwo, "Session Play Goal 2"},
    {300, &SavedData::hasHitPlayBenchmarkThree, &SavedData::hitPlayBenchmarkThree, "Session Play Goal 3"},
};

}  // namespace

void GameSceneScript::LateUpdate() {
    if (!keepPauseBookkeeping()) return;
    if (launchStartTime != 0) runSpeedUpSchedule();
    checkSessionPlayGoals();
}

// While paused, remembers when the pause began; on the first frame after it, shifts the clocks
// by its length so that the speed-up never counts paused time. False while paused.
bool GameSceneScript::keepPauseBookkeeping() {
    const double now = host().time().unscaledTime;
    if (isPaused || inGamePaused) {
        if (pauseTime == 0) pauseTime = now;
        return false;
    }
    if (pauseTime == 0) return true;
    const double length = now - pauseTime;
    if (launchStartTime != 0) launchStartTime += length;
    currentSessionPlayStartTime = length > kLongPause ? now : currentSessionPlayStartTime + length;
    pauseTime = 0;
    return true;
}

void GameSceneScript::runSpeedUpSchedule() {
    host::Time& time = host().time();
    const double t = time.unscaledTime - launchStartTime;
    const auto steps = schedule(round);
    bool completed = false, begin = false;
    for (size_t i = 0; i < steps.size(); ++i) {
        if (t <= steps[i].at || time.timeScale != steps[i].fromScale) continue;
        time.timeScale = steps[i].toScale;
        completed = true;
        if (i + 1 < steps.size()) {
            lightningFillStartTime = steps[i].at;
            lightningFillEndTime = steps[i + 1].at;
            begin = true;
        } else {
            ++quadLightnings;
        }
        break;
    }
    if (lightnings.empty()) {
        lightningFillStartTime = 0;
        lightningFillEndTime = steps[0].at;
        begin = true;
    }
    updateLightnings(completed, begin);
}

void GameSceneScript::updateLightnings(bool newestCompleted, bool beginNew) {
    host::Time& time = host().time();
    if (!lightnings.empty() && time.timeScale < 10 && !newestCompleted) {
        host::GameObject& icon = *lightnings.back();
        const double t = time.unscaledTime - launchStartTime;
        const float p = static_cast<float>((t - lightningFillStartTime) / (lightningFillEndTime - lightningFillStartTime));
        Utilities::setAlpha(icon, 0.4f + 0.4f * p);
        const host::Vec3 scale = lightningMask->localScale();
        const float maskX = (1 - p) * kMaskWidth;
        lightningMask->setLocalScale({maskX, scale.y, scale.z});
        const host::Vec3 at = icon.position();
        lightningMask->setPosition({at.x + 0.35f - 0.5f * maskX, at.y, at.z});
    }
    if (newestCompleted && !lightnings.empty()) completeLightning();
    if (beginNew) beginLightning();
}

void GameSceneScript::completeLightning() {
    host::GameObject& icon = *lightnings.back();
    const host::Vec3 scale = lightningMask->localScale();
    lightningMask->setLocalScale({0, scale.y, scale.z});
    auto& sprite = *icon.get<host::SpriteRenderer>();
    sprite.setColor(sprite.color().withAlpha(1));
    sprite.maskInteraction = host::SpriteRenderer::MaskInteraction::None;
    ShimmyLightning(icon);
}

void GameSceneScript::beginLightning() {
    host::GameObject& icon = scene().instantiate(assets.lightningTemplate);
    lightnings.emplace_back(icon);
    Utilities::setAlpha(icon, 0.4f);
    const host::ScreenInfo& screen = host().screen();
    const host::Vec2 corner = convertScreenPosToMapPos(
        {0.27f * static_cast<float>(screen.width), static_cast<float>(screen.height) * (1 - 0.048f)});
    icon.setPosition({corner.x + kIconSpacing * static_cast<float>(lightnings.size() - 1), corner.y, 0});
    lightningMask->setPosition(icon.position());
    const host::Vec3 scale = lightningMask->localScale();
    lightningMask->setLocalScale({kMaskWidth, scale.y, scale.z});
}

void GameSceneScript::ShimmyLightning(host::GameObject& lt) {
    host().tweens().shakePosition(lt, 1, {0.4f, 0.08f, 0}, 8, 0, false, true);
}

void GameSceneScript::checkSessionPlayGoals() {
    SavedData& saved = SavedData::getInstance();
    const double elapsed = host().time().unscaledTime - currentSessionPlayStartTime;
    for (const PlayGoal& goal : kPlayGoals) {
        if (elapsed < goal.seconds || (saved.*goal.reached)()) continue;
        (saved.*goal.reach)();
        AnalyticsManager::getInstance().logEvent(goal.event);
        return;
    }
}

}  // namespace sharkpack
