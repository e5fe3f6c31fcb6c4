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

namespace {

// A data folder that cannot exist: its parent is a regular file. Unlike permissions, this holds for root.
std::string unwritableFolder(const testing_support::TempDir& dir) {
    std::ofstream(dir / "file") << "not a folder";
    return (dir / "file" / "data").string();
}

// The executable refuses a data folder it cannot make at all, so here the folder is there but the save's
// temporary file cannot be: a folder holds its name.
TEST(FailingStorage, TheGamePlaysOnAndSaysSaveFailed) {
    testing_support::TempDir dir;
    std::filesystem::create_directories(dir / "gameData.gd.tmp");
    const auto run = testing_support::runSharkpack(
        {"--headless", "--autoplay", "--games", "2", "--seed", "6", "--data-dir", dir.str()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("save failed!"), std::string::npos) << run.err;
    EXPECT_NE(run.out.find("game 2: score "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("autoplay: 2 games"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir / "gameData.gd"));
}

class FailingStorageSession : public testing_support::GameTest {};

TEST_F(FailingStorageSession, TheRecordInMemoryStaysAuthoritative) {
    platform.dir = unwritableFolder(dataDir);
    int failures = 0;
    const int listener = host::debuglog::listen([&](const std::string& line) { failures += line == "save failed!"; });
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
    EXPECT_GT(failures, 0);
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
