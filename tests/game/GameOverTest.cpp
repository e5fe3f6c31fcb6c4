#include <cmath>
#include <utility>
#include <vector>

#include "game/Chum.h"
#include "persistence/SavedData.h"
#include "support/GameFixture.h"

namespace {

using sharkpack::GameSceneScript;
using sharkpack::SavedData;

class GameOverTest : public testing_support::GameTest {
protected:
    GameSceneScript* g = nullptr;
    void SetUp() override {
        GameTest::SetUp();
        g = &startGame();
        runFor(0.6f);
    }
    size_t postedScores() { return SavedData::getInstance().getGameStats().lastScores.value_or(std::vector<int32_t>{}).size(); }
    void raftAt(int row, int col, int life) {
        host::GameObject& o = host->scene()->instantiate(g->assets.chumTemplate);
        o.setPosition({GameSceneScript::SqIndexToEnemyPos(col), GameSceneScript::SqIndexToEnemyPos(row), 0});
        o.get<sharkpack::Chum>()->chumLife = life;
        g->gameBoard[row][col] = true;
        g->enemySquares->emplace_back(o);
    }
};

TEST_F(GameOverTest, ALossPostsItsScoreOnceAndPlayAgainStartsAFreshGame) {
    g->round = 12;
    raftAt(5, 4, 3);
    g->AdvanceRound();
    ASSERT_TRUE(g->roundOver);
    EXPECT_EQ(SavedData::getInstance().getGameStats().lastScores->front(), 12);
    const size_t posted = postedScores();
    ASSERT_TRUE(playAgain()) << "the final score dialog, then the next objective";
    EXPECT_EQ(postedScores(), posted) << "the button finds the score posted";
    EXPECT_EQ(game().round, 1) << "a new game";
    EXPECT_FALSE(game().roundOver);
}

TEST_F(GameOverTest, RestartingFromTheMenuPostsTheScoreAndDropsTheBoard) {
    g->round = 40;
    host->setFocus(false);
    host->setFocus(true);
    ASSERT_TRUE(SavedData::getInstance().hasSavedGame());
    const int writes = SavedData::getInstance().writeCount();
    g->ClearBoardAndPostScoreForDefiniteRoundOver();
    EXPECT_TRUE(g->roundOver);
    EXPECT_EQ(SavedData::getInstance().getGameStats().lastScores->front(), 40);
    EXPECT_FALSE(SavedData::getInstance().hasSavedGame());
    EXPECT_EQ(SavedData::getInstance().writeCount(), writes + 1) << "one write for the post and the clearing";
    g->PostScoreForDefiniteRoundOver();
    EXPECT_EQ(postedScores(), 1u);
}

TEST_F(GameOverTest, TheWinAtOneThousandPostsOnceAndRemovesTheBoard) {
    for (auto& raft : *g->enemySquares) raft->destroy();
    g->enemySquares->clear();
    for (auto& row : g->gameBoard) row.fill(false);
    g->round = 999;
    host->setFocus(false);
    host->setFocus(true);
    g->AdvanceRound();
    EXPECT_EQ(g->round, 1000);
    ASSERT_TRUE(pressDialogButton()) << "the win dialog";
    EXPECT_EQ(postedScores(), 1u);
    EXPECT_EQ(SavedData::getInstance().getGameStats().lastScores->front(), 1000);
    EXPECT_FALSE(SavedData::getInstance().hasSavedGame());
}

TEST_F(GameOverTest, AResumeAtOneThousandShowsTheWinAgain) {
    auto board = std::make_unique<sharkpack::SavedBoardData>();
    board->currentRound = 1000;
    board->sharkCount = 20;
    SavedData::getInstance().saveGameBoard(std::move(board));
    GameSceneScript& resumed = restart();
    EXPECT_EQ(resumed.round, 1000);
    ASSERT_TRUE(pressDialogButton()) << "the win dialog again";
    EXPECT_EQ(postedScores(), 1u);
}

TEST_F(GameOverTest, PausingWhileTheFinalDialogShowsDropsTheBoard) {
    g->round = 8;
    host->setFocus(false);
    host->setFocus(true);
    ASSERT_TRUE(SavedData::getInstance().hasSavedGame());
    raftAt(5, 4, 3);
    g->AdvanceRound();
    runFor(1.2f);
    host->setFocus(false);
    EXPECT_FALSE(SavedData::getInstance().hasSavedGame());
}

class SaveMomentsTest : public GameOverTest {};

TEST_F(SaveMomentsTest, AShotIsKeptAtLaunchAndPausesInItWriteNothingMore) {
    g->round = 5;
    ASSERT_TRUE(g->aimingShark);
    SavedData& saved = SavedData::getInstance();
    const int writes = saved.writeCount();
    g->LaunchSharks({0, 10.6f});
    EXPECT_EQ(saved.writeCount(), writes + 1) << "the board before the shot, kept at once";
    EXPECT_EQ(saved.getSavedBoardData()->launchVelY, 10.6f);
    runFor(0.3f);
    host->setPaused(true);
    host->setPaused(false);
    host->setFocus(false);
    EXPECT_EQ(saved.writeCount(), writes + 1);
}

TEST_F(SaveMomentsTest, APauseDuringTheRoundStartStoresPiecesOnTheirTargetSquares) {
    sharkpack::SavedData::getInstance().newScore(10);
    g->round = 3;
    raftAt(1, 1, 5);  // steps up and right to (2, 2); part of the way there it still reads as (1, 1)
    g->AdvanceRound();  // rafts glide to their squares for half a second
    runFor(0.1f);
    ASSERT_TRUE(g->transitioningRound);
    host->setFocus(false);
    const auto* board = SavedData::getInstance().getSavedBoardData();
    ASSERT_NE(board, nullptr);
    std::vector<std::pair<int, int>> stored, landed;
    for (const auto& item : board->boardItems) stored.emplace_back(item.getBoardRow(), item.getBoardCol());
    for (const auto& raft : *g->enemySquares) {
        const host::Vec3 p = raft->position();
        EXPECT_EQ(p.x, std::round(p.x)) << "on its square centre";
        EXPECT_EQ(p.y, std::round(p.y));
    }
    host->setFocus(true);
    runFor(0.5f);  // any move still under way has ended
    for (const auto* pieces : {&*g->enemySquares, &*g->sharkIncreasers})
        for (const auto& piece : *pieces) {
            const host::Vec3 p = piece->position();
            landed.emplace_back(GameSceneScript::EnemyPosToSqIndex(p.y), GameSceneScript::EnemyPosToSqIndex(p.x));
        }
    EXPECT_EQ(stored, landed) << "chum, then pickups, each on the square it moved to";
    EXPECT_EQ(landed.at(1), std::make_pair(2, 2)) << "the raft from (1, 1) has moved";
}

TEST_F(SaveMomentsTest, PausingInTheFirstTurnStoresNothingAndDropsAnOlderBoard) {
    auto older = std::make_unique<sharkpack::SavedBoardData>();
    older->currentRound = 9;
    SavedData::getInstance().saveGameBoard(std::move(older));
    ASSERT_EQ(g->round, 1);
    host->setFocus(false);
    EXPECT_FALSE(SavedData::getInstance().hasSavedGame());
}

TEST_F(SaveMomentsTest, AShotWithAZeroComponentResumesBetweenTurns) {
    g->round = 6;
    g->LaunchSharks({10.6f, 0});
    GameSceneScript& resumed = restart();
    runFor(0.6f);
    EXPECT_EQ(resumed.round, 6);
    EXPECT_TRUE(resumed.aimingShark) << "waiting for a shot, not replaying one";
    EXPECT_FALSE(resumed.indicateContinuingLastGame);
}

}  // namespace
