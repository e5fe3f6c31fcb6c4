/*
 * Plays a started game from one turn into the next and checks what the turn end does to the
 * pieces, the score and the save. The fixture begins a game and empties its board; a test then
 * marks squares or adds rafts, sets the score with resumeAt, and calls the whole advance or one
 * part of it. Squares are (row, column) from 0 to 8 around the cave at (4, 4), and world positions
 * take x from the column and y from the row. Pieces glide over several frames, so a test that
 * reads where one has landed lets about half a second pass first.
 */
#include <map>
#include <set>

#include "achievements/AchievementsManager.h"
#include "game/Chum.h"
#include "host/Camera.h"
#include "persistence/SavedData.h"
#include "support/GameFixture.h"

namespace {

using sharkpack::GameBoard;
using sharkpack::GameSceneScript;
using Square = std::pair<int, int>;  // (row, column)

class TurnAdvanceTest : public testing_support::GameTest {
protected:
    GameSceneScript* g = nullptr;

    // A started game with the first turn's raft cleared away, so each test lays out its own board.
    void SetUp() override {
        GameTest::SetUp();
        g = &startGame();
        clearBoard();
    }
    void clearBoard() {
        g->board().clear();
        frames(1);
    }
    host::GameObject& piece(Square at) {
        host::GameObject& o = host->scene()->create("piece");
        o.setPosition({GameBoard::SqIndexToEnemyPos(at.second), GameBoard::SqIndexToEnemyPos(at.first), 0});
        // Marked by hand, because step() checks that a move frees the old square; with the start
        // unmarked that check would pass whatever the move did.
        g->board().mark({at.first, at.second});
        return o;
    }
    host::GameObject& chum(Square at, int life) { return raftAt(*g, at.first, at.second, life); }
    static Square squareOf(host::Vec2 p) {
        return {GameBoard::EnemyPosToSqIndex(p.y), GameBoard::EnemyPosToSqIndex(p.x)};
    }
    // Steps a piece from `from` with `blocked` squares taken; returns where it went.
    Square step(Square from, const std::vector<Square>& blocked) {
        // Cleared on every call, or the squares marked for one draw would block the next.
        clearBoard();
        for (const Square& b : blocked) g->board().mark({b.first, b.second});
        host::GameObject& p = piece(from);
        const Square to = squareOf(g->board().AdvancePieceTowardCenter(p));
        EXPECT_TRUE(g->board().gameBoard()[to.first][to.second]) << "the piece holds the square it went to";
        if (to != from) {
            EXPECT_FALSE(g->board().gameBoard()[from.first][from.second]) << "and has left its old one";
        }
        return to;
    }
    // Repeats one step and counts where it ends, so the size of the map is the number of different
    // outcomes seen. A fair coin would show only one side in 100 draws about once in 2^99 runs.
    std::map<Square, int> stepOutcomes(Square from, const std::vector<Square>& blocked, int draws) {
        std::map<Square, int> seen;
        for (int i = 0; i < draws; ++i) ++seen[step(from, blocked)];
        return seen;
    }
};

TEST_F(TurnAdvanceTest, TheFirstTurnBringsOneRaftOnAnUpperOuterSquare) {
    std::set<Square> allowed;
    for (int col = 0; col <= 8; ++col) allowed.insert({8, col});
    for (int row = 5; row <= 7; ++row) allowed.insert({row, 0}), allowed.insert({row, 8});
    // Nine squares in the top row and two in each of rows 5 to 7: 9 + 3 × 2 = 15.
    ASSERT_EQ(allowed.size(), 15u);
    std::set<Square> seen;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        // The whole host is rebuilt for each seed, so g points at a game that is gone and the loop
        // keeps its own reference.
        host.reset();
        testing_support::resetSession();
        host = std::make_unique<host::Host>(platform, audio, host::ScreenInfo{540, 960, 160}, seed);
        scenes::registerScenes(*host);
        GameSceneScript& game = startGame();
        ASSERT_EQ(game.score().round(), 1);
        ASSERT_EQ(game.board().enemySquares().size(), 1u);
        EXPECT_TRUE(game.board().sharkIncreasers().empty()) << "no pickup in the first turn";
        runFor(0.6f);
        const host::GameObject& raft = *game.board().enemySquares().front();
        EXPECT_EQ(raft.get<sharkpack::Chum>()->chumLife, 1);
        const Square at = squareOf(raft.position().xy());
        EXPECT_TRUE(allowed.count(at)) << at.first << "," << at.second;
        seen.insert(at);
    }
    // With equal chances, sixty draws would be expected to miss less than one of the fifteen
    // squares, so asking for nine leaves room for luck but not for a fixed square.
    EXPECT_GT(seen.size(), 8u) << "the square is drawn at random";
}

// The steps themselves are tested in tests/rules; here, that a piece goes where its step takes it.
TEST_F(TurnAdvanceTest, APieceMovesToTheSquareItStepsToOrStaysOnItsOwn) {
    EXPECT_EQ(step({8, 0}, {}), (Square{7, 1}));
    EXPECT_EQ(step({8, 0}, {{7, 1}, {8, 1}, {7, 0}}), (Square{8, 0})) << "blocked: it keeps its square";
    EXPECT_EQ(step({5, 4}, {}), (Square{4, 4})) << "onto the cave when it is free";
}

TEST_F(TurnAdvanceTest, TheStepsFollowTheScore) {
    // The diagonal (5, 7) is taken. From (6, 8) the column is 4 away from the cave and the row
    // only 2, and at 250 the one outcome is to close the longer distance, column 8 to 7. At 249
    // the same start gives two outcomes.
    g->score().resumeAt(250);
    const auto sideways = stepOutcomes({6, 8}, {{5, 7}}, 100);
    EXPECT_EQ(sideways.size(), 1u);
    EXPECT_EQ(sideways.begin()->first, (Square{6, 7}));
    g->score().resumeAt(249);
    EXPECT_EQ(stepOutcomes({6, 8}, {{5, 7}}, 100).size(), 2u) << "below 250 the coin decides";
}

TEST_F(TurnAdvanceTest, PiecesMoveInListOrderSoALaterMoverCanBlockAnEarlierOne) {
    // Made first, so it comes first in the list: it wants (6, 4) while inner still stands there,
    // and inner leaves for (5, 4) too late to help.
    host::GameObject& outer = chum({7, 4}, 3);
    host::GameObject& inner = chum({6, 4}, 3);
    g->score().resumeAt(3);
    g->rafts().AdvanceEnemies();
    runFor(0.6f);
    EXPECT_EQ(squareOf(outer.position().xy()), (Square{7, 4})) << "blocked by inner, which only moved afterwards";
    EXPECT_EQ(squareOf(inner.position().xy()), (Square{5, 4}));
}

TEST_F(TurnAdvanceTest, AnEmptyBoardIsACleanSweep) {
    g->score().resumeAt(19);
    g->AdvanceRound();
    EXPECT_TRUE(sharkpack::AchievementsManager::getInstance().Achieved(sharkpack::AchieveId::Tidy1))
        << "the sweep is judged at the turn end, score 20";
    EXPECT_FALSE(g->tally().cleanSweepLastTurn()) << "and the flag is used up";
}

TEST_F(TurnAdvanceTest, CoveringTheCaveEndsTheGameWithTheScoreOfTheTurnPlayed) {
    for (const bool boardStored : {false, true}) {
        g = &startGame();  // a game of its own each time
        clearBoard();
        g->score().resumeAt(17);
        sharkpack::SavedData& saved = sharkpack::SavedData::getInstance();
        saved.newScore(50);  // an old best, so that the final score writes nothing of its own
        if (boardStored) saved.saveGameBoard(g->buildSaveBoardData());
        // One step from the cave: the advance moves it onto (4, 4) and ends the game with the
        // score still 17.
        chum({5, 4}, 5);
        // Counted after the set-up, whose own saves must stay out of the two expected below.
        const int writes = saved.writeCount();
        const auto scoresBefore = saved.getGameStats().lastScores.value_or(std::vector<int32_t>{}).size();
        g->AdvanceRound();
        EXPECT_TRUE(g->score().roundOver());
        EXPECT_EQ(g->score().round(), 17);
        EXPECT_FALSE(g->tally().cleanSweepLastTurn());
        ASSERT_TRUE(saved.getGameStats().lastScores);
        // On the second pass the 17 of the first may already be in front, so it is the list's size
        // that shows this game was posted.
        EXPECT_EQ(saved.getGameStats().lastScores->front(), 17);
        EXPECT_EQ(saved.getGameStats().lastScores->size(), scoresBefore + 1) << "posted once";
        EXPECT_FALSE(saved.hasSavedGame());
        EXPECT_EQ(saved.writeCount(), writes + 2) << "the post or the clearing, then the turn's counts, "
                                                  << (boardStored ? "with" : "without") << " a stored board";
    }
}

TEST_F(TurnAdvanceTest, TheTurnAdvanceLeavesNothingOfTheShotBehind) {
    runFor(0.6f);
    ASSERT_TRUE(g->aiming().aimingShark());
    g->LaunchSharks({6, 8.48f});
    // At most 3600 frames, so a shot that does not end fails the assertion below instead of
    // hanging the run.
    for (int i = 0; i < 60 * 60 && g->score().round() == 1; ++i) frames(1);
    ASSERT_EQ(g->score().round(), 2) << "the shot ended and the turn advanced";
    EXPECT_EQ(g->launcher().currentLaunchVel().x, 0);
    EXPECT_EQ(g->launcher().currentLaunchVel().y, 0);
    EXPECT_EQ(g->launcher().unscaledLaunchStartTime(), 0);
    EXPECT_EQ(g->speedUp().launchStartTime(), 0);
    EXPECT_FALSE(g->shot().preLaunchBoardData());
    EXPECT_FALSE(g->shot().preLaunchAlreadySaved());
    EXPECT_EQ(host->time().timeScale, 1);
}

TEST_F(TurnAdvanceTest, AFullOuterRingTakesNoNewPieces) {
    // The corners are marked twice, which leaves 4 × 9 − 4 = 32 squares taken. Squares are marked
    // without making pieces, so a new entry in either list could only come from a spawn.
    for (int i = 0; i <= 8; ++i)
        for (const Square& s : {Square{0, i}, Square{8, i}, Square{i, 0}, Square{i, 8}})
            g->board().mark({s.first, s.second});
    g->score().resumeAt(40);
    EXPECT_FALSE(g->board().GetRandomEnemySpawnPosition());
    const size_t before = g->board().enemySquares().size();
    g->rafts().AdvanceEnemies();
    g->pack().AdvanceSharkIncreasers();
    EXPECT_EQ(g->board().enemySquares().size(), before);
    EXPECT_TRUE(g->board().sharkIncreasers().empty());
}

TEST_F(TurnAdvanceTest, NewRaftsGlideInFromOffTheBoardAndFadeIn) {
    g->score().resumeAt(9);  // the tenth turn brings three
    g->AdvanceRound();
    ASSERT_EQ(g->board().enemySquares().size(), 3u);
    for (const auto& raft : g->board().enemySquares()) {
        // The larger of |x| and |y| tells the ring a raft is on: 4 is the outermost, and beyond
        // 4.5 it is past the edge of those squares.
        const host::Vec3 p = raft->position();
        EXPECT_GT(std::max(std::abs(p.x), std::abs(p.y)), 4.5f) << "starts at its entry point";
        EXPECT_EQ(raft->get<host::SpriteRenderer>()->color().a, 0);
        EXPECT_EQ(raft->get<sharkpack::Chum>()->chumLife, 10);
    }
    runFor(0.55f);
    for (const auto& raft : g->board().enemySquares()) {
        const host::Vec3 p = raft->position();
        EXPECT_FLOAT_EQ(std::max(std::abs(p.x), std::abs(p.y)), 4) << "on an outer square";
        EXPECT_FLOAT_EQ(raft->get<host::SpriteRenderer>()->color().a, 1);
    }
}

// Thirty turns without a shot: whatever comes within two squares of the cave is sunk, as a shot would,
// until score 30, when the rafts are left to drift into the cave.
TEST_F(TurnAdvanceTest, ThirtyTurnsOfDriftEndWhenARaftReachesTheCave) {
    std::map<int, host::Color> seaAt;
    while (g->score().round() < 60) {
        g->AdvanceRound();
        if (g->score().roundOver()) break;  // the next round start would begin a new game
        runFor(0.6f);
        seaAt[g->score().round()] = host->mainCamera()->backgroundColor;
        // A copy of the list, since sinking a raft can change the board's own list while the loop
        // runs.
        for (const auto& raft : std::vector<host::Ref<host::GameObject>>(g->board().enemySquares())) {
            auto& c = *raft->get<sharkpack::Chum>();
            EXPECT_LE(c.chumLife, g->score().round()) << "a raft's life is the turn it came in";
            if (g->score().round() < 30 && GameBoard::SquareRim(*raft) <= 2) c.DamageChumBy(c.chumLife);
        }
        frames(1);
    }
    EXPECT_TRUE(g->score().roundOver());
    EXPECT_GE(g->score().round(), 30);
    // The last sinking is at score 29 and leaves rafts at ring 3 or farther. One of those can be
    // at ring 2 at score 30 and ring 1 at 31; the next advance covers the cave and the game ends
    // at 31. Blocked or sideways steps use up the remaining turns.
    EXPECT_LT(g->score().round(), 36) << "undefended, a raft needs only a few turns to reach the cave";
    // Reading a score that was not reached would insert a default colour. The highest one read is
    // 31, which even the quickest raft lets the loop record.
    for (const int band : {10, 20, 30}) {
        EXPECT_NE(seaAt[band - 1], seaAt[band]) << "the sea changes at " << band;
        EXPECT_EQ(seaAt[band], seaAt[band + 1]) << "and stays for the band";
    }
}

}  // namespace
