/*
 * Drives games to their end, by a loss, by the win at 1000 or by a restart, and checks what the
 * save holds afterwards: one posted score, no stored board, and counts that are already in the
 * file. A second group of tests checks which moments of play write a board and what that board
 * contains. Setup leaves `g` on a running game whose first shot is awaited. The tests then force a
 * state with `resumeAt`, `raftAt` or a stored board, step the game, and read the outcome from the
 * SavedData singleton. Where a test restarts, it goes on with the scene that `restart()` returns
 * instead of `g`.
 */
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "game/Chum.h"
#include "persistence/SavedData.h"
#include "support/GameFixture.h"

namespace {

using sharkpack::GameBoard;
using sharkpack::GameSceneScript;
using sharkpack::SavedData;

class GameOverTest : public testing_support::GameTest {
protected:
    GameSceneScript* g = nullptr;
    void SetUp() override {
        GameTest::SetUp();
        g = &startGame();
        // Outlasts the half second in which pieces glide to their squares, so a test body begins
        // with a shark ready to aim.
        runFor(0.6f);
    }
    // `lastScores` is optional, so a save without a posted score counts as 0 here.
    size_t postedScores() { return SavedData::getInstance().getGameStats().lastScores.value_or(std::vector<int32_t>{}).size(); }
    // The qualified call is needed: this overload hides the base one, which takes the game as its
    // first argument.
    void raftAt(int row, int col, int life) { GameTest::raftAt(*g, row, col, life); }
};

TEST_F(GameOverTest, ALossPostsItsScoreOnceAndPlayAgainStartsAFreshGame) {
    g->score().resumeAt(12);
    // The cave is at row 4, column 4, so a raft at (5, 4) is one step away and the next advance
    // loses the game.
    raftAt(5, 4, 3);
    g->AdvanceRound();
    ASSERT_TRUE(g->score().roundOver());
    // The loss posts inside `AdvanceRound`, before a dialog is answered. The losing advance does
    // not count as a turn: 12 is posted, not 13.
    EXPECT_EQ(SavedData::getInstance().getGameStats().lastScores->front(), 12);
    const size_t posted = postedScores();
    ASSERT_TRUE(playAgain()) << "the final score dialog, then the next objective";
    EXPECT_EQ(postedScores(), posted) << "the button finds the score posted";
    EXPECT_EQ(game().score().round(), 1) << "a new game";
    EXPECT_FALSE(game().score().roundOver());
}

TEST_F(GameOverTest, RestartingFromTheMenuPostsTheScoreAndDropsTheBoard) {
    g->score().resumeAt(40);
    // Losing focus is what stores the board. In the first turn it would store nothing, which is
    // why the score is moved to 40 beforehand.
    host->setFocus(false);
    host->setFocus(true);
    ASSERT_TRUE(SavedData::getInstance().hasSavedGame());
    const int writes = SavedData::getInstance().writeCount();
    g->score().ClearBoardAndPostScoreForDefiniteRoundOver();
    EXPECT_TRUE(g->score().roundOver());
    EXPECT_EQ(SavedData::getInstance().getGameStats().lastScores->front(), 40);
    EXPECT_FALSE(SavedData::getInstance().hasSavedGame());
    EXPECT_EQ(SavedData::getInstance().writeCount(), writes + 1) << "one write for the post and the clearing";
    // The round is already over and its score posted, so this second request must leave the list
    // at one entry.
    g->score().PostScoreForDefiniteRoundOver();
    EXPECT_EQ(postedScores(), 1u);
}

TEST_F(GameOverTest, TheWinAtOneThousandPostsOnceAndRemovesTheBoard) {
    // With no pieces left, none can reach the cave and turn the step from 999 to 1000 into a loss.
    g->board().clear();
    g->score().resumeAt(999);
    host->setFocus(false);
    host->setFocus(true);
    g->AdvanceRound();
    EXPECT_EQ(g->score().round(), 1000);
    ASSERT_TRUE(pressDialogButton()) << "the win dialog";
    EXPECT_EQ(postedScores(), 1u);
    EXPECT_EQ(SavedData::getInstance().getGameStats().lastScores->front(), 1000);
    EXPECT_FALSE(SavedData::getInstance().hasSavedGame());
}

// The stored board already stands at 1000, so no turn reaches the win here: the resume itself has
// to bring the dialog up.
TEST_F(GameOverTest, AResumeAtOneThousandShowsTheWinAgain) {
    auto board = std::make_unique<sharkpack::SavedBoardData>();
    board->currentRound = 1000;
    board->sharkCount = 20;
    SavedData::getInstance().saveGameBoard(std::move(board));
    GameSceneScript& resumed = restart();
    EXPECT_EQ(resumed.score().round(), 1000);
    ASSERT_TRUE(pressDialogButton()) << "the win dialog again";
    EXPECT_EQ(postedScores(), 1u);
}

// Leaving at the last dialog of a game (a quit, a kill) writes nothing more, so the file must already hold
// what the game's last turn did.
TEST_F(GameOverTest, TheLastTurnsCountsAreInTheFileWhenTheLastDialogShows) {
    // Both rows end on the turn of the shot. In the first, the raft at (3, 5) steps diagonally to
    // the cave at (4, 4). In the second, the only raft is sunk and the advance takes 999 to 1000.
    const struct {
        const char* end;
        int score;
        bool raftBesideTheTarget;  // it steps onto the cave
    } table[] = {{"a loss", 12, true}, {"the win", 999, false}};
    for (const auto& c : table) {
        SCOPED_TRACE(c.end);
        auto board = std::make_unique<sharkpack::SavedBoardData>();
        board->currentRound = c.score;
        board->sharkCount = 3;  // the least a pack can be
        auto raft = [](int row, int col, int life) {
            sharkpack::SavedBoardItem item(sharkpack::BoardItemType::Chum, row, col);
            item.chumLife = life;
            return item;
        };
        board->boardItems.push_back(raft(3, 4, 1));  // below the cave: the shot sinks it
        if (c.raftBesideTheTarget) board->boardItems.push_back(raft(3, 5, 9));
        SavedData::getInstance().saveGameBoard(std::move(board));
        // Statistics carry over from one row to the next, so each row measures its own sinking
        // from this value.
        const int sunkBefore = SavedData::getInstance().getGameStats().chumDestroyCount;
        GameSceneScript& resumed = restart();
        runFor(0.6f);
        ASSERT_TRUE(resumed.aiming().aimingShark());
        // Rows count upward with y, so a negative y velocity sends the sharks from the cave down
        // into row 3.
        resumed.LaunchSharks({0, -10.6f});
        // Stops at the first frame that shows the dialog, before anything is pressed, so a write
        // made by leaving the dialog cannot help the check. The limit of 3600 frames ends a shot
        // that never finishes.
        for (int i = 0; i < 60 * 60 && !dialog().IsShowing(); ++i) frames(1);
        ASSERT_TRUE(dialog().IsShowing());
        const sharkpack::Stats& inMemory = SavedData::getInstance().getGameStats();
        EXPECT_EQ(inMemory.chumDestroyCount, sunkBefore + 1);
        auto counts = [](const sharkpack::Stats& s) {
            return std::array{s.chumDestroyCount, s.sharkCollectCount, s.sharkBiteCount, s.cumulativeScore};
        };
        // A second SavedData on the same directory loads what is on disk; asking the singleton
        // would only compare its memory with itself.
        EXPECT_EQ(counts(SavedData(dataDir.str()).getGameStats()), counts(inMemory)) << "the file, read afresh";
        ASSERT_TRUE(playAgain());
    }
}

TEST_F(GameOverTest, PausingWhileTheFinalDialogShowsDropsTheBoard) {
    g->score().resumeAt(8);
    host->setFocus(false);
    host->setFocus(true);
    // Makes sure there is a board to drop, or the last check could pass on a save that had none.
    ASSERT_TRUE(SavedData::getInstance().hasSavedGame());
    raftAt(5, 4, 3);
    g->AdvanceRound();
    runFor(1.2f);
    host->setFocus(false);
    EXPECT_FALSE(SavedData::getInstance().hasSavedGame());
}

// Adds nothing to its base; the separate type gives these tests their own suite name.
class SaveMomentsTest : public GameOverTest {};

TEST_F(SaveMomentsTest, AShotIsKeptAtLaunchAndPausesInItWriteNothingMore) {
    g->score().resumeAt(5);
    ASSERT_TRUE(g->aiming().aimingShark());
    SavedData& saved = SavedData::getInstance();
    const int writes = saved.writeCount();
    g->LaunchSharks({0, 10.6f});
    EXPECT_EQ(saved.writeCount(), writes + 1) << "the board before the shot, kept at once";
    EXPECT_EQ(saved.getSavedBoardData()->launchVelY, 10.6f);
    runFor(0.3f);
    // A pause and a loss of focus in mid-shot both find the board of the launch already kept, so
    // the count stays at one write.
    host->setPaused(true);
    host->setPaused(false);
    host->setFocus(false);
    EXPECT_EQ(saved.writeCount(), writes + 1);
}

TEST_F(SaveMomentsTest, APauseDuringTheRoundStartStoresPiecesOnTheirTargetSquares) {
    sharkpack::SavedData::getInstance().newScore(10);
    g->score().resumeAt(3);
    raftAt(1, 1, 5);  // steps up and right to (2, 2); part of the way there it still reads as (1, 1)
    g->AdvanceRound();  // rafts glide to their squares for half a second
    runFor(0.1f);
    ASSERT_TRUE(g->transitioningRound());
    host->setFocus(false);
    const auto* board = SavedData::getInstance().getSavedBoardData();
    ASSERT_NE(board, nullptr);
    std::vector<std::pair<int, int>> stored, landed;
    for (const auto& item : board->boardItems) stored.emplace_back(item.getBoardRow(), item.getBoardCol());
    // Exact equality is intended. A tenth of a second into the glide a raft would stand between
    // squares, so whole coordinates show that losing focus put it on its target.
    for (const auto& raft : g->board().enemySquares()) {
        const host::Vec3 p = raft->position();
        EXPECT_EQ(p.x, std::round(p.x)) << "on its square centre";
        EXPECT_EQ(p.y, std::round(p.y));
    }
    host->setFocus(true);
    runFor(0.5f);  // any move still under way has ended
    for (const auto* pieces : {&g->board().enemySquares(), &g->board().sharkIncreasers()})
        for (const auto& piece : *pieces) {
            const host::Vec3 p = piece->position();
            landed.emplace_back(GameBoard::EnemyPosToSqIndex(p.y), GameBoard::EnemyPosToSqIndex(p.x));
        }
    EXPECT_EQ(stored, landed) << "chum, then pickups, each on the square it moved to";
    EXPECT_EQ(landed.at(1), std::make_pair(2, 2)) << "the raft from (1, 1) has moved";
}

TEST_F(SaveMomentsTest, PausingInTheFirstTurnStoresNothingAndDropsAnOlderBoard) {
    // Gives the pause something to remove: in turn 1 it does not merely skip the save, it also
    // drops the board of an earlier game.
    auto older = std::make_unique<sharkpack::SavedBoardData>();
    older->currentRound = 9;
    SavedData::getInstance().saveGameBoard(std::move(older));
    ASSERT_EQ(g->score().round(), 1);
    host->setFocus(false);
    EXPECT_FALSE(SavedData::getInstance().hasSavedGame());
}

// The launch keeps the board with velocity (10.6, 0), but the restarted game does not replay that
// shot. It waits in round 6 for a new aim.
TEST_F(SaveMomentsTest, AShotWithAZeroComponentResumesBetweenTurns) {
    g->score().resumeAt(6);
    g->LaunchSharks({10.6f, 0});
    GameSceneScript& resumed = restart();
    runFor(0.6f);
    EXPECT_EQ(resumed.score().round(), 6);
    EXPECT_TRUE(resumed.aiming().aimingShark()) << "waiting for a shot, not replaying one";
    EXPECT_FALSE(resumed.shot().indicateContinuingLastGame());
}

}  // namespace
