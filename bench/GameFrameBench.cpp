// Whole game frames at time scale 10 (about eight physics steps each) with a pack in full flight:
// the pack is released from the cave one shark per 0.1 s, as in play, into the crowded late-game board,
// whose open sides are closed here so that the pack keeps bouncing. Logic plus physics, no drawing.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "Allocations.h"
#include "ScenarioGame.h"
#include "game/GameSceneScript.h"
#include "game/Shark.h"
#include "host/Physics.h"
#include "rules/Board.h"

namespace {

// Walls across the four open middles of the sides, so no shark swims off.
void closeTheSides(host::Scene& scene) {
    const host::Vec2 gaps[] = {{0, 4.6f}, {0, -4.6f}, {4.6f, 0}, {-4.6f, 0}};
    for (const host::Vec2& at : gaps) {
        host::GameObject& wall = scene.create("benchWall");
        wall.setPosition({at.x, at.y, 0});
        auto& box = wall.add<host::BoxCollider2D>();
        box.setSize(at.x == 0 ? host::Vec2{3.2f, 0.2f} : host::Vec2{0.2f, 3.2f});
        box.setRestitution(1);
        box.setFriction(0);
    }
}

void BM_GameFrameAtTenTimes(benchmark::State& state) {
    bench::ScenarioGame swarm("late");
    closeTheSides(swarm.scene());
    swarm.game()->pack().resumeWith(static_cast<int>(state.range(0)));
    swarm.launch();
    while (!swarm.allReleased()) swarm.frame();
    bench::FrameTimes times;
    const long long allocationsBefore = bench::allocationCount();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        swarm.frame();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        times.add(seconds);
    }
    state.counters["allocs"] =
        static_cast<double>(bench::allocationCount() - allocationsBefore) / static_cast<double>(times.count());
    state.counters["alive"] = swarm.sharksAlive();
    state.counters["p50_ms"] = times.percentile(50);
    state.counters["p99_ms"] = times.percentile(99);
}

BENCHMARK(BM_GameFrameAtTenTimes)->Arg(100)->Arg(200)->Arg(500)->Arg(1000)->UseManualTime()->Iterations(300)
    ->Unit(benchmark::kMillisecond);

double secondsOf(const std::function<void()>& run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The game's whole frame (logic and physics) against the physics steps alone on a twin board, in one run: both
// are resumed from the same scenario and shot alike, one after the other (a process holds one game at a time).
// The game plays whole frames at ten times speed; the twin only steps its physics world as many times a frame
// as the host would, running its fixed updates before each step (they release the pack) and removing the
// sharks that swam off the board after each frame, untimed, so that both step a pack of about the same size,
// for as many frames. The frames of the shot count, from the launch to the one before the turn ends, at most
// kShotFrames of them. A closed board is the late one with its sides walled and a pack of that size, whose
// frames count once the whole pack is out (both boards play the release alike, in whole frames).
constexpr int kShotFrames = 300;

bench::ScenarioGame& shoot(std::optional<bench::ScenarioGame>& game, const std::string& scenario, int closedPack) {
    game.emplace(scenario);
    if (closedPack > 0) {
        closeTheSides(game->scene());
        game->game()->pack().resumeWith(closedPack);
    }
    game->launch();
    if (closedPack > 0)
        while (!game->allReleased()) game->frame();
    return *game;
}

// Seconds spent in the physics steps of one frame; `stepsDue` is the game time not yet stepped, as the host's.
double stepPhysicsAsAFrame(bench::ScenarioGame& twin, float& stepsDue) {
    double seconds = 0;
    host::Time& time = twin.host().time();
    stepsDue += std::min(bench::kFrameDelta * bench::kTimeScale, host::Time::maxGameDeltaPerFrame);
    while (stepsDue >= host::Time::fixedDeltaTime - 1e-6f) {
        stepsDue -= host::Time::fixedDeltaTime;
        time.time += host::Time::fixedDeltaTime;
        time.inFixedStep = true;
        time.deltaTime = host::Time::fixedDeltaTime;
        twin.scene().runFixedUpdates();
        seconds += secondsOf([&] { twin.scene().physics().step(host::Time::fixedDeltaTime); });
        time.inFixedStep = false;
    }
    return seconds;
}

void removeSharksOffTheBoard(host::Scene& scene) {
    scene.forEachObject([](host::GameObject& o) {
        const host::Vec3 p = o.position();
        const float far = sharkpack::rules::kBoardEdge + 1;
        if (o.get<sharkpack::Shark>() && (std::abs(p.x) > far || std::abs(p.y) > far)) o.destroy();
    });
    scene.flushDestroyed();
}

void BM_LogicAgainstPhysics(benchmark::State& state, const std::string& scenario, int closedPack) {
    bench::FrameTimes whole, physics;
    for (auto _ : state) {
        std::optional<bench::ScenarioGame> game;
        bench::ScenarioGame& played = shoot(game, scenario, closedPack);
        int frames = 0;
        double shotSeconds = 0;
        for (; frames < kShotFrames; ++frames) {
            const double seconds = secondsOf([&] { played.frame(); });
            if (played.turnOver()) break;  // the frame that ends the turn is the turn change's, not the shot's
            whole.add(seconds);
            shotSeconds += seconds;
        }
        bench::ScenarioGame& twin = shoot(game, scenario, closedPack);
        float stepsDue = 0;
        for (int frame = 0; frame < frames; ++frame) {
            physics.add(stepPhysicsAsAFrame(twin, stepsDue));
            removeSharksOffTheBoard(twin.scene());
        }
        state.SetIterationTime(shotSeconds);
    }
    state.counters["logic_p99_ms"] = whole.percentile(99);
    state.counters["physics_p99_ms"] = physics.percentile(99);
    state.counters["ratio"] = whole.percentile(99) / physics.percentile(99);
    state.counters["logic_p50_ms"] = whole.percentile(50);
    state.counters["physics_p50_ms"] = physics.percentile(50);
}

const bool kLogicAgainstPhysicsRegistered = [] {
    const struct {
        const char* name;
        const char* scenario;
        int closedPack;
    } boards[] = {{"late", "late", 0}, {"stress", "stress", 0}, {"closed1000", "late", 1000}};
    for (const auto& board : boards)
        benchmark::RegisterBenchmark((std::string("BM_LogicAgainstPhysics/") + board.name).c_str(),
                                     BM_LogicAgainstPhysics, std::string(board.scenario), board.closedPack)
            ->Iterations(3)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
