/*
 * Replays stored save files through the real game: each file is read once by the save reader for
 * the expected values, then written into the game's data folder so that a restart loads it. The
 * restarted game's round, pack and board are compared with that reading.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "persistence/SavedData.h"
#include "support/GameFixture.h"
#include "support/SaveFiles.h"

namespace {

namespace fs = std::filesystem;
using sharkpack::BoardItemType;

class OldSavesTest : public testing_support::GameTest {};

// Every scenario was written by an earlier version of the save format: copied into a data folder of its own,
// each still resumes the game it stores, piece for piece, with the lessons its best score implies.
TEST_F(OldSavesTest, EveryScenarioResumesItsStoredGame) {
    int scenarios = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(SHARKPACK_SOURCE_DIR) / "bench/scenarios")) {
        SCOPED_TRACE(entry.path().filename().string());
        const testing_support::Bytes bytes = testing_support::readBytes(entry.path() / "gameData.gd");
        const sharkpack::SaveReading reading = sharkpack::readSaveFile(bytes);
        ASSERT_EQ(reading.kind, sharkpack::SaveReading::Kind::Record) << reading.problem;
        ASSERT_LT(reading.version, sharkpack::kSaveFormatVersion) << "the scenarios are of an older format";
        // Needs a game in progress in the record: the pointer is dereferenced without a check.
        const sharkpack::SavedBoardData& stored = *reading.record->inProgressBoardData;
        int rafts = 0, rings = 0;
        // Any item that is not Chum is counted as a ring.
        for (const auto& item : stored.boardItems) (item.getItemType() == BoardItemType::Chum ? rafts : rings)++;

        // The folder is emptied first, so the restart cannot pick up files left by the scenario
        // before.
        for (const auto& old : fs::directory_iterator(dataDir.str())) fs::remove_all(old.path());
        testing_support::writeBytes(dataDir / "gameData.gd", bytes);
        sharkpack::GameSceneScript& g = restart();
        EXPECT_EQ(g.score().round(), stored.currentRound);
        EXPECT_EQ(g.pack().sharkCount(), stored.sharkCount);
        EXPECT_EQ(static_cast<int>(g.board().enemySquares().size()), rafts);
        EXPECT_EQ(static_cast<int>(g.board().sharkIncreasers().size()), rings);
        EXPECT_EQ(sharkpack::SavedData::getInstance().saveObject().lessonsSeen,
                  sharkpack::lessonsSeenByEarlierPlayer(reading.record->bestScore));
        runFor(1);
        EXPECT_FALSE(g.score().roundOver()) << "the stored game plays on";
        ++scenarios;
    }
    // A folder without scenarios would skip the loop and pass unnoticed.
    EXPECT_GT(scenarios, 0);
}

}  // namespace
