// The frames a player meets beside a shot in flight: the game scene's load from the save, and every frame of
// a few minutes of play from each scenario by the built-in player (aiming, the shot, each turn's end with its
// saves, the next round's start, dialogs, the next game), at ten times speed. Logic plus physics only; the
// figure is the longest frame, a hitch the player sees.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <string>

#include "ScenarioGame.h"
#include "app/Autoplay.h"
#include "persistence/SavedData.h"

namespace {

constexpr int kFramesOfPlay = 3000;  // 50 s at 60 fps, over eight minutes of game time
constexpr uint64_t kPlayerSeed = 7;

void BM_ScenarioTurns(benchmark::State& state, const std::string& scenario) {
    bench::FrameTimes loadFrames, playFrames;
    std::ostringstream playerReport;
    int saves = 0;
    for (auto _ : state) {
        bench::ScenarioGame game(scenario, bench::kPhoneScreen, &loadFrames);
        app::Autoplay player(playerReport, app::AutoplayLimits{}, kPlayerSeed);
        for (int frame = 0; frame < kFramesOfPlay; ++frame) {
            player.beforeFrame(game.host());
            const auto start = std::chrono::steady_clock::now();
            game.frame();
            playFrames.add(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        saves += sharkpack::SavedData::getInstance().writeCount();
    }
    state.counters["load_max_ms"] = loadFrames.max();
    state.counters["play_max_ms"] = playFrames.max();
    state.counters["play_p99_ms"] = playFrames.percentile(99);
    state.counters["logic_max_ms"] = std::max(loadFrames.max(), playFrames.max());
    state.counters["saves"] = saves;
}

const bool kScenarioTurnsRegistered = [] {
    for (const char* scenario : {"early", "mid", "late", "stress"}) {
        benchmark::RegisterBenchmark((std::string("BM_ScenarioTurns/") + scenario).c_str(), BM_ScenarioTurns,
                                     std::string(scenario))
            ->Iterations(2)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
