// Whole game frames of each scenario at ten times speed, one frame per iteration: the pack is shot, released
// and followed until every shark has left the board, then the stored board is resumed afresh and shot again.
// Logic plus physics (Host::frame) and drawing (SDL's software renderer at 1080 × 1920) are timed apart;
// allocations are counted in the frames of the shot, from the one that releases the first shark to the last one
// before the turn ends (the shot's frames, which should make none).

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "Allocations.h"
#include "ScenarioGame.h"
#include "game/GameSceneScript.h"
#include "host/sdl/Fonts.h"
#include "host/sdl/OffscreenRenderer.h"
#include "localization/LocalizationManager.h"
#include "persistence/SavedData.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Frames of aiming before the shot, drawn: about as long as a player's quickest drag takes, so that the pack's
// waiting sharks are made and the board is on screen when the shot begins, as in play.
constexpr int kAimingFrames = 10;

// A shot in progress, drawn offscreen.
struct DrawnShot {
    bench::ScenarioGame game;
    host::OffscreenRenderer renderer;

    explicit DrawnShot(const std::string& scenario)
        : game(scenario, bench::kFullHdScreen), renderer(game.host().screen()) {
        for (int i = 0; i < kAimingFrames; ++i) {
            game.frame();
            renderer.render(game.scene());
        }
        game.launch();
    }
};

struct ShotAllocations {
    long long allocations = 0;
    long long frames = 0;
    double perFrame() const { return frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0; }
};

void BM_ScenarioFrame(benchmark::State& state, const std::string& scenario) {
    host::installFontMetrics();
    std::optional<DrawnShot> shot;
    bench::FrameTimes logic, drawing, whole;
    ShotAllocations logicAllocations, drawingAllocations;
    long long aliveSum = 0;
    int shots = 0;
    for (auto _ : state) {
        if (!shot || shot->game.turnOver()) {
            shot.reset();
            shot.emplace(scenario);
            ++shots;
        }
        const long long before = bench::allocationCount();
        const auto start = Clock::now();
        shot->game.frame();
        const double logicSeconds = secondsSince(start);
        const long long afterLogic = bench::allocationCount();
        const auto drawStart = Clock::now();
        shot->renderer.render(shot->game.scene());
        const double drawSeconds = secondsSince(drawStart);
        const long long afterDrawing = bench::allocationCount();
        if (shot->game.anyReleased() && !shot->game.turnOver()) {
            logicAllocations.allocations += afterLogic - before;
            drawingAllocations.allocations += afterDrawing - afterLogic;
            ++logicAllocations.frames;
            ++drawingAllocations.frames;
        }
        logic.add(logicSeconds);
        drawing.add(drawSeconds);
        whole.add(logicSeconds + drawSeconds);
        state.SetIterationTime(logicSeconds + drawSeconds);
        aliveSum += shot->game.sharksAlive();
    }
    state.counters["logic_p50_ms"] = logic.percentile(50);
    state.counters["logic_p99_ms"] = logic.percentile(99);
    state.counters["draw_p50_ms"] = drawing.percentile(50);
    state.counters["draw_p99_ms"] = drawing.percentile(99);
    state.counters["frame_p50_ms"] = whole.percentile(50);
    state.counters["frame_p99_ms"] = whole.percentile(99);
    state.counters["logic_allocs"] = logicAllocations.perFrame();
    state.counters["draw_allocs"] = drawingAllocations.perFrame();
    state.counters["alive"] = static_cast<double>(aliveSum) / static_cast<double>(whole.count());
    state.counters["shots"] = shots;
}

constexpr int kFrames = 600;  // a 1,000-shark shot at ten times speed: 100 s of game time

const bool kScenarioFramesRegistered = [] {
    for (const char* scenario : {"early", "mid", "late", "stress"}) {
        benchmark::RegisterBenchmark((std::string("BM_ScenarioFrame/") + scenario).c_str(), BM_ScenarioFrame,
                                     std::string(scenario))
            ->Iterations(kFrames)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

// The HUD's best-score label is built anew every frame from the localized caption and the stored best.
void BM_BestScoreLabel(benchmark::State& state) {
    bench::ScenarioGame game("mid");
    for (auto _ : state) {
        std::string label = sharkpack::LocalizationManager::getInstance().GetString(sharkpack::LzKey::BestScore) +
                            std::to_string(sharkpack::SavedData::getInstance().getBestScore());
        benchmark::DoNotOptimize(label);
    }
}
BENCHMARK(BM_BestScoreLabel);

}  // namespace
