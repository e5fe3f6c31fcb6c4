#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "host/Input.h"
#include "host/Platform.h"
#include "host/Random.h"
#include "host/Scene.h"
#include "host/Time.h"
#include "host/Waits.h"

namespace host {

class AudioDevice;
class Camera;
class Renderer;
class TweenManager;
class UiInput;

// The scene host: registered scenes, the loaded scene, the clocks, input,
// waits, tweens and the platform services. One per process (tests may make
// several in turn); game code reaches the current one with Host::current().
class Host {
public:
    Host(Platform& platform, AudioDevice& audio, ScreenInfo screen, uint64_t seed);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    static Host& current();
    static bool exists();

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Input& input() { return input_; }
    Random& random() { return random_; }
    Waits& waits() { return waits_; }
    TweenManager& tweens() { return *tweens_; }
    Platform& platform() { return *platform_; }
    AudioDevice& audio() { return *audio_; }
    const ScreenInfo& screen() const { return screen_; }
    void setScreen(ScreenInfo screen);

    // Renderer is optional: headless runs draw only when a picture is asked for.
    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* renderer() const { return renderer_; }

    using SceneBuilder = std::function<void(Scene&)>;
    void registerScene(const std::string& name, SceneBuilder build);
    bool hasScene(const std::string& name) const { return builders_.count(name) > 0; }
    // Replaces the loaded scene at the end of the frame (at once when none is loaded yet
    // and no frame is running).
    void loadScene(const std::string& name);
    Scene* scene() const { return scene_.get(); }
    // The camera tagged "MainCamera" in the loaded scene, if any.
    Camera* mainCamera() const;

    // Runs one frame that lasted `realDelta` seconds of real time.
    void frame(float realDelta);
    // Draws the loaded scene with the renderer, if there is one. A scene loaded at the end of this frame is held
    // back until its behaviours have started (the next frame): before that it stands as built, not laid out for
    // the screen, and drawing it would show that for a frame and rasterize its pictures at sizes never used
    // again. False when the scene was held back.
    bool render();

    // Application events, forwarded to every behaviour of the loaded scene.
    void setFocus(bool hasFocus);
    void setPaused(bool paused);

    // Ends the run after this frame. Quitting goes through the same pause path as
    // losing focus, so that the game saves what it holds in memory.
    void quit();
    bool quitRequested() const { return quitRequested_; }
    // True while frame() runs: calls made then come from the game itself, not from outside it.
    bool inFrame() const { return inFrame_; }

private:
    // True when it loaded the scene asked for.
    bool applyPendingLoad();
    void fixedSteps();
    // Tells the input's listener about an application event.
    void notify(InputEvent::Kind kind, int id = 0, Vec2 position = {}, float value = 0) const;

    Platform* platform_;
    AudioDevice* audio_;
    Renderer* renderer_ = nullptr;
    ScreenInfo screen_;
    Time time_;
    Input input_;
    Random random_;
    Waits waits_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<UiInput> uiInput_;
    std::map<std::string, SceneBuilder> builders_;
    std::unique_ptr<Scene> scene_;
    std::string pendingLoad_;
    float fixedAccumulator_ = 0;
    bool inFrame_ = false;
    bool loadedAtFrameEnd_ = false;
    bool quitRequested_ = false;
};

}  // namespace host
