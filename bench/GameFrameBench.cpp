// Whole game frames at time scale 10 (about eight physics steps each) with a pack in full flight:
// the pack is released from the cave one shark per 0.1 s, as in play, into the crowded late-game board,
// whose open sides are closed here so that the pack keeps bouncing. Logic plus physics, no drawing.

#include <benchmark/benchmark.h>

#include <chrono>

#include "Allocations.h"
#include "ScenarioGame.h"
#include "game/GameSceneScript.h"
#include "host/Physics.h"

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

}  // namespace
