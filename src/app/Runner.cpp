#include "app/Runner.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <memory>

#include "app/SceneDump.h"
#include "app/Singletons.h"
#include "host/Audio.h"
#include "host/Host.h"
#include "host/Renderer.h"
#include "host/headless/HeadlessBackend.h"
#include "host/sdl/Fonts.h"
#include "host/sdl/SdlAudio.h"
#include "host/sdl/SdlPlatform.h"
#include "host/sdl/SdlWindowBackend.h"
#include "scenes/SceneCatalog.h"

namespace app {

namespace {

// Set by SIGTERM, SIGINT and SIGHUP: the loop then pauses the game (which saves it) and ends.
volatile std::sig_atomic_t g_stopSignal = 0;

void onStopSignal(int) { g_stopSignal = 1; }

void catchStopSignals() {
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) std::signal(sig, onStopSignal);
}

void stopIfSignalled(host::Host& h) {
    if (!g_stopSignal || h.quitRequested()) return;
    h.setPaused(true);
    h.quit();
}

std::unique_ptr<host::Backend> makeBackend(const Options& o) {
    const host::ScreenInfo requested{o.windowWidth, o.windowHeight, o.dpi.value_or(160)};
    if (o.headless) return std::make_unique<host::HeadlessBackend>(requested, o.frameStep);
    return std::make_unique<host::SdlWindowBackend>(requested);
}

std::unique_ptr<host::AudioDevice> makeAudio(const Options& o) {
    if (o.headless) return std::make_unique<host::SilentAudio>();
    try {
        return std::make_unique<host::SdlAudio>();
    } catch (const std::exception& e) {
        host::debuglog::write(std::string("no sound: ") + e.what());
        return std::make_unique<host::SilentAudio>();
    }
}

uint64_t chooseSeed(const Options& o) {
    if (o.seed) return *o.seed;
    return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// Feeds scripted events to the host once their time has come.
class ScriptPlayer {
public:
    explicit ScriptPlayer(const std::vector<ScriptEvent>& events) : events_(events) {}

    void deliverDue(host::Host& h) {
        while (next_ < events_.size() && events_[next_].time <= h.time().unscaledTime + 1e-9) deliver(h, events_[next_++]);
    }

private:
    static void deliver(host::Host& h, const ScriptEvent& e) {
        using K = ScriptEvent::Kind;
        switch (e.kind) {
        case K::Down: h.input().pointerDown(0, e.position); break;
        case K::Move: h.input().pointerMove(0, e.position); break;
        case K::Up: h.input().pointerUp(0, e.position); break;
        case K::Back: h.input().pressBack(); break;
        case K::FocusLost: h.setFocus(false); break;
        case K::FocusGained: h.setFocus(true); break;
        case K::Pause: h.setPaused(true); break;
        case K::Resume: h.setPaused(false); break;
        case K::Quit: h.quit(); break;
        case K::Kill:
            // As the system would: no saving, no clean-up.
            std::fflush(nullptr);
            std::raise(SIGKILL);
            break;
        }
    }

    const std::vector<ScriptEvent>& events_;
    size_t next_ = 0;
};

bool limitReached(const Options& o, const host::Host& h, long long frames) {
    if (o.frames && frames >= *o.frames) return true;
    return o.seconds && h.time().unscaledTime >= *o.seconds - 1e-9;
}

void keepDpiOverride(const Options& o, host::Host& h) {
    if (!o.dpi || h.screen().dpi == *o.dpi) return;
    host::ScreenInfo s = h.screen();
    s.dpi = *o.dpi;
    h.setScreen(s);
}

bool writeScreenshot(host::Host& h, host::Backend& backend, const std::string& path) {
    host::Renderer* renderer = backend.renderer();
    if (!renderer) {
        renderer = backend.offscreenRenderer();
        if (!renderer) return false;
        renderer->render(*h.scene());
    }
    return renderer->saveScreenshot(path);
}

bool writeDump(const host::Host& h, const std::string& path) {
    std::ofstream out(path, std::ios::trunc);
    out << dumpScene(h);
    return static_cast<bool>(out.flush());
}

}  // namespace

int run(const Options& options, const std::vector<ScriptEvent>& script) {
    host::SdlPlatform platform(options.dataDir, options.language);
    host::installFontMetrics();
    auto backend = makeBackend(options);
    auto audio = makeAudio(options);
    host::ScreenInfo screen = backend->screen();
    if (options.dpi) screen.dpi = *options.dpi;
    host::Host h(platform, *audio, screen, chooseSeed(options));
    h.setRenderer(backend->renderer());
    scenes::registerScenes(h, options.skipIntro);
    h.loadScene(scenes::firstScene());

    ScriptPlayer player(script);
    catchStopSignals();
    long long frames = 0;
    while (!h.quitRequested() && !limitReached(options, h, frames)) {
        const float delta = backend->nextFrameDelta();
        player.deliverDue(h);
        backend->pumpEvents(h);
        stopIfSignalled(h);
        if (h.quitRequested()) break;
        keepDpiOverride(options, h);
        h.frame(delta);
        h.render();
        ++frames;
    }

    int code = 0;
    if (!options.screenshotPath.empty() && !writeScreenshot(h, *backend, options.screenshotPath)) {
        std::fprintf(stderr, "sharkpack: could not write the screenshot %s\n", options.screenshotPath.c_str());
        code = 1;
    }
    if (!options.dumpPath.empty() && !writeDump(h, options.dumpPath)) {
        std::fprintf(stderr, "sharkpack: could not write the scene dump %s\n", options.dumpPath.c_str());
        code = 1;
    }
    // In dependency order and while the host still lives, not in the arbitrary order of static destruction.
    resetSingletons();
    return code;
}

}  // namespace app
