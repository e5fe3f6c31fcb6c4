/*
 * Plays games under a checker that examines the state on request and returns a message for a
 * broken rule, or nothing if the rules hold. Games played by the built-in player must give no
 * message, a state broken on purpose must give the message for its rule, and the sequences found
 * by long runs must end with a normal clock and a matching save. The checker remembers what it saw
 * before, since a score or record may not fall, so a test looks once at a good state before it
 * breaks anything. `Autoplay` acts through `beforeFrame`, which has to come ahead of each stepped
 * frame. The loops have frame limits, so a stuck game fails its test instead of hanging it.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <sstream>

#include "app/Autoplay.h"
#include "game/GameInvariants.h"
#include "persistence/AtomicFile.h"
#include "persistence/SaveCodec.h"
#include "persistence/SavedData.h"
#include "support/GameFixture.h"

namespace {

using sharkpack::GameSceneScript;

class InvariantsTest : public testing_support::GameTest {
protected:
    // Made anew for each test. The table tests use a local checker per row instead, because one
    // that remembers an earlier row's game would report its scores as fallen.
    sharkpack::GameInvariants invariants;

    // The built-in player plays until a shot is awaited with at least `pieces` pieces on the board.
    GameSceneScript& aimingWith(size_t pieces) {
        std::ostringstream log;
        app::Autoplay player(log, {}, 1);
        startGame();
        // At the limit the loop simply ends and the game is returned as it stands, so callers that
        // depend on the aim assert it themselves.
        for (int i = 0; i < 60 * 600; ++i) {
            player.beforeFrame(*host);
            frames(1);
            // The lookup can give null while no game scene is up, hence the test of `g` before its
            // use.
            const GameSceneScript* g = GameSceneScript::find(*host->scene());
            if (g && g->aiming().aimingShark() && g->board().laid() &&
                g->board().enemySquares().size() + g->board().sharkIncreasers().size() >= pieces)
                break;
        }
        return game();
    }

    // Lists chum first, then pickups. The pointers are borrowed from the board, so they are good
    // only while the pieces exist.
    static std::vector<host::GameObject*> pieces(GameSceneScript& g) {
        std::vector<host::GameObject*> all;
        for (const auto* list : {&g.board().enemySquares(), &g.board().sharkIncreasers()})
            for (const auto& piece : *list) all.push_back(piece.get());
        return all;
    }
    // The centre of the board is the world origin and square (4, 4), with the row taken from y and
    // the column from x. A piece at x = 1, y = -2 is on row 2, column 5. Rounding absorbs small
    // offsets from the square's centre.
    static std::pair<int, int> squareOf(const host::GameObject& piece) {
        const host::Vec3 p = piece.position();
        return {static_cast<int>(std::lround(p.y)) + 4, static_cast<int>(std::lround(p.x)) + 4};
    }
    // Gives the first unmarked square, row by row, and passes over the cave at (4, 4), where no
    // piece may be put. A full board gives {-1, -1}, which must not be used as a square.
    static std::pair<int, int> freeSquare(const GameSceneScript& g) {
        for (int row = 0; row < sharkpack::kMapSize; ++row)
            for (int col = 0; col < sharkpack::kMapSize; ++col)
                if (!g.board().gameBoard()[row][col] && !(row == 4 && col == 4)) return {row, col};
        return {-1, -1};
    }
    // Replaces the file behind the singleton, whose memory changes only when the caller runs
    // `loadData`. A failed ASSERT here leaves this helper but not the test that called it.
    void writeSave(const sharkpack::SaveObject& save) {
        const auto bytes = sharkpack::encodeSave(save);
        ASSERT_TRUE(bytes);
        ASSERT_TRUE(sharkpack::replaceFileAtomically(sharkpack::SavedData::getInstance().getSaveFileName(), *bytes));
    }
};

TEST_F(InvariantsTest, GamesAsPlayedKeepEveryRule) {
    std::ostringstream log;
    app::Autoplay player(log, {3}, 1);
    startGame();
    for (int i = 0; i < 60 * 3000 && !player.finished(); ++i) {
        player.beforeFrame(*host);
        frames(1);
        // Looked at after each frame, so the failure names the first frame in which a rule broke
        // and not a later consequence.
        const auto bad = invariants.violation(*host);
        ASSERT_FALSE(bad) << *bad << " at frame " << i;
    }
    EXPECT_TRUE(player.finished()) << log.str();
    // Keeps the test from passing on games that ended after hardly any play.
    EXPECT_GE(player.watch().turns(), 10);
}

TEST_F(InvariantsTest, EachBrokenBoardRuleIsNamed) {
    // `breakIt` upsets one rule and `mention` is the part of the message that identifies it, so a
    // report about a different rule fails the row.
    const struct {
        const char* what;
        std::function<void(GameSceneScript&, host::Host&)> breakIt;
        const char* mention;
    } table[] = {
        {"an extra mark",
         [](GameSceneScript& g, host::Host&) {
             // Adds a mark without a piece, so the number of marked squares is one more than the
             // number of pieces.
             const auto [row, col] = freeSquare(g);
             g.board().mark({row, col});
         },
         "squares for"},
        {"a mark moved off its piece",
         [](GameSceneScript& g, host::Host&) {
             const auto [row, col] = squareOf(*pieces(g)[0]);
             const auto [freeRow, freeCol] = freeSquare(g);
             // One mark is removed and one added, so the totals still agree. Only the rule that
             // compares each piece with its own square can notice this.
             g.board().release({row, col});
             g.board().mark({freeRow, freeCol});
         },
         "marked free"},
        {"two pieces on one square",
         [](GameSceneScript& g, host::Host&) { pieces(g)[1]->setPosition(pieces(g)[0]->position()); },
         "two pieces stand on"},
        {"a destroyed raft still listed",
         [](GameSceneScript& g, host::Host&) { g.board().enemySquares().front()->destroy(); },
         "list holds a destroyed object"},
        {"a fast clock between turns", [](GameSceneScript&, host::Host& h) { h.time().timeScale = 2; },
         "time scale is 2"},
        {"a falling score",
         [](GameSceneScript& g, host::Host&) { g.score().resumeAt(g.score().round() - 1); },
         "the score fell"},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.what);
        sharkpack::GameInvariants watch;
        // Two pieces are needed because one row moves the second piece onto the first.
        GameSceneScript& g = aimingWith(2);
        ASSERT_TRUE(g.aiming().aimingShark());
        // Besides proving the board good, this first look gives the checker the score against
        // which the falling one is measured.
        ASSERT_FALSE(watch.violation(*host));
        c.breakIt(g, *host);
        const auto bad = watch.violation(*host);
        ASSERT_TRUE(bad);
        EXPECT_NE(bad->find(c.mention), std::string::npos) << *bad;
        // Takes the broken scene away before the next row plays.
        restart();
    }
}

TEST_F(InvariantsTest, ARecordThatShrinksIsNamed) {
    using sharkpack::AchieveId;
    sharkpack::SaveObject rich;
    rich.bestScore = 30;
    rich.gameStats.emplace();
    rich.gameStats->chumDestroyCount = 50;
    rich.gameStats->sharkBiteCount = 70;
    rich.achieves = std::vector<AchieveId>{AchieveId::HighScore1, AchieveId::Nuisance1};
    // Each row takes away from one record and leaves the rest. Statistics that are missing
    // altogether have to be reported as a fall too, not passed over as nothing to compare.
    const struct {
        const char* what;
        std::function<void(sharkpack::SaveObject&)> shrink;
        const char* mention;
    } table[] = {
        {"a lower best", [](sharkpack::SaveObject& s) { s.bestScore = 29; }, "the best score fell from 30 to 29"},
        {"fewer rafts sunk", [](sharkpack::SaveObject& s) { s.gameStats->chumDestroyCount = 49; }, "'rafts sunk' fell"},
        {"no statistics at all", [](sharkpack::SaveObject& s) { s.gameStats.reset(); }, "'rafts sunk' fell"},
        {"a lost achievement",
         [](sharkpack::SaveObject& s) { s.achieves = std::vector<AchieveId>{AchieveId::Nuisance1}; },
         "achievement was lost"},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.what);
        sharkpack::GameInvariants watch;
        startGame();
        writeSave(rich);
        sharkpack::SavedData::getInstance().loadData();
        // The checker must see the rich save first, as these values are what the poorer one is
        // compared with.
        ASSERT_FALSE(watch.violation(*host));
        // Encoding and decoding gives a separate copy to shrink, so `rich` stays whole for the
        // next row.
        sharkpack::SaveObject poorer = sharkpack::decodeSave(*sharkpack::encodeSave(rich)).value();
        c.shrink(poorer);
        writeSave(poorer);
        sharkpack::SavedData::getInstance().loadData();
        const auto bad = watch.violation(*host);
        ASSERT_TRUE(bad);
        EXPECT_NE(bad->find(c.mention), std::string::npos) << *bad;
    }
}

// Play and the save reader agree: a game stored that the reader would drop on the next start is named.
TEST_F(InvariantsTest, AStoredGameTheReaderWouldDropIsNamed) {
    GameSceneScript& g = aimingWith(2);
    ASSERT_FALSE(invariants.violation(*host));
    // Starts from the board the game itself would store and spoils one field, so the message can
    // only be about the pack. Three sharks is the least a pack can have.
    auto board = g.buildSaveBoardData();
    board->sharkCount = 0;
    sharkpack::SavedData::getInstance().saveGameBoard(std::move(board));
    const auto bad = invariants.violation(*host);
    ASSERT_TRUE(bad);
    EXPECT_NE(bad->find("the stored game is one the save reader drops: its pack of sharks 0"), std::string::npos)
        << *bad;
}

TEST_F(InvariantsTest, ABrokenRuleStopsTheProcessSayingWhich) {
    GameSceneScript& g = aimingWith(1);
    const auto [row, col] = freeSquare(g);
    g.board().mark({row, col});
    // `check` ends the process where `violation` returns a message. EXPECT_DEATH runs it in a
    // child process and matches the text against its error output, so the test run itself goes on.
    EXPECT_DEATH(invariants.check(*host), "invariant failed: the board marks");
}

// What the monkey and the kill soak found, each kept fixed here.
class SoakFindingsTest : public InvariantsTest {
protected:
    // Keeps a shot going: sharks that would leave are pulled back into the middle.
    void holdSharksFor(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            host->scene()->forEachObject([](host::GameObject& o) {
                // The board reaches 4.5 from its centre, so a shark more than 3 away is moved back
                // before it can leave. Only the position is set, and the shot goes on from the
                // middle.
                if (o.name() == "shark" && o.position().xy().length() > 3) o.setPosition({0, 0, 0});
            });
            frames(1);
        }
    }
    bool untilAiming(GameSceneScript& g) {
        for (int i = 0; i < 60 * 120 && !g.aiming().aimingShark(); ++i) {
            // A dialog would hold up the turn, so it is answered on the way to the next aim.
            if (dialog().IsShowing()) pressDialogButton();
            frames(1);
        }
        return static_cast<bool>(g.aiming().aimingShark());
    }
    void tapMenuButtonWith(int fingers) {
        const host::Vec2 at = app::screenCentreOf(*host->scene()->find("MenuButton"));
        // The fingers all go down before a frame is stepped, so the button receives their presses
        // within the same frame. Each finger has its own pointer id and is lifted under the same
        // one.
        for (int f = 0; f < fingers; ++f) host->input().pointerDown(f, at);
        frames(1);
        for (int f = 0; f < fingers; ++f) host->input().pointerUp(f, at);
        frames(2);
    }
};

TEST_F(SoakFindingsTest, TwoFingersOnTheMenuButtonStillResumeAtNormalSpeed) {
    GameSceneScript& g = aimingWith(1);
    tapMenuButtonWith(2);
    ASSERT_TRUE(g.session().inGamePaused());
    host->input().pressBack();
    frames(2);
    EXPECT_FALSE(g.session().inGamePaused());
    EXPECT_EQ(host->time().timeScale, 1) << "a second menu had kept the frozen clock to resume with";
}

TEST_F(SoakFindingsTest, TheSpeedUpEndsWithItsTurn) {
    GameSceneScript& g = aimingWith(1);
    g.LaunchSharks({0, 10.6f});
    holdSharksFor(12);  // past the first speed-up, at 9 s
    ASSERT_EQ(host->time().timeScale, 2);
    ASSERT_TRUE(untilAiming(g));
    // Longer than the 9 seconds to the first speed-up, so a timer left running from the last turn
    // would fire while the player waits.
    runFor(15);  // a player taking their time over the next shot
    EXPECT_EQ(host->time().timeScale, 1);
    EXPECT_TRUE(g.speedUp().lightnings().empty()) << "the icons of the last turn's speed-up are gone";
    EXPECT_FALSE(invariants.violation(*host));
}

// The menu opens while the scale is 2 and gives back on resume the scale it found. The turn that
// ends beneath it has to make that 1, yet leave the current 0 alone until the menu closes.
TEST_F(SoakFindingsTest, ATurnEndingAsTheMenuOpensResumesAtNormalSpeed) {
    GameSceneScript& g = aimingWith(1);
    g.LaunchSharks({0, 10.6f});
    holdSharksFor(12);
    ASSERT_EQ(host->time().timeScale, 2);
    // In one frame: the menu button's press (handled first) and the last shark leaving.
    g.GoToMenu();
    host->scene()->forEachObject([](host::GameObject& o) {
        if (o.name() == "shark") o.destroy();
    });
    // Called directly, in place of the last shark's departure, so that the turn surely ends after
    // the menu has opened and within the same frame.
    g.AdvanceRound();
    frames(2);
    EXPECT_EQ(host->time().timeScale, 0) << "the clock stays frozen under the menu";
    host->input().pressBack();
    frames(2);
    ASSERT_FALSE(g.session().inGamePaused());
    EXPECT_EQ(host->time().timeScale, 1);
}

TEST_F(SoakFindingsTest, TheBoardKeptBetweenTurnsHasEveryPieceOnItsSquare) {
    std::ostringstream log;
    app::Autoplay player(log, {2}, 1);
    startGame();
    int boardsCompared = 0;
    // Marks the step from not aiming to aiming, so each aim is compared once, on its first frame.
    bool wasAiming = false;
    for (int i = 0; i < 60 * 1200 && !player.finished(); ++i) {
        player.beforeFrame(*host);
        frames(1);
        GameSceneScript& g = game();
        const bool aiming = g.board().laid() && g.aiming().aimingShark();
        const sharkpack::SavedBoardData* kept = sharkpack::SavedData::getInstance().getSavedBoardData();
        // `kept` is null during a game's first turn, which stores no board, and there is nothing
        // to compare then.
        if (aiming && !wasAiming && kept) {
            // Kept at the moment the aim began, so the very board a kill now would resume.
            std::vector<std::pair<int, int>> live, saved;
            for (host::GameObject* piece : pieces(g)) live.push_back(squareOf(*piece));
            for (const auto& item : kept->boardItems) saved.emplace_back(item.getBoardRow(), item.getBoardCol());
            // Both lists are sorted because only the occupied squares matter here, not the order
            // in which they are listed.
            std::sort(live.begin(), live.end());
            std::sort(saved.begin(), saved.end());
            ASSERT_EQ(saved, live) << "turn " << g.score().round();
            ++boardsCompared;
        }
        wasAiming = aiming;
    }
    // Without this, a run in which no board was kept would pass with nothing compared.
    EXPECT_GE(boardsCompared, 10);
}

}  // namespace
