// Whole game frames at time scale 10 (about eight physics steps each) with a pack in full flight:
// the pack is released from the cave one shark per 0.1 s, as in play, into the crowded late-game board,
// whose open sides are closed here so that the pack keeps bouncing. Logic plus physics, no drawing.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/Singletons.h"
#include "game/GameSceneScript.h"
#include "host/Audio.h"
#include "host/Host.h"
#include "host/Physics.h"
#include "scenes/SceneCatalog.h"
#include "sharks/Shark.h"

namespace {

namespace fs = std::filesystem;

struct BenchPlatform : host::Platform {
    std::string dir;
    const std::string& dataDir() const override { return dir; }
    std::string systemLanguage() const override { return "en"; }
    bool openUrl(const std::string&) override { return false; }
};

// A game resumed on the late-game board with a pack of `sharks` launched and all released.
struct Swarm {
    BenchPlatform platform;
    host::SilentAudio audio;
    std::unique_ptr<host::Host> host;
    sharkpack::GameSceneScript* game = nullptr;

    explicit Swarm(int sharks) {
        platform.dir = (fs::temp_directory_path() / ("sharkpack-swarm-" + std::to_string(::getpid()))).string();
        fs::remove_all(platform.dir);
        fs::create_directories(platform.dir);
        fs::copy_file(fs::path(SHARKPACK_SOURCE_DIR) / "bench/scenarios/late/gameData.gd",
                      fs::path(platform.dir) / "gameData.gd");
        host::debuglog::setQuiet(true);
        app::resetSingletons();
        host = std::make_unique<host::Host>(platform, audio, host::ScreenInfo{540, 960, 160}, 1);
        scenes::registerScenes(*host);
        host->loadScene("GameScene");
        host->frame(1.0f / 60);
        game = sharkpack::GameSceneScript::find(*host->scene());
        closeTheSides();
        while (!game->aimingShark) host->frame(1.0f / 60);
        game->sharkCount = sharks;
        game->LaunchSharks(host::Vec2{3, 10}.normalized() * 10.6f);
        while (game->sharksStillToLaunch > 0) {
            host->time().timeScale = 10;
            host->frame(1.0f / 60);
        }
    }
    ~Swarm() {
        host.reset();
        app::resetSingletons();
        fs::remove_all(platform.dir);
    }

    // Walls across the four open middles of the sides, so no shark swims off.
    void closeTheSides() {
        const host::Vec2 gaps[] = {{0, 4.6f}, {0, -4.6f}, {4.6f, 0}, {-4.6f, 0}};
        for (const host::Vec2& at : gaps) {
            host::GameObject& wall = host->scene()->create("benchWall");
            wall.setPosition({at.x, at.y, 0});
            auto& box = wall.add<host::BoxCollider2D>();
            box.setSize(at.x == 0 ? host::Vec2{3.2f, 0.2f} : host::Vec2{0.2f, 3.2f});
            box.setRestitution(1);
            box.setFriction(0);
        }
    }

    int alive() const {
        int n = 0;
        host->scene()->forEachObject([&](host::GameObject& o) { n += o.get<sharkpack::Shark>() != nullptr; });
        return n;
    }
};

void BM_GameFrameAtTenTimes(benchmark::State& state) {
    Swarm swarm(static_cast<int>(state.range(0)));
    std::vector<double> ms;
    for (auto _ : state) {
        swarm.host->time().timeScale = 10;
        const auto start = std::chrono::steady_clock::now();
        swarm.host->frame(1.0f / 60);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        ms.push_back(seconds * 1000);
    }
    std::sort(ms.begin(), ms.end());
    state.counters["alive"] = swarm.alive();
    state.counters["p50_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
}

BENCHMARK(BM_GameFrameAtTenTimes)->Arg(100)->Arg(200)->Arg(600)->Arg(1000)->UseManualTime()->Iterations(300)
    ->Unit(benchmark::kMillisecond);

}  // namespace
