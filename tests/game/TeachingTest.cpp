#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>
#include <string>

#include "localization/LocalizationManager.h"
#include "persistence/SavedData.h"
#include "support/GameFixture.h"
#include "support/SaveFiles.h"

namespace {

using sharkpack::GameSceneScript;
using sharkpack::Lesson;
using sharkpack::LzKey;
using sharkpack::SavedBoardItem;

constexpr LzKey kLessonTexts[] = {LzKey::LessonSlingshot, LzKey::LessonRaftColours, LzKey::LessonLifeRings,
                                  LzKey::LessonGaps};

// Touches in pixels on a 540 × 960 screen of density 1, so pixels are points; the cave is at the centre.
class TeachingTest : public testing_support::GameTest {
protected:
    static std::string text(LzKey key) { return sharkpack::LocalizationManager::getInstance().GetString(key); }
    std::string label() {
        const host::GameObject* l = game().hints().instructLabel();
        return l ? l->get<host::Text>()->text : std::string{};
    }
    // Runs until the next turn can be aimed; false when the game ends first or the turn never does.
    bool untilAiming() {
        for (int i = 0; i < 120 * 60; ++i) {
            GameSceneScript& g = game();
            if (g.score().roundOver()) return false;
            if (g.aiming().aimingShark()) return true;
            if (dialog().IsShowing()) pressDialogButton();  // the first turn's hint
            frames(1);
        }
        return false;
    }
    host::Vec2 nearestRaft() {
        host::Vec2 nearest{0, 4};
        float best = 1e9f;
        for (const auto& raft : game().board().enemySquares()) {
            if (raft && raft->position().xy().length() < best) {
                best = raft->position().xy().length();
                nearest = raft->position().xy();
            }
        }
        return nearest.normalized();
    }
    // A drag of 120 pixels from the middle of the screen along `drag`, then the release.
    void drag(host::Vec2 along) {
        const host::Vec2 from{270, 480};
        host->input().pointerDown(0, from);
        frames(1);
        for (int step = 1; step <= 4; ++step) {
            host->input().pointerMove(0, from + along * (30.0f * static_cast<float>(step)));
            frames(1);
        }
        dragLabel = label();
        host->input().pointerUp(0, from + along * 120.0f);
        frames(1);
    }
    // A stored game between turns at `round`, with its approach hints seen, so that only the rafts decide.
    void storeGame(int round, std::vector<SavedBoardItem> items, bool approachSeen = true,
                   sharkpack::LessonSet lessonsSeen = 0) {
        sharkpack::SaveObject save;
        save.bestScore = 3;
        save.lessonsSeen = lessonsSeen;
        save.inProgressBoardData = std::make_unique<sharkpack::SavedBoardData>(
            sharkpack::SavedBoardData{.currentRound = round,
                                      .sharkCount = 3,
                                      .hasSeenApproachInstruct = approachSeen,
                                      .hasSeenCloseApproachInstruct = approachSeen,
                                      .boardItems = std::move(items)});
        testing_support::writeSave(dataDir / "gameData.gd", save);
    }
    static SavedBoardItem raft(int row, int col) {
        SavedBoardItem item(sharkpack::BoardItemType::Chum, row, col);
        item.chumLife = 1;
        return item;
    }
    static SavedBoardItem ring(int row, int col) { return {sharkpack::BoardItemType::SharkIncreaser, row, col}; }

    std::string dragLabel;
};

// A first game from a fresh save, aimed the wrong way on the first two turns and at the nearest raft after
// that, the game started again as a new process after every lesson: each lesson shows once, and only while
// no hint of the game's own holds the label.
TEST_F(TeachingTest, AFreshPlayerMeetsEveryLessonOnceAcrossReloads) {
    startGame();
    std::map<std::string, int> shown;
    std::string last;
    bool taught = false;
    const auto note = [&](const std::string& now) {
        if (now != last) {
            for (LzKey key : kLessonTexts) {
                if (now == text(key)) {
                    ++shown[now];
                    taught = true;
                }
            }
        }
        last = now;
    };
    for (int turn = 0; turn < 40; ++turn) {
        if (!untilAiming()) {
            ASSERT_TRUE(playAgain());
            continue;
        }
        note(label());
        if (taught) {
            restart();  // a new process on the same save, at the same round start
            ASSERT_TRUE(untilAiming());
            taught = false;
            last.clear();
            note(label());
        }
        const int round = game().score().round();
        if (round == 1 && sharkpack::SavedData::getInstance().getBestScore() < 10) {
            EXPECT_EQ(label(), text(LzKey::Instruct1)) << "the first turn's own hint keeps the label";
        }
        drag(round <= 2 ? nearestRaft() : -nearestRaft());  // toward the raft: the shot goes away from it
        if (round == 1) {
            EXPECT_NE(dragLabel, text(LzKey::LessonSlingshot)) << "not over the first turn's hint";
        }
        note(dragLabel);
    }
    for (LzKey key : kLessonTexts) EXPECT_EQ(shown[text(key)], 1) << text(key);
}

struct BoardMoment {
    const char* name;
    std::vector<SavedBoardItem> items;
    bool approachSeen;
    LzKey shown;
    std::optional<Lesson> taught;
};

// The round start teaches what the board shows, most useful first, and never over a hint of the game's own.
TEST_F(TeachingTest, TheRoundStartTeachesWhatTheBoardShowsUnlessAHintHoldsTheLabel) {
    const BoardMoment moments[] = {
        {"a ring on the board", {raft(8, 0), ring(0, 4)}, true, LzKey::LessonLifeRings, Lesson::LifeRings},
        {"a raft a ring in", {raft(7, 1)}, true, LzKey::LessonRaftColours, Lesson::RaftColours},
        {"only fresh rafts, after a shot", {raft(8, 0), raft(0, 8)}, true, LzKey::LessonGaps, Lesson::Gaps},
        {"the approach hint wins", {raft(7, 1), ring(0, 4)}, false, LzKey::Instruct2, std::nullopt},
        {"the protect hint wins", {raft(5, 4), ring(0, 4)}, true, LzKey::Instruct4, std::nullopt},
    };
    for (const BoardMoment& m : moments) {
        SCOPED_TRACE(m.name);
        storeGame(3, m.items, m.approachSeen);
        restart();
        ASSERT_TRUE(untilAiming());
        EXPECT_EQ(label(), text(m.shown));
        const sharkpack::SavedData& saved = sharkpack::SavedData::getInstance();
        for (int l = 0; l < sharkpack::kLessonCount; ++l)
            EXPECT_EQ(saved.hasSeenLesson(Lesson{l}), m.taught == Lesson{l}) << "lesson " << l;
        host->input().pointerDown(0, {270, 480});
        frames(1);
        if (m.taught) {
            EXPECT_EQ(label(), "") << "a lesson goes at the next touch, like the approach hints";
        }
        host->input().pointerUp(0, {270, 480});
        frames(1);
    }
}

// A lesson seen is kept in the save: the same board after a reload teaches the next one, then none.
TEST_F(TeachingTest, ALessonSeenIsNotTaughtAgainAfterAReload) {
    storeGame(3, {raft(7, 1), ring(0, 4)});
    std::vector<std::string> labels;
    for (int start = 0; start < 4; ++start) {
        restart();
        ASSERT_TRUE(untilAiming());
        labels.push_back(label());
    }
    EXPECT_EQ(labels, (std::vector<std::string>{text(LzKey::LessonLifeRings), text(LzKey::LessonRaftColours),
                                                text(LzKey::LessonGaps), ""}));
}

// The slingshot lesson waits for a drag that would shoot away from the nearest raft, and a free label.
TEST_F(TeachingTest, ADragTowardTheTargetTeachesTheSlingshotOnce) {
    storeGame(3, {raft(8, 4)}, true, sharkpack::kAllLessons & ~sharkpack::lessonBit(Lesson::Slingshot));
    restart();  // a raft straight up from the cave
    ASSERT_TRUE(untilAiming());
    ASSERT_EQ(label(), "");
    host->input().pointerDown(0, {270, 480});
    frames(1);
    host->input().pointerMove(0, {270, 400});  // pulled down, away from the raft: a good shot
    frames(1);
    EXPECT_EQ(label(), "");
    host->input().pointerMove(0, {270, 560});  // pulled up, toward it: the shot goes down
    frames(1);
    EXPECT_EQ(label(), text(LzKey::LessonSlingshot));
    EXPECT_TRUE(sharkpack::SavedData::getInstance().hasSeenLesson(Lesson::Slingshot));
}

}  // namespace
