/*
 * Runs the headless game repeatedly and compares what the runs leave behind. The first test
 * compares whole scene dumps as text, for three ways of driving the game. The second starts two
 * folders from the same saved board, lets a shot finish in one, kills the game during it in the
 * other and starts it again there, then compares the boards that survivorsAfterTheShot reads from
 * the two saves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "persistence/SaveCodec.h"
#include "support/GameProcess.h"

namespace {

using testing_support::readText;
using testing_support::runSharkpack;

// Whatever drives the game, the same seed and the same input give the same scene, byte for byte.
TEST(Determinism, TheSameSeedAndInputGiveTheSameDumpRunAfterRun) {
    testing_support::TempDir dir;
    const std::string script = (dir / "shots.txt").string();
    // The temporary stream closes at the end of the statement, so the script is fully on disk
    // before a game reads it. Its last event, at 30, falls within the 45 seconds of the run.
    std::ofstream(script) << "1 down 270 400\n1.2 move 250 300\n1.3 up 250 300\n20 down 270 400\n"
                             "20.2 move 300 280\n20.3 up 300 280\n30 back\n";
    const std::vector<std::vector<std::string>> drivers = {
        {"--script", script, "--seconds", "45"},
        {"--autoplay", "--games", "2"},
        {"--monkey", "8", "--events", "3000", "--frame-step", "0.05"},
    };
    for (const auto& driver : drivers) {
        SCOPED_TRACE(driver[0]);
        std::string first;
        for (int run = 0; run < 3; ++run) {
            // Each run gets a folder of its own, so it cannot pick up the save of the run before.
            const std::string data = (dir / ("data" + std::to_string(run))).string();
            const std::string dump = (dir / "dump.json").string();
            std::vector<std::string> args{"--headless", "--seed", "17", "--data-dir", data, "--dump", dump};
            args.insert(args.end(), driver.begin(), driver.end());
            const auto result = runSharkpack(args);
            ASSERT_EQ(result.exitCode, 0) << result.err;
            const std::string json = readText(dump);
            // Guards the comparison: empty dumps would also equal each other.
            ASSERT_NE(json.find("\"objects\""), std::string::npos);
            if (run == 0) first = json;
            EXPECT_EQ(json, first) << "run " << run;
            // The next driver uses the same folder names and would otherwise start from this
            // driver's saves.
            std::filesystem::remove_all(data);
        }
    }
}

// The lives left on the board after a shot, highest first; new rafts (life = the new score) left out, as
// where they come in is the game's randomness.
std::vector<int32_t> survivorsAfterTheShot(const std::string& data) {
    const std::string text = readText(data + "/gameData.gd");
    const auto save = sharkpack::decodeSave(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    std::vector<int32_t> lives;
    // An unreadable save or one without a board gives an empty list, without even the score entry.
    if (!save || !save->inProgressBoardData) return lives;
    for (const auto& item : save->inProgressBoardData->boardItems)
        if (item.getItemType() == sharkpack::BoardItemType::Chum && item.chumLife != save->inProgressBoardData->currentRound)
            lives.push_back(item.chumLife);
    // Sorting through reverse iterators puts the highest first. With currentRound 121, lives of
    // 40, 121 and 90 end up as 90, 40, -121.
    std::sort(lives.rbegin(), lives.rend());
    lives.push_back(-save->inProgressBoardData->currentRound);  // and the score, at the end
    return lives;
}

TEST(Determinism, AShotKilledMidFlightEndsAsTheSameShotUninterrupted) {
    testing_support::TempDir dir;
    const std::string shot = (dir / "shot.txt").string(), killed = (dir / "killed.txt").string();
    // Shared by both scripts, so the shots are identical. The release is at 1.3 and the kill at
    // 2.5, 1.2 seconds into the shot.
    const char* kShot = "1.0 down 270 400\n1.1 move 270 350\n1.2 move 255 300\n1.3 up 255 300\n";
    std::ofstream(shot) << kShot << "40 quit\n";
    std::ofstream(killed) << kShot << "2.5 kill\n";
    const std::string whole = (dir / "whole").string(), broken = (dir / "broken").string();
    for (const auto& data : {whole, broken})
        std::filesystem::copy(std::filesystem::path(SHARKPACK_SOURCE_DIR) / "bench/scenarios/mid", data);

    ASSERT_EQ(runSharkpack({"--headless", "--seed", "3", "--data-dir", whole, "--script", shot}).exitCode, 0);
    // Exit code 137 proves that the kill took place and the run did not simply finish.
    ASSERT_EQ(runSharkpack({"--headless", "--seed", "3", "--data-dir", broken, "--script", killed}).exitCode, 128 + 9);
    // This script holds no touches, so a shot in the restarted game can only come from what the
    // killed run left in the folder.
    std::ofstream(dir / "wait.txt") << "40 quit\n";
    ASSERT_EQ(runSharkpack({"--headless", "--seed", "3", "--data-dir", broken, "--script", (dir / "wait.txt").string()})
                  .exitCode,
              0);
    const auto expected = survivorsAfterTheShot(whole);
    // The score entry alone makes the size 1, so more than 1 means that at least one raft was left
    // to compare.
    ASSERT_GT(expected.size(), 1u);
    EXPECT_EQ(survivorsAfterTheShot(broken), expected) << "the replayed shot bites the same rafts as the first";
}

}  // namespace
