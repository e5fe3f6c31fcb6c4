#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "support/GameProcess.h"
#include "support/SavedRecord.h"

namespace {

namespace fs = std::filesystem;
using testing_support::GameProcess;
using testing_support::StartedGame;

constexpr int kKilled = 128 + 9;
constexpr const char* kOutsideText = "a file outside the data folder, which the game must never touch\n";

// What stands in place of a file of the data folder.
enum class Stand { LinkOutside, LinkToDevNull, Pipe, Folder };

const char* nameOf(Stand s) {
    switch (s) {
    case Stand::LinkOutside: return "a link to a file outside";
    case Stand::LinkToDevNull: return "a link to /dev/null";
    case Stand::Pipe: return "a named pipe";
    case Stand::Folder: return "a folder";
    }
    return "";
}

// A file the game reads or writes; `exitCode` is how a run with something else in its place ends (1: a file
// the run meant to keep was not written, or the folder could not be locked), `saves` whether the game's save
// is still written. The ".tmp" names are the temporary files of earlier versions, which an attack prepared
// against them would use; removing one is no problem of the player's, so the run names it on stderr only when
// verbose. A full events log makes the first line move it to its ".1".
struct Target {
    const char* name;
    int exitCode;
    bool saves;
    bool verbose = false;
    bool fullEventsLog = false;
};

const Target kTargets[] = {
    {"gameData.gd", 1, false},
    {"gameData.gd.tmp", 0, true, true},
    {"gameService.json", 1, true},
    {"gameService.json.tmp", 0, true, true},
    {"analytics-events.jsonl", 1, true},
    {"analytics-hits.jsonl", 1, true},
    {"analytics-events.jsonl.1", 1, true, false, true},
    {"sharkpack.lock", 1, false},
};

// Everything under `folder` (by names relative to it), with each regular file's bytes.
std::set<std::pair<std::string, std::string>> contents(const fs::path& folder) {
    std::set<std::pair<std::string, std::string>> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const bool file = entry.is_regular_file() && !entry.is_symlink();
        entries.emplace(fs::relative(entry.path(), folder).string(),
                        file ? testing_support::readText(entry.path().string()) : "");
    }
    return entries;
}

struct HostileCase {
    Target target;
    Stand stand;
    testing_support::TempDir dir;
    fs::path data = dir / "data";
    fs::path planted = data / target.name;
    std::unique_ptr<StartedGame> game;

    void plant() {
        fs::create_directories(data);
        fs::create_directories(dir / "outside");
        std::ofstream(dir / "outside" / "file") << kOutsideText;
        if (target.fullEventsLog) std::ofstream(data / "analytics-events.jsonl") << std::string(1 << 20, '\n');
        switch (stand) {
        case Stand::LinkOutside: fs::create_symlink(dir / "outside" / "file", planted); break;
        case Stand::LinkToDevNull: fs::create_symlink("/dev/null", planted); break;
        case Stand::Pipe: ASSERT_EQ(::mkfifo(planted.c_str(), 0644), 0); break;
        case Stand::Folder: fs::create_directory(planted); break;
        }
    }
};

// Links, pipes and folders in place of every file the game reads or writes, each case in a folder of its own,
// all run at once: the game never writes outside its folder, never waits on a pipe, and names the file.
TEST(HostileFolder, NothingOutsideChangesNothingHangsAndEveryFileIsNamed) {
    std::vector<std::unique_ptr<HostileCase>> cases;
    for (const Target& target : kTargets)
        for (Stand stand : {Stand::LinkOutside, Stand::LinkToDevNull, Stand::Pipe, Stand::Folder}) {
            cases.push_back(std::make_unique<HostileCase>(target, stand));
            cases.back()->plant();
        }
    const auto outsideBefore = contents(cases.front()->dir / "outside");
    for (auto& c : cases) {
        std::vector<std::string> args{"--headless", "--skip-intro", "--autoplay", "--games",   "1",
                                      "--seed",     "5",            "--data-dir", c->data.string()};
        if (c->target.verbose) args.push_back("--verbose");
        c->game = std::make_unique<StartedGame>(testing_support::GameLaunch{args, {}, std::nullopt});
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(nameOf(c->stand)) + " in place of " + c->target.name);
        const GameProcess run = c->game->finish(deadline);
        if (run.exitCode == kKilled) {
            ADD_FAILURE() << "the game hung";
            continue;
        }
        EXPECT_EQ(run.exitCode, c->target.exitCode) << run.err;
        EXPECT_NE(run.err.find(c->planted.string()), std::string::npos) << "names the file: " << run.err;
        EXPECT_EQ(contents(c->dir / "outside"), outsideBefore) << "nothing outside the data folder changes";
        std::set<std::string> top;
        for (const auto& entry : fs::directory_iterator(c->dir.str())) top.insert(entry.path().filename());
        EXPECT_EQ(top, (std::set<std::string>{"data", "outside"})) << "nothing new beside the data folder";
        if (!c->target.saves) continue;
        const auto record = testing_support::savedRecord(c->data.string());
        EXPECT_TRUE(record && record->bestScore > 0) << "the game was played and saved";
    }
    std::cout << "hostile folder: " << cases.size() << " cases\n";
}

}  // namespace
