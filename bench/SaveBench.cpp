#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ScenarioGame.h"
#include "host/BackgroundWrites.h"
#include "persistence/SaveCodec.h"
#include "persistence/SavedData.h"

namespace {

using namespace sharkpack;
namespace fs = std::filesystem;

// The largest record a game produces: 80 board items (every square but the cave), 10 scores, every
// achievement.
SaveObject fullRecord() {
    SaveObject save;
    save.bestScore = 987;
    save.inProgressBoardData = std::make_unique<SavedBoardData>(SavedBoardData{.currentRound = 17, .sharkCount = 6});
    for (int square = 0, i = 0; square < kMapSize * kMapSize; ++square) {
        const int row = square / kMapSize, col = square % kMapSize;
        if (row == kCaveSquare && col == kCaveSquare) continue;
        SavedBoardItem item(i < 60 ? BoardItemType::Chum : BoardItemType::SharkIncreaser, row, col);
        if (i < 60) item.chumLife = 1 + i % 4;
        save.inProgressBoardData->boardItems.push_back(item);
        ++i;
    }
    save.gameStats.emplace();
    for (int32_t score = 0; score < 10; ++score) save.gameStats->postScore(score * 100);
    save.achieves.emplace();
    for (int id = 0; id < kAchieveCount; ++id) save.achieves->push_back(static_cast<AchieveId>(id));
    return save;
}

// A data folder holding a full save, removed when done.
struct SaveFolder {
    fs::path dir = fs::temp_directory_path() / ("sharkpack-bench-" + std::to_string(::getpid()));
    SaveFolder() {
        fs::create_directories(dir);
        const auto bytes = encodeSave(fullRecord()).value();
        std::ofstream(dir / "gameData.gd", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    ~SaveFolder() { fs::remove_all(dir); }
};

void BM_SaveFullRecord(benchmark::State& state) {
    SaveFolder folder;
    SavedData data(folder.dir.string());
    for (auto _ : state) {
        // A save that changes something, as in play: the file it replaces becomes the previous generation.
        data.setSoundOn(!data.isSoundOn());
        data.saveData();
    }
    if (data.writeCount() != static_cast<int>(state.iterations())) state.SkipWithError("a save failed");
}
BENCHMARK(BM_SaveFullRecord)->Unit(benchmark::kMicrosecond);

// The same save as a frame of the game meets it: with a host running, the frame takes the bytes and hands
// them to the data folder's writer; the wait for the disk (not timed) is the writer's.
void BM_SaveOnTheFrame(benchmark::State& state) {
    SaveFolder folder;
    bench::BenchPlatform platform;
    host::SilentAudio audio;
    host::Host game(platform, audio, bench::kPhoneScreen, 1);
    SavedData data(folder.dir.string());
    for (auto _ : state) {
        data.setSoundOn(!data.isSoundOn());
        data.saveData();
        state.PauseTiming();
        host::background_writes::drain();
        state.ResumeTiming();
    }
    if (data.writeCount() != static_cast<int>(state.iterations())) state.SkipWithError("a save failed");
}
BENCHMARK(BM_SaveOnTheFrame)->Unit(benchmark::kMicrosecond);

void BM_LoadFullRecord(benchmark::State& state) {
    SaveFolder folder;
    SavedData data(folder.dir.string());
    for (auto _ : state) {
        data.loadData();
        benchmark::DoNotOptimize(data.getSavedBoardData());
    }
    if (!data.hasSavedGame()) state.SkipWithError("the save did not load");
}
BENCHMARK(BM_LoadFullRecord)->Unit(benchmark::kMicrosecond);

void BM_EncodeFullRecord(benchmark::State& state) {
    const SaveObject save = fullRecord();
    for (auto _ : state) benchmark::DoNotOptimize(encodeSave(save));
}
BENCHMARK(BM_EncodeFullRecord)->Unit(benchmark::kMicrosecond);

void BM_DecodeFullRecord(benchmark::State& state) {
    const auto bytes = encodeSave(fullRecord()).value();
    for (auto _ : state) benchmark::DoNotOptimize(decodeSave(bytes));
}
BENCHMARK(BM_DecodeFullRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
