#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <csignal>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "persistence/SaveCodec.h"
#include "persistence/SavedData.h"
#include "support/GameProcess.h"
#include "support/SaveFiles.h"

namespace {

using namespace sharkpack;
using testing_support::runSharkpack;

// The player's record with a game in progress at round 12 that play could have produced.
SaveObject recordWithAGame() {
    SaveObject save = testing_support::playedLifetime();
    save.inProgressBoardData = std::make_unique<SavedBoardData>(SavedBoardData{.currentRound = 12, .sharkCount = 7});
    for (const auto [row, col, life] : {std::array{8, 3, 12}, std::array{6, 6, 9}, std::array{2, 4, 5}}) {
        SavedBoardItem raft(BoardItemType::Chum, row, col);
        raft.chumLife = life;
        raft.chumPerson = 3;
        raft.chumRotation = 1;
        raft.chumTopLayer = 0;
        save.inProgressBoardData->boardItems.push_back(raft);
    }
    save.inProgressBoardData->boardItems.emplace_back(BoardItemType::SharkIncreaser, 0, 8);
    return save;
}

struct Unplayable {
    const char* name;
    std::function<void(SavedBoardData&)> spoil;
};

void PrintTo(const Unplayable& u, std::ostream* os) { *os << u.name; }

void setPerson(SavedBoardData& board, int32_t person) { board.boardItems[0].chumPerson = person; }

// Each of these crashed the game at every start, stalled its first turn for good, or broke its own rules.
const Unplayable kUnplayable[] = {
    {"person -2", [](SavedBoardData& b) { setPerson(b, -2); }},
    {"person -1000", [](SavedBoardData& b) { setPerson(b, -1000); }},
    {"person INT_MIN", [](SavedBoardData& b) { setPerson(b, INT_MIN); }},
    {"a pack of 0", [](SavedBoardData& b) { b.sharkCount = 0; }},
    {"a pack of -5", [](SavedBoardData& b) { b.sharkCount = -5; }},
    {"a pack of a million", [](SavedBoardData& b) { b.sharkCount = 1000000; }},
    {"a pack of INT_MAX", [](SavedBoardData& b) { b.sharkCount = INT_MAX; }},
    {"a velocity of 3e38", [](SavedBoardData& b) { b.launchVelX = b.launchVelY = 3e38f; }},
    {"a velocity of -3e38", [](SavedBoardData& b) { b.launchVelX = b.launchVelY = -3e38f; }},
    {"a denormal velocity", [](SavedBoardData& b) { b.launchVelX = b.launchVelY = 1e-40f; }},
    {"two rafts on one square", [](SavedBoardData& b) { b.boardItems.push_back(b.boardItems[0]); }},
    {"round INT_MIN", [](SavedBoardData& b) { b.currentRound = INT_MIN; }},
    {"round INT_MAX", [](SavedBoardData& b) { b.currentRound = INT_MAX; }},
};

// A data folder of its own, with the save and its previous generation.
class SaveFolderTest : public ::testing::Test {
protected:
    testing_support::TempDir dir;
    std::filesystem::path save = dir / "gameData.gd";
    std::filesystem::path previous = dir / "gameData.gd.prev";

    // A short headless run on the folder; the scene as it ends goes to `dump`.
    testing_support::GameProcess glance() {
        return runSharkpack({"--headless", "--skip-intro", "--seconds", "0.7", "--data-dir", dir.str(), "--dump",
                             (dir / "dump.json").string()});
    }
    // The text a label of the scene dump shows.
    std::string labelText(const std::string& name) {
        const std::string json = testing_support::readText((dir / "dump.json").string());
        const auto at = json.find("\"name\": \"" + name + "\"");
        if (at == std::string::npos) return "";
        const auto text = json.find("\"text\": \"", at);
        const auto start = text + std::string("\"text\": \"").size();
        return json.substr(start, json.find('"', start) - start);
    }
};

class UnplayableSaveTest : public SaveFolderTest, public ::testing::WithParamInterface<Unplayable> {};

// The real game, headless, on such a file: it starts a new game instead, plays it to the end, and the
// player's record (best score, statistics, achievements, settings) is still there afterwards.
TEST_P(UnplayableSaveTest, TheGameInProgressIsDroppedAndTheRestPlaysOn) {
    SaveObject record = recordWithAGame();
    GetParam().spoil(*record.inProgressBoardData);
    testing_support::writeSave(save, record);

    const auto run = runSharkpack({"--headless", "--skip-intro", "--autoplay", "--games", "1", "--seconds", "900",
                                   "--seed", "3", "--data-dir", dir.str()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find(save.string() + ": the game in progress is dropped: "), std::string::npos) << run.err;
    EXPECT_NE(run.out.find("autoplay: 1 games"), std::string::npos) << "a new game was played to its end\n" << run.out;

    const SaveObject after = testing_support::readSave(save).value_or(SaveObject{});
    const Stats& before = *record.gameStats;
    ASSERT_TRUE(after.gameStats);
    EXPECT_GE(after.bestScore, record.bestScore);
    EXPECT_GE(after.gameStats->chumDestroyCount, before.chumDestroyCount);
    EXPECT_GE(after.gameStats->sharkBiteCount, before.sharkBiteCount);
    EXPECT_GT(after.gameStats->cumulativeScore, before.cumulativeScore) << "the new game's score was added";
    EXPECT_EQ(after.gameStats->lastScores->size(), before.lastScores->size() + 1);
    ASSERT_TRUE(after.achieves);
    for (AchieveId id : *record.achieves) EXPECT_NE(std::ranges::find(*after.achieves, id), after.achieves->end());
    EXPECT_TRUE(after.soundOff);
    EXPECT_FALSE(after.regularThemeActive);
    EXPECT_TRUE(after.playBenchmarkOne);
}

INSTANTIATE_TEST_SUITE_P(StoredGames, UnplayableSaveTest, ::testing::ValuesIn(kUnplayable), [](const auto& info) {
    std::string name = info.param.name;
    std::ranges::replace_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});


// The other side of the bounds: the same record, unspoiled, resumes at its round.
TEST_F(SaveFolderTest, APlayableGameResumesWhereItWasLeft) {
    testing_support::writeSave(save, recordWithAGame());
    const auto run = glance();
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(labelText("ScoreLabel"), "12");
    EXPECT_EQ(run.err.find("dropped"), std::string::npos) << run.err;
}

// One flipped bit costs the last write and nothing more: the game resumes the previous generation's game
// and the damaged file is kept beside it, named on stderr.
TEST_F(SaveFolderTest, AFlippedBitLoadsThePreviousGenerationAndKeepsTheDamagedFile) {
    SaveObject older = recordWithAGame();
    older.inProgressBoardData->currentRound = 11;
    older.inProgressBoardData->boardItems[0].chumLife = 11;
    testing_support::writeSave(previous, older);
    testing_support::Bytes damaged = encodeSave(recordWithAGame()).value();
    damaged[kSaveHeaderBytes + 7] ^= 0x08;  // in the stored round
    testing_support::writeBytes(save, damaged);

    const auto run = glance();
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(labelText("ScoreLabel"), "11") << "the previous generation's game";
    const auto aside = dir / "gameData.gd.damaged-1";
    EXPECT_EQ(testing_support::readBytes(aside), damaged);
    const std::string said =
        save.string() + " is damaged (its checksum does not match); it is kept as " + aside.string();
    EXPECT_NE(run.err.find(said), std::string::npos) << run.err;
    EXPECT_TRUE(testing_support::readSave(save)) << "the run saved again";
}

TEST_F(SaveFolderTest, ANewerGamesSaveStopsTheStartAndStaysByteForByte) {
    const testing_support::Bytes newer = testing_support::laterVersionFile(3, testing_support::Bytes(64, 0x5A));
    testing_support::writeBytes(save, newer);
    const auto run = runSharkpack({"--headless", "--autoplay", "--seconds", "60", "--data-dir", dir.str()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("sharkpack: not starting: " + save.string() +
                           " is from a newer version of the game (save format 3); this version reads format 2 "
                           "and leaves the file untouched"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(testing_support::readBytes(save), newer);
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.str())) names.insert(entry.path().filename());
    EXPECT_EQ(names, (std::set<std::string>{"gameData.gd", "sharkpack.lock"})) << "nothing written beside it";
}

// Killed halfway through writing a file, or between writing and renaming it, whichever write of the
// process it is: the save and its previous generation are each whole, and the previous one still stands in
// for the save should that be damaged next.
TEST_F(SaveFolderTest, AKillMidWriteNeverLosesBothGenerations) {
    for (int n = 0; n < 12; ++n) {
        const std::string hook = std::string(n % 2 ? "after-temp:" : "mid-temp:") + std::to_string(1 + n / 2);
        SCOPED_TRACE(hook);
        const bool hadSave = std::filesystem::exists(save);
        const auto run = runSharkpack({"--headless", "--skip-intro", "--autoplay", "--seed", std::to_string(n),
                                       "--seconds", "900", "--data-dir", dir.str()},
                                      {"SHARKPACK_TEST_KILL_IN_SAVE=" + hook});
        ASSERT_EQ(run.exitCode, 128 + SIGKILL) << run.err;
        if (hadSave) {
            ASSERT_TRUE(std::filesystem::exists(save)) << "a kill never takes the save away";
        }
        if (std::filesystem::exists(save)) {
            ASSERT_TRUE(testing_support::readSave(save)) << "the save is whole";
        }
        if (!std::filesystem::exists(previous)) continue;
        const auto kept = testing_support::readSave(previous);
        ASSERT_TRUE(kept) << "the previous generation is whole";

        testing_support::TempDir scratch;
        std::filesystem::copy_file(previous, scratch / "gameData.gd.prev");
        testing_support::Bytes damaged = testing_support::readBytes(save);
        damaged.back() ^= 0x01;
        testing_support::writeBytes(scratch / "gameData.gd", damaged);
        EXPECT_TRUE(SavedData(scratch.str()).saveObject() == *kept);
    }
    EXPECT_TRUE(std::filesystem::exists(previous)) << "the runs got as far as keeping a previous generation";
}

}  // namespace
