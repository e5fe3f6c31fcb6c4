/*
 * Plays the game without drawing it, from a stored save copied into a folder of its own. The
 * constructor fills that folder, resets the process-wide singletons, builds the host and steps it
 * until a shark can be aimed; launch() then fires the pack and frame() steps it at the raised time
 * scale. The turn queries look the controller up again on each call, because the scene can be
 * replaced between frames. The singletons are shared, so one game must be gone before the next is
 * made.
 */
#include "ScenarioGame.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <numeric>

#include "app/Singletons.h"
#include "game/GameSceneScript.h"
#include "scenes/SceneCatalog.h"
#include "game/Shark.h"

namespace bench {

namespace fs = std::filesystem;

namespace {

const host::Vec2 kLaunchVelocity = host::Vec2{3, 10}.normalized() * 10.6f;

std::string freshDataFolder() {
    static int made = 0;
    const fs::path dir =
        fs::temp_directory_path() / ("sharkpack-bench-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
    // A folder left by an earlier process with the same id would make the constructor's copy_file
    // throw, as it does not overwrite.
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir.string();
}

}  // namespace

ScenarioGame::ScenarioGame(const std::string& scenario, host::ScreenInfo screen, FrameTimes* startFrames) {
    platform_.dir = freshDataFolder();
    fs::copy_file(fs::path(SHARKPACK_SOURCE_DIR) / "bench/scenarios" / scenario / "gameData.gd",
                  fs::path(platform_.dir) / "gameData.gd");
    host::debuglog::setQuiet(true);
    app::resetSingletons();
    host_ = std::make_unique<host::Host>(platform_, audio_, screen, 1);
    scenes::registerScenes(*host_, true);
    auto start = std::chrono::steady_clock::now();
    const auto timed = [&] {
        const auto now = std::chrono::steady_clock::now();
        if (startFrames) startFrames->add(std::chrono::duration<double>(now - start).count());
        start = now;
    };
    // As the game starts: the (skipped) intro is built before the first frame, which loads the game scene.
    host_->loadScene(scenes::firstScene());
    // Restarted here so that registering the scenes stays out of the first frame's time.
    start = std::chrono::steady_clock::now();
    do {
        host_->frame(kFrameDelta);
        timed();
    } while (!game() || !game()->aiming().aimingShark());
}

ScenarioGame::~ScenarioGame() {
    // The host goes first, while the singletons and the folder still exist; left to member
    // destruction, it would outlive both.
    host_.reset();
    app::resetSingletons();
    fs::remove_all(platform_.dir);
}

sharkpack::GameSceneScript* ScenarioGame::game() const {
    return host_->scene() ? sharkpack::GameSceneScript::find(*host_->scene()) : nullptr;
}

void ScenarioGame::launch() {
    shotSize_ = game()->pack().sharkCount();
    game()->LaunchSharks(kLaunchVelocity);
}

void ScenarioGame::frame() {
    host_->time().timeScale = kTimeScale;
    host_->frame(kFrameDelta);
}

bool ScenarioGame::allReleased() const {
    const auto* g = game();
    return g && g->launcher().sharksStillToLaunch() <= 0;
}

bool ScenarioGame::anyReleased() const {
    const auto* g = game();
    return g && g->launcher().sharksStillToLaunch() < shotSize_;
}

bool ScenarioGame::turnOver() const {
    const auto* g = game();
    // Before launch() this is true as well, since a shark is being aimed.
    return !g || g->aiming().aimingShark() || g->launcher().sharksCompletedPath() >= shotSize_;
}

int ScenarioGame::sharksAlive() const {
    int n = 0;
    host_->scene()->forEachObject([&](host::GameObject& o) { n += o.get<sharkpack::Shark>() != nullptr; });
    return n;
}

double FrameTimes::percentile(int p) {
    if (ms_.empty()) return 0;
    if (!sorted_) std::sort(ms_.begin(), ms_.end());
    sorted_ = true;
    // With 600 frames, p = 99 picks index 594; p = 100 would give 600 and is held to 599.
    return ms_[std::min(ms_.size() - 1, ms_.size() * static_cast<size_t>(p) / 100)];
}

double FrameTimes::max() const { return ms_.empty() ? 0 : *std::max_element(ms_.begin(), ms_.end()); }

double FrameTimes::total() const { return std::accumulate(ms_.begin(), ms_.end(), 0.0); }

}  // namespace bench
