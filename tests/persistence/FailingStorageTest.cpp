#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "host/Platform.h"
#include "persistence/SavedData.h"
#include "support/GameFixture.h"
#include "support/GameProcess.h"
#include "support/SavedRecord.h"

namespace {

// A data folder that cannot exist: its parent is a regular file. Unlike permissions, this holds for root.
std::string unwritableFolder(const testing_support::TempDir& dir) {
    std::ofstream(dir / "file") << "not a folder";
    return (dir / "file" / "data").string();
}

std::vector<std::string> linesStartingWith(const std::string& text, const std::string& start) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(start, 0) == 0) lines.push_back(line);
    return lines;
}

// The executable refuses a data folder it cannot make at all, so here the folder is there but the save cannot
// be put in place: a folder holds its name. Every game's end tries again; the cause is said once, naming the
// file, and the run ends with the status of a file not written.
TEST(FailingStorage, TheGamePlaysOnSaysOnceWhySaveFailedAndExitsWithOne) {
    testing_support::TempDir dir;
    const auto save = dir / "gameData.gd";
    std::filesystem::create_directories(save);
    const auto run = testing_support::runSharkpack(
        {"--headless", "--autoplay", "--games", "2", "--seed", "6", "--data-dir", dir.str()});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    const auto failures = linesStartingWith(run.err, "save failed!");
    ASSERT_EQ(failures.size(), 1u) << run.err;
    EXPECT_NE(failures[0].find(save.string() + ": not a regular file (a folder)"), std::string::npos) << failures[0];
    EXPECT_NE(run.err.find("sharkpack: could not write " + save.string()), std::string::npos) << run.err;
    EXPECT_NE(run.out.find("game 2: score "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("autoplay: 2 games"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(save)) << "what stands at the name is left alone";
}

// Under a file-size limit (`ulimit -f`) a write past it fails with EFBIG instead of ending the process with
// SIGXFSZ. The events log is already past the limit, so its first line fails; the hits log fills up to it.
// Neither keeps a line cut short, and the small save is still written.
TEST(FailingStorage, AFileSizeLimitFailsTheWriteInsteadOfEndingTheGame) {
    testing_support::TempDir dir;
    constexpr rlim_t kLimit = 512;
    const std::string full = std::string(1000, '\n');
    std::ofstream(dir / "analytics-events.jsonl") << full;
    testing_support::StartedGame game(
        {{"--headless", "--skip-intro", "--autoplay", "--games", "2", "--seed", "5", "--data-dir", dir.str()},
         {},
         kLimit});
    const auto run = game.finish();
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.out.find("autoplay: 2 games"), std::string::npos) << run.out;
    const std::string events = (dir / "analytics-events.jsonl").string(), hits = (dir / "analytics-hits.jsonl").string();
    for (const std::string& log : {events, hits})
        EXPECT_NE(run.err.find("analytics not written: " + log + ": File too large"), std::string::npos) << run.err;
    EXPECT_EQ(testing_support::readText(events), full);
    const std::string hitLines = testing_support::readText(hits);
    EXPECT_GT(hitLines.size(), kLimit / 2);
    EXPECT_LE(hitLines.size(), kLimit);
    std::istringstream lines(hitLines);
    for (std::string line; std::getline(lines, line);)
        EXPECT_TRUE(line.starts_with("{\"time\":") && line.ends_with("}")) << "only whole lines: " << line;
    EXPECT_TRUE(hitLines.ends_with('\n'));
    const auto record = testing_support::savedRecord(dir.str());
    EXPECT_TRUE(record && record->bestScore > 0);
}

class FailingStorageSession : public testing_support::GameTest {};

TEST_F(FailingStorageSession, TheRecordInMemoryStaysAuthoritative) {
    platform.dir = unwritableFolder(dataDir);
    int failures = 0;
    const int listener =
        host::debuglog::listen([&](const std::string& line) { failures += line.rfind("save failed!", 0) == 0; });
    std::ostringstream log;
    app::Autoplay player(log, {2}, 1);
    startGame();
    for (int i = 0; i < 60 * 1200 && !player.finished(); ++i) {
        player.beforeFrame(*host);
        frames(1);
    }
    host::debuglog::unlisten(listener);
    ASSERT_TRUE(player.finished()) << log.str();
    sharkpack::SavedData& saved = sharkpack::SavedData::getInstance();
    EXPECT_EQ(failures, 1) << "every write fails for the same cause, said once";
    EXPECT_EQ(saved.writeCount(), 0);
    int best = 0, games = 0;
    std::istringstream lines(log.str());
    for (std::string line; std::getline(lines, line);) {
        int n = 0, score = 0;
        if (std::sscanf(line.c_str(), "game %d: score %d", &n, &score) == 2) best = std::max(best, score), ++games;
    }
    EXPECT_EQ(games, 2);
    EXPECT_EQ(saved.getBestScore(), best) << "the best of the games played, though never written";
    ASSERT_TRUE(saved.getGameStats().lastScores);
    EXPECT_EQ(saved.getGameStats().lastScores->size(), 2u);
}

}  // namespace
