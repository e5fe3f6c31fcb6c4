#include "host/Host.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "host/BackgroundWrites.h"
#include "host/Camera.h"
#include "host/Canvas.h"
#include "host/Physics.h"
#include "host/Renderer.h"
#include "host/Tween.h"
#include "host/UiInput.h"

namespace host {

namespace {
Host* g_current = nullptr;
// Retired objects freed before a scene load, each time the load is tried (twice a frame): about half a
// millisecond's worth.
constexpr size_t kRetiredFreedPerCall = 150;
}

Host::Host(Platform& platform, AudioDevice& audio, ScreenInfo screen, uint64_t seed)
    : platform_(&platform), audio_(&audio), screen_(screen), random_(seed),
      tweens_(std::make_unique<TweenManager>()), uiInput_(std::make_unique<UiInput>()) {
    g_current = this;
}

Host::~Host() {
    scene_.reset();
    tweens_.reset();
    if (g_current == this) g_current = nullptr;
}

Host& Host::current() {
    assert(g_current && "no host");
    return *g_current;
}

bool Host::exists() { return g_current != nullptr; }

void Host::notify(InputEvent::Kind kind, int id, Vec2 position, float value) const {
    if (InputListener* listener = input_.listener()) listener->onInput({kind, id, position, value});
}

void Host::setScreen(ScreenInfo screen) {
    notify(InputEvent::Kind::Screen, screen.width, {static_cast<float>(screen.height), screen.dpi});
    const bool changed = screen.width != screen_.width || screen.height != screen_.height;
    screen_ = screen;
    if (changed && scene_) layoutCanvases(*scene_);
}

void Host::registerScene(const std::string& name, SceneBuilder build) { builders_[name] = std::move(build); }

void Host::loadScene(const std::string& name) {
    const bool registered = hasScene(name);
    assert(registered && "no scene registered under that name");
    if (!registered) return;
    pendingLoad_ = name;
    if (!scene_ && !inFrame_) applyPendingLoad();
}

bool Host::applyPendingLoad() {
    if (pendingLoad_.empty()) return false;
    // A scene that keeps many retired objects for reuse (a large pack's sharks) frees them over a few frames
    // first: freeing them all with the scene would take milliseconds of the load's frame.
    if (scene_ && scene_->dropRetired(kRetiredFreedPerCall)) return false;
    const std::string name = std::exchange(pendingLoad_, {});
    auto next = std::make_unique<Scene>(*this, name);
    if (scene_) {
        scene_->handOverPersistent(*next);
        scene_.reset();  // the old scene's objects are released before the new one builds
    }
    scene_ = std::move(next);
    builders_.at(name)(*scene_);
    layoutCanvases(*scene_);
    return true;
}

Camera* Host::mainCamera() const {
    if (!scene_) return nullptr;
    GameObject* o = scene_->findWithTag("MainCamera");
    return o ? o->get<Camera>() : nullptr;
}

// The frame's game time is spent in whole steps; what is left over waits for the next frame. Each step runs
// at the game time it brings the world to, so that a frame of several steps acts as that many frames would.
void Host::fixedSteps() {
    fixedAccumulator_ += time_.deltaTime;
    const float frameDelta = time_.deltaTime;
    const double frameTime = time_.time;
    time_.inFixedStep = true;
    time_.deltaTime = Time::fixedDeltaTime;
    while (fixedAccumulator_ >= Time::fixedDeltaTime - 1e-6f) {
        fixedAccumulator_ -= Time::fixedDeltaTime;
        time_.time = frameTime - fixedAccumulator_;
        scene_->runFixedUpdates();
        scene_->physics().step(Time::fixedDeltaTime);
    }
    time_.inFixedStep = false;
    time_.deltaTime = frameDelta;
    time_.time = frameTime;
}

void Host::frame(float realDelta) {
    background_writes::deliverFinished();
    applyPendingLoad();
    if (!scene_) return;
    inFrame_ = true;
    time_.unscaledDeltaTime = realDelta;
    time_.unscaledTime += realDelta;
    time_.deltaTime = std::min(realDelta * time_.timeScale, Time::maxGameDeltaPerFrame);
    time_.time += time_.deltaTime;

    input_.beginFrame();
    uiInput_->dispatch(*scene_);
    scene_->startPending();
    fixedSteps();
    scene_->runUpdates();
    waits_.update(time_.deltaTime, realDelta);
    tweens_->update(time_.deltaTime, realDelta);
    scene_->runLateUpdates();
    scene_->flushDestroyed();
    ++time_.frameCount;
    inFrame_ = false;
    loadedAtFrameEnd_ = applyPendingLoad();
}

bool Host::render() {
    if (loadedAtFrameEnd_) return false;
    if (renderer_ && scene_) renderer_->render(*scene_);
    return true;
}

void Host::setFocus(bool hasFocus) {
    notify(InputEvent::Kind::Focus, 0, {}, hasFocus ? 1.0f : 0.0f);
    if (scene_) scene_->broadcastFocus(hasFocus);
}

void Host::quit() {
    if (quitRequested_) return;
    notify(InputEvent::Kind::Quit);
    if (scene_) scene_->broadcastFocus(false);
    quitRequested_ = true;
}

void Host::setPaused(bool paused) {
    notify(InputEvent::Kind::Pause, 0, {}, paused ? 1.0f : 0.0f);
    if (scene_) scene_->broadcastPause(paused);
}

}  // namespace host
