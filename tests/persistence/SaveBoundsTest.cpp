/*
 * Checks the two judges of a loaded save: unplayableBoardReason, which accepts a board or says why
 * play could not have left it, and boundSave, which applies that verdict to a whole record and
 * also mends its lifetime values. The tables start each row from a fresh valid board or record and
 * spoil it in one way, so a complaint can be traced to that change. A bad board costs the whole
 * game in progress, while a bad lifetime value is clamped or dropped by itself. Either way the
 * change is noted in words, and the tests match those words.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>

#include "persistence/SaveBounds.h"
#include "support/SaveFiles.h"

namespace sharkpack {
namespace {

// Person 7, pose 0 and top layer 1 are all within the accepted ranges, so a raft made here can be
// refused only for its place, its life or its position in the list.
SavedBoardItem raft(int32_t row, int32_t col, int32_t life) {
    SavedBoardItem item(BoardItemType::Chum, row, col);
    item.chumLife = life;
    item.chumPerson = 7;
    item.chumRotation = 0;
    item.chumTopLayer = 1;
    return item;
}

// A board play could have left at round 12: three rafts, then two pickups, a pack grown by two.
SavedBoardData playedBoard() {
    // The order matters to the table below: boardItems[0] must be a raft, here on row 8, column 0
    // with life 12, the most this board accepts, and the last item must be a pickup. Reordering
    // the list would make several rows test something else.
    return SavedBoardData{
        .currentRound = 12,
        .sharkCount = 5,
        .achievingBestScore = true,
        .hasSeenApproachInstruct = true,
        .boardItems = {raft(8, 0, 12), raft(5, 3, 1), raft(3, 3, 7), {BoardItemType::SharkIncreaser, 0, 8},
                       {BoardItemType::SharkIncreaser, 4, 3}},
    };
}

struct BoardCase {
    const char* name;
    std::function<void(SavedBoardData&)> change;
    const char* reason;  // a part of the reason given, or nullptr for a board play can produce
};

// Speed is what counts: (6.36, -8.48) and (0, 10.6) both have length 10.6 and pass, while (6, 8)
// has length 10 and is refused. Length alone is not enough, though: (1e-40, 10.6) is also as long
// as a full shot but must be refused for its denormal part.
std::function<void(SavedBoardData&)> velocity(float x, float y) {
    return [=](SavedBoardData& b) {
        b.launchVelX = x;
        b.launchVelY = y;
    };
}
// Edits the first raft in place, so its square and the fields left alone stay valid and only the
// edited ones can be at fault.
std::function<void(SavedBoardData&)> firstRaft(std::function<void(SavedBoardItem&)> change) {
    return [=](SavedBoardData& b) { change(b.boardItems[0]); };
}
// Replaces the first item whole, so its life, person and pose are whatever the constructor gives.
// The rows using this expect the reason to speak of the place or the type all the same.
std::function<void(SavedBoardData&)> firstItemAt(BoardItemType type, int32_t row, int32_t col) {
    return [=](SavedBoardData& b) { b.boardItems[0] = SavedBoardItem(type, row, col); };
}

TEST(SaveBoundsTest, OnlyBoardsThatPlayCanProduceAreKept) {
    // Limits are tried on both sides: round 1000 passes and 1001 fails, a pack of 1002 passes and
    // 1003 fails. The big pack passes on a board at round 12, so the pack's limit does not depend
    // on the round. The doubled raft is inserted at the front because at the end it would also
    // follow a pickup, and that reason could be given instead.
    const BoardCase table[] = {
        {"as played", [](SavedBoardData&) {}, nullptr},
        {"the second round, with the pack a game starts with",
         [](SavedBoardData& b) {
             // The whole board is replaced, so the flags set by playedBoard go back to their
             // defaults. The raft lives are small, 2 and 1, to suit round 2.
             b = SavedBoardData{.currentRound = 2, .sharkCount = 3};
             b.boardItems = {raft(8, 4, 2), raft(7, 0, 1), {BoardItemType::SharkIncreaser, 0, 0}};
         },
         nullptr},
        {"the winning round", [](SavedBoardData& b) { b.currentRound = 1000; }, nullptr},
        {"the biggest pack a thousand turns can grow", [](SavedBoardData& b) { b.sharkCount = 1002; }, nullptr},
        {"a shot in flight", velocity(6.36f, -8.48f), nullptr},
        {"a shot straight up", velocity(0, 10.6f), nullptr},
        {"a raft not drawn yet",
         firstRaft([](SavedBoardItem& r) { r.chumPerson = r.chumRotation = r.chumTopLayer = -1; }), nullptr},
        {"the last person of the longest theme", firstRaft([](SavedBoardItem& r) { r.chumPerson = 19; }), nullptr},
        {"no rafts, no pickups", [](SavedBoardData& b) { b.boardItems.clear(); }, nullptr},

        {"round 1", [](SavedBoardData& b) { b.currentRound = 1; }, "its round 1 is outside 2 to 1000"},
        {"round 1001", [](SavedBoardData& b) { b.currentRound = 1001; }, "its round 1001"},
        {"round INT_MIN", [](SavedBoardData& b) { b.currentRound = INT_MIN; }, "its round -2147483648"},
        {"round INT_MAX", [](SavedBoardData& b) { b.currentRound = INT_MAX; }, "its round 2147483647"},
        {"a pack of 2", [](SavedBoardData& b) { b.sharkCount = 2; }, "its pack of sharks 2 is outside 3 to 1002"},
        {"a pack of 0", [](SavedBoardData& b) { b.sharkCount = 0; }, "its pack of sharks 0"},
        {"a pack of -5", [](SavedBoardData& b) { b.sharkCount = -5; }, "its pack of sharks -5"},
        {"one shark past a thousand turns", [](SavedBoardData& b) { b.sharkCount = 1003; }, "its pack of sharks 1003"},
        {"a pack of a million", [](SavedBoardData& b) { b.sharkCount = 1000000; }, "its pack of sharks 1000000"},
        {"a pack of INT_MAX", [](SavedBoardData& b) { b.sharkCount = INT_MAX; }, "its pack of sharks 2147483647"},
        {"the reserved flag", [](SavedBoardData& b) { b.hasSeenCaveInstruct = true; }, "reserved"},
        {"a velocity of 3e38", velocity(3e38f, 3e38f), "launch velocity (3e+38, 3e+38)"},
        {"a velocity of -3e38", velocity(-3e38f, 0), "launch velocity"},
        {"a denormal velocity", velocity(1e-40f, 1e-40f), "launch velocity"},
        {"a denormal beside a full speed", velocity(1e-40f, 10.6f), "launch velocity"},
        {"a slow shot", velocity(6, 8), "launch velocity (6, 8)"},
        {"person -2", firstRaft([](SavedBoardItem& r) { r.chumPerson = -2; }),
         "a raft's person -2 is outside -1 to 19"},
        {"person -1000", firstRaft([](SavedBoardItem& r) { r.chumPerson = -1000; }), "a raft's person -1000"},
        {"person INT_MIN", firstRaft([](SavedBoardItem& r) { r.chumPerson = INT_MIN; }), "a raft's person"},
        {"person 20", firstRaft([](SavedBoardItem& r) { r.chumPerson = 20; }), "a raft's person 20"},
        {"pose 2", firstRaft([](SavedBoardItem& r) { r.chumRotation = 2; }), "a raft's pose 2"},
        {"pose -2", firstRaft([](SavedBoardItem& r) { r.chumRotation = -2; }), "a raft's pose -2"},
        {"top layer 2", firstRaft([](SavedBoardItem& r) { r.chumTopLayer = 2; }), "a raft's top layer 2"},
        {"a sunk raft", firstRaft([](SavedBoardItem& r) { r.chumLife = 0; }), "a raft's life 0 is outside 1 to 12"},
        {"a raft stronger than the score", firstRaft([](SavedBoardItem& r) { r.chumLife = 13; }), "a raft's life 13"},
        {"row 9", firstItemAt(BoardItemType::Chum, 9, 0), "row 9, column 0 is off the board"},
        {"column -1", firstItemAt(BoardItemType::Chum, 0, -1), "column -1 is off the board"},
        {"row INT_MIN", firstItemAt(BoardItemType::Chum, INT_MIN, 0), "off the board"},
        {"a raft on the cave", firstRaft([](SavedBoardItem& r) { r = raft(4, 4, 3); }), "on the cave"},
        {"two rafts on one square", [](SavedBoardData& b) { b.boardItems.insert(b.boardItems.begin(), raft(8, 0, 2)); },
         "two items stand on row 8, column 0"},
        {"a pickup on a raft", [](SavedBoardData& b) { b.boardItems.back() = {BoardItemType::SharkIncreaser, 3, 3}; },
         "two items stand on row 3, column 3"},
        {"a raft after a pickup", [](SavedBoardData& b) { b.boardItems.push_back(raft(1, 1, 2)); },
         "a raft is listed after a pickup"},
        {"item type 2", firstItemAt(static_cast<BoardItemType>(2), 1, 1), "the unknown type 2"},
        {"item type -1", firstItemAt(static_cast<BoardItemType>(-1), 1, 1), "the unknown type -1"},
        {"a pickup with a life", [](SavedBoardData& b) { b.boardItems.back().chumLife = 3; }, "a pickup carries"},
    };
    for (const BoardCase& c : table) {
        SavedBoardData board = playedBoard();
        c.change(board);
        const auto reason = unplayableBoardReason(board);
        if (!c.reason) {
            // The message is built only if the check fails, and then reason holds a value, so
            // dereferencing it here is sound.
            EXPECT_FALSE(reason) << c.name << ": " << *reason;
        } else {
            // With no reason given, value_or turns the result into an empty string, in which the
            // expected words are not found: the row fails with "none" instead of reading an empty
            // optional.
            EXPECT_NE(reason.value_or("").find(c.reason), std::string::npos)
                << c.name << ": " << reason.value_or("none");
        }
    }
}

// Each call builds a new record that owns its own board. Tests call it once for the input, which
// boundSave takes over, and again for the record to compare with.
SaveObject playedRecord() {
    SaveObject save = testing_support::playedLifetime();
    save.inProgressBoardData = std::make_unique<SavedBoardData>(playedBoard());
    return save;
}

TEST(SaveBoundsTest, ARecordAsPlayedIsKeptWhole) {
    BoundedSave bounded = boundSave(playedRecord());
    EXPECT_TRUE(bounded.changes.empty()) << bounded.changes.front();
    // The two records hold separate boards, so this passes only if equality compares what the
    // boards contain and not the pointers.
    EXPECT_TRUE(bounded.save == playedRecord());
}

TEST(SaveBoundsTest, AnUnplayableGameIsDroppedAndEverythingElseKept) {
    SaveObject spoiled = playedRecord();
    // One below the lowest person allowed, -1, which marks a raft not drawn yet. The value is not
    // clamped to -1: one bad field drops the whole board.
    spoiled.inProgressBoardData->boardItems[0].chumPerson = -2;
    BoundedSave bounded = boundSave(std::move(spoiled));
    ASSERT_EQ(bounded.changes.size(), 1u);
    EXPECT_EQ(bounded.changes[0], "the game in progress is dropped: a raft's person -2 is outside -1 to 19");
    SaveObject expected = playedRecord();
    expected.inProgressBoardData.reset();
    EXPECT_TRUE(bounded.save == expected);
}

// Both changes are applied to fresh records: boundSave must turn the one changed by spoil into the
// one changed by asKept. An empty asKept means the bad entry is removed and the record is again as
// it was played.
struct LifetimeCase {
    const char* name;
    std::function<void(SaveObject&)> spoil;
    std::function<void(SaveObject&)> asKept;  // what the bounds make of it
    const char* change;                       // a part of the change noted
};

// Lifetime values are kept one by one: each is brought into what play produces, and the rest stands.
TEST(SaveBoundsTest, LifetimeValuesOutsideWhatPlayProducesAreBroughtIntoRange) {
    // Lifts a change to Stats into a change to the whole record. It dereferences gameStats, so the
    // played record must have one; the rows also need its achievements and at least two recent
    // scores.
    const auto stats = [](std::function<void(Stats&)> change) {
        return [=](SaveObject& s) { change(*s.gameStats); };
    };
    // Numbers go to the nearest end of their range: a recent score of -7 becomes 0 and one of 5000
    // becomes 1000. Achievements and lesson bits have no nearest value and are dropped. Two rows
    // lean on the played record: it must already hold HighScore1, or adding it would be no
    // duplicate, and none of the bits in 0xF0 (240), or dropping them would not restore it.
    const LifetimeCase table[] = {
        {"a negative best", [](SaveObject& s) { s.bestScore = -1; }, [](SaveObject& s) { s.bestScore = 0; },
         "the best score -1 is outside 0 to 1000; it is now 0"},
        {"a best past the win", [](SaveObject& s) { s.bestScore = 1001; }, [](SaveObject& s) { s.bestScore = 1000; },
         "the best score 1001"},
        {"a best of INT_MIN", [](SaveObject& s) { s.bestScore = INT_MIN; }, [](SaveObject& s) { s.bestScore = 0; },
         "the best score -2147483648"},
        {"negative rafts sunk", stats([](Stats& t) { t.chumDestroyCount = -3; }),
         stats([](Stats& t) { t.chumDestroyCount = 0; }), "the count of rafts sunk -3"},
        {"sharks collected INT_MIN", stats([](Stats& t) { t.sharkCollectCount = INT_MIN; }),
         stats([](Stats& t) { t.sharkCollectCount = 0; }), "the count of sharks collected"},
        {"negative bites", stats([](Stats& t) { t.sharkBiteCount = -1; }),
         stats([](Stats& t) { t.sharkBiteCount = 0; }), "the count of bites -1"},
        {"a negative total", stats([](Stats& t) { t.cumulativeScore = -52; }),
         stats([](Stats& t) { t.cumulativeScore = 0; }), "the total score -52"},
        {"a negative recent score", stats([](Stats& t) { (*t.lastScores)[1] = -7; }),
         stats([](Stats& t) { (*t.lastScores)[1] = 0; }), "a recent score -7"},
        {"a recent score past the win", stats([](Stats& t) { (*t.lastScores)[0] = 5000; }),
         stats([](Stats& t) { (*t.lastScores)[0] = 1000; }), "a recent score 5000"},
        {"an unknown achievement", [](SaveObject& s) { s.achieves->insert(s.achieves->begin(), AchieveId{34}); },
         [](SaveObject&) {}, "achievement 34 is unknown; it is dropped"},
        {"a negative achievement", [](SaveObject& s) { s.achieves->push_back(AchieveId{-1}); }, [](SaveObject&) {},
         "achievement -1 is unknown"},
        {"an achievement twice", [](SaveObject& s) { s.achieves->push_back(AchieveId::HighScore1); },
         [](SaveObject&) {}, "achievement 0 is listed twice"},
        {"lessons this game does not know", [](SaveObject& s) { s.lessonsSeen |= 0xF0; }, [](SaveObject&) {},
         "the lessons seen hold the unknown bits 240; they are dropped"},
    };
    for (const LifetimeCase& c : table) {
        SaveObject spoiled = playedRecord();
        c.spoil(spoiled);
        const BoundedSave bounded = boundSave(std::move(spoiled));
        SaveObject expected = playedRecord();
        c.asKept(expected);
        // Comparing whole records also shows that no neighbouring value was touched while the bad
        // one was mended.
        EXPECT_TRUE(bounded.save == expected) << c.name;
        // This must stop the test rather than go on, because the next line reads changes[0].
        // Exactly one note is wanted, so a valid value reported as changed fails the row too.
        ASSERT_EQ(bounded.changes.size(), 1u) << c.name;
        EXPECT_NE(bounded.changes[0].find(c.change), std::string::npos) << c.name << ": " << bounded.changes[0];
    }
}

}  // namespace
}  // namespace sharkpack
