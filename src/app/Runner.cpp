#include "app/Runner.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>

#include "app/Autoplay.h"
#include "app/FrameTimes.h"
#include "app/Monkey.h"
#include "app/Replay.h"
#include "app/SceneDump.h"
#include "app/Singletons.h"
#include "game/GameInvariants.h"
#include "host/Audio.h"
#include "host/BackgroundWrites.h"
#include "host/Host.h"
#include "host/Renderer.h"
#include "host/ScreenBounds.h"
#include "host/headless/HeadlessBackend.h"
#include "host/sdl/Fonts.h"
#include "host/sdl/SdlAudio.h"
#include "host/sdl/SdlPlatform.h"
#include "host/sdl/SdlWindowBackend.h"
#include "localization/DesktopLanguage.h"
#include "persistence/AtomicFile.h"
#include "persistence/DataFolderLock.h"
#include "persistence/SavedData.h"
#include "persistence/UnwrittenFiles.h"
#include "scenes/SceneCatalog.h"
#include "app/AimControls.h"

namespace app {

namespace {

// The window's title and the name of the per-user data folder.
constexpr const char* kAppName = "Sharkpack";

// Set by SIGTERM, SIGINT and SIGHUP: the loop then pauses the game (which saves it) and ends.
volatile std::sig_atomic_t g_stopSignal = 0;

void onStopSignal(int) { g_stopSignal = 1; }

void catchStopSignals() {
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) std::signal(sig, onStopSignal);
}

// A write past a file-size limit (`ulimit -f`) would end the process; ignored, the write fails with EFBIG
// instead, and is reported as any failed write.
void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

void stopIfSignalled(host::Host& h) {
    if (!g_stopSignal || h.quitRequested()) return;
    h.setPaused(true);
    h.quit();
}

std::unique_ptr<host::Backend> makeBackend(const Options& o) {
    const host::ScreenInfo requested{o.windowWidth, o.windowHeight, o.dpi.value_or(160)};
    if (o.headless) return std::make_unique<host::HeadlessBackend>(requested, o.frameStep);
    return std::make_unique<host::SdlWindowBackend>(kAppName, requested);
}

// The data folder asked for: --data-dir, else $SHARKPACK_DATA_DIR; empty leaves the choice to the system.
std::string dataDirOverride(const Options& o) {
    if (!o.dataDir.empty()) return o.dataDir;
    const char* env = std::getenv("SHARKPACK_DATA_DIR");
    return env ? env : "";
}

std::unique_ptr<host::AudioDevice> makeAudio(const Options& o) {
    if (o.headless) return std::make_unique<host::SilentAudio>();
    try {
        return std::make_unique<host::SdlAudio>();
    } catch (const std::exception& e) {
        host::debuglog::warn(std::string("no sound: ") + e.what());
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

// The built-in player or the monkey, when one was asked for.
std::unique_ptr<Driver> makeDriver(const Options& o, uint64_t seed) {
    if (o.monkeySeed) return std::make_unique<Monkey>(std::cout, *o.monkeySeed, o.monkeyEvents);
    if (o.autoplay) return std::make_unique<Autoplay>(std::cout, AutoplayLimits{o.games}, seed);
    return nullptr;
}

bool limitReached(const Options& o, const host::Host& h, long long frames) {
    if (o.frames && frames >= *o.frames) return true;
    return o.seconds && h.time().unscaledTime >= *o.seconds - 1e-9;
}

// The window's screen at the --dpi given. A window smaller than that density needs grows the screen to fit (it
// is shown scaled), so that every screen of the run, and of its replay, is one the game plays on.
host::ScreenInfo withDpiOverride(const Options& o, host::ScreenInfo s) {
    if (!o.dpi) return s;
    s.dpi = *o.dpi;
    return host::withinScreenBounds(s);
}

void keepDpiOverride(const Options& o, host::Host& h) {
    if (!o.dpi || h.screen().dpi == *o.dpi) return;
    h.setScreen(withDpiOverride(o, h.screen()));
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

constexpr int kBadReplay = 2;

// A fresh folder for a replay's data files, removed afterwards: a replay never touches the player's own save.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "sharkpack-replay-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for the replay's save file");
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// A replay starts where its recording did and takes no other input. Its files go into a scratch folder, never
// the player's own: the command line refuses --data-dir with --replay, and SHARKPACK_DATA_DIR is passed over.
void startLike(const ReplayStart& start, Options& o, std::optional<ScratchFolder>& scratch) {
    o.windowWidth = start.screen.width;
    o.windowHeight = start.screen.height;
    o.dpi.reset();
    o.language = start.language;
    o.skipIntro = start.skipIntro;
    o.autoplay = false;
    o.monkeySeed.reset();
    o.dataDir = scratch.emplace().path();
    if (!writeDataFiles(o.dataDir, start.dataFiles))
        throw std::runtime_error("cannot write the replay's save file into " + o.dataDir);
}

std::unique_ptr<ReplayRecorder> makeRecorder(const Options& o, const host::Host& h, const host::Platform& platform,
                                             uint64_t seed, DataFiles files) {
    if (o.recordPath.empty()) return nullptr;
    ReplayStart start;
    start.seed = seed;
    start.screen = h.screen();
    start.language = o.language.empty() ? platform.systemLanguage() : o.language;
    start.skipIntro = o.skipIntro;
    start.dataFiles = std::move(files);
    return std::make_unique<ReplayRecorder>(o.recordPath, start, h);
}

// Every data file whose latest write failed, each said on stderr; true when there was none.
bool everyFileWritten() {
    const std::vector<std::string> failures = sharkpack::unwritten_files::failures();
    for (const std::string& failure : failures) std::fprintf(stderr, "sharkpack: could not write %s\n", failure.c_str());
    return failures.empty();
}

}  // namespace

// Everything a run holds, in the order it is made (and the reverse order it goes).
struct Run::State {
    Options options;
    std::vector<ScriptEvent> script;
    std::optional<Replay> replay;
    std::optional<ScratchFolder> scratch;
    std::optional<host::SdlPlatform> platform;
    std::optional<sharkpack::DataFolderLock> lock;  // held until the run has written its last file
    std::unique_ptr<host::Backend> backend;
    std::unique_ptr<host::AudioDevice> audio;
    std::optional<host::Host> host;
    std::unique_ptr<ReplayRecorder> recorder;
    host::SdlWindowBackend* window = nullptr;
    std::optional<ScriptPlayer> player;
    std::optional<ReplayPlayer> playback;
    sharkpack::AimControls controls;
    std::unique_ptr<Driver> driver;
    sharkpack::GameInvariants invariants;
    std::optional<FrameTimes> frameTimes;  // only with --frame-times
    long long frames = 0;
    std::optional<int> exitCode;
};

Run::Run(const Options& given, const std::vector<ScriptEvent>& script) : state_(std::make_unique<State>()) {
    State& s = *state_;
    ignoreFileSizeSignal();
    host::debuglog::setVerbose(given.verbose);
    s.options = given;
    s.script = script;
    Options& options = s.options;
    // --lang, else the desktop's locale variables; when none is set the platform asks the system itself.
    if (options.language.empty())
        options.language = sharkpack::desktopLanguage(sharkpack::LocaleEnvironment::fromProcess());
    if (!options.replayPath.empty()) {
        ReplayLoad load = loadReplay(options.replayPath);
        if (!load.error.empty()) {
            std::fprintf(stderr, "sharkpack: %s\n", load.error.c_str());
            s.exitCode = kBadReplay;
            return;
        }
        s.replay = std::move(load.replay);
        startLike(s.replay->start, options, s.scratch);
    }
    // Nobody watches over a headless run, and a replay must not repeat the outside effects of its recording.
    using Links = host::SdlPlatform::Links;
    const Links links = options.headless || s.replay ? Links::ToLog : Links::ToDesktop;
    host::SdlPlatform& platform = s.platform.emplace(kAppName, dataDirOverride(options), options.language, links);
    s.lock.emplace(platform.dataDir());
    sharkpack::removeLeftoverTemporaryFiles(platform.dataDir());
    DataFiles startingFiles = options.recordPath.empty() ? DataFiles{} : recordDataFiles(platform.dataDir());
    host::installFontMetrics();
    s.backend = makeBackend(options);
    s.audio = makeAudio(options);
    host::ScreenInfo screen = s.replay ? s.replay->start.screen : s.backend->screen();
    screen = withDpiOverride(options, screen);
    const uint64_t seed = s.replay ? s.replay->start.seed : chooseSeed(options);
    host::Host& h = s.host.emplace(platform, *s.audio, screen, seed);
    if (const auto& reason = sharkpack::SavedData::getInstance().leaveAlone()) {
        // Playing on could only end in overwriting the file or in losing the run: say why and stop.
        std::fprintf(stderr, "sharkpack: not starting: %s\n", reason->c_str());
        resetSingletons();
        s.exitCode = 1;
        return;
    }
    s.recorder = makeRecorder(options, h, platform, seed, std::move(startingFiles));
    h.input().setListener(s.recorder.get());
    h.setRenderer(s.backend->renderer());
    s.window = dynamic_cast<host::SdlWindowBackend*>(s.backend.get());
    if (s.replay && s.window) s.window->watchOnly();
    scenes::registerScenes(h, options.skipIntro);
    h.loadScene(scenes::firstScene());

    static const std::vector<ScriptEvent> kNoScript;  // an lvalue: the player keeps a reference to its events
    s.player.emplace(s.replay ? kNoScript : s.script);
    if (s.replay) s.playback.emplace(*s.replay);
    s.driver = makeDriver(options, seed);
    if (!options.frameTimesPath.empty()) s.frameTimes.emplace();
    catchStopSignals();
}

// A run that ends by an error, without finish(), still leaves its last writes on disk.
Run::~Run() { host::background_writes::drain(); }

bool Run::refused() const { return state_->exitCode.has_value(); }

bool Run::frame() {
    State& s = *state_;
    host::Host& h = *s.host;
    if (h.quitRequested() || limitReached(s.options, h, s.frames)) return false;
    float delta = s.backend->nextFrameDelta();
    if (s.frameTimes) s.frameTimes->frameStarted();
    if (s.playback) {
        if (!s.playback->deliverNextFrame(h, delta) || (s.window && s.window->closeRequested())) return false;
    } else {
        s.player->deliverDue(h);
        s.controls.beforeFrame(h);
    }
    if (s.driver) s.driver->beforeFrame(h);
    s.backend->pumpEvents(h);
    stopIfSignalled(h);
    if (h.quitRequested()) return false;
    keepDpiOverride(s.options, h);
    if (s.recorder) s.recorder->frame(delta);
    h.frame(delta);
    // Simulated time races ahead of the disk: what a frame wrote is waited for, so that a headless run leaves
    // the same files, and hears of them at the same frames, at every run.
    if (s.options.headless) host::background_writes::waitUntilWritten();
#ifndef NDEBUG
    s.invariants.check(h);
#endif
    const bool shown = h.render();
    if (s.frameTimes) s.frameTimes->frameEnded(shown);
    ++s.frames;
    return true;
}

int Run::finish() {
    State& s = *state_;
    if (s.exitCode) return *s.exitCode;
    host::Host& h = *s.host;
    if (s.driver) s.driver->report(h);

    int code = 0;
    const Options& options = s.options;
    if (!options.screenshotPath.empty() && !writeScreenshot(h, *s.backend, options.screenshotPath)) {
        std::fprintf(stderr, "sharkpack: could not write the screenshot %s\n", options.screenshotPath.c_str());
        code = 1;
    }
    if (!options.dumpPath.empty() && !writeDump(h, options.dumpPath)) {
        std::fprintf(stderr, "sharkpack: could not write the scene dump %s\n", options.dumpPath.c_str());
        code = 1;
    }
    if (s.frameTimes && !s.frameTimes->write(options.frameTimesPath)) {
        std::fprintf(stderr, "sharkpack: could not write the frame times %s\n", options.frameTimesPath.c_str());
        code = 1;
    }
    h.input().setListener(nullptr);
    // In dependency order and while the host still lives, not in the arbitrary order of static destruction.
    resetSingletons();
    s.exitCode = everyFileWritten() ? code : 1;
    return *s.exitCode;
}

host::Host& Run::host() { return *state_->host; }

host::Backend& Run::backend() { return *state_->backend; }

int run(const Options& options, const std::vector<ScriptEvent>& script) {
    Run game(options, script);
    if (game.refused()) return game.finish();
    while (game.frame()) {
    }
    return game.finish();
}

}  // namespace app
