// The local service's screens as a player meets them: opened from the real menu, over a real save file.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "achievements/AchievementMeta.h"
#include "host/Camera.h"
#include "host/sdl/Fonts.h"
#include "localization/LocalizationManager.h"
#include "services/GameConnectManager.h"
#include "services/LocalGameService.h"
#include "support/GameFixture.h"
#include "support/SaveFiles.h"
#include "ui/ScrollList.h"

namespace {

using host::GameObject;
using host::Vec2;
using sharkpack::AchieveId;
using sharkpack::LzKey;

// Looks only at direct children and returns the first match, or null when there is none. The
// achievements test relies on that null to show that a feat has no count; other callers
// dereference the result at once, so they need the child to exist.
const GameObject* childNamed(const GameObject& o, const std::string& name) {
    for (const GameObject* c : o.children())
        if (c->name() == name) return c;
    return nullptr;
}

// The row must hold the named cell directly, and that cell must carry a Text component, because
// neither lookup is checked.
std::string textIn(const GameObject& row, const char* cell) { return childNamed(row, cell)->get<host::Text>()->text; }

// The box an object covers on the screen, in window pixels.
host::PixelBox onScreen(const GameObject& o) {
    // Corners 0 and 2 are opposite: lower-left and upper-right. Window y grows upward here, so
    // max.y is an object's top edge and min.y its foot, which the scrolling checks depend on.
    const host::Quad q = host::screenRect(o, host::ScreenMapping::forScreenCanvas(o.host().screen()));
    return {q[0], q[2]};
}

// Drives the game through pointer input on named scene objects. A test that needs a past calls
// withAPlayedSave() before play(), so that the file is in place when the game starts.
class ServiceScreensTest : public testing_support::GameTest {
protected:
    // Null until play() has run; the scene helpers below also expect a started game.
    sharkpack::GameSceneScript* g = nullptr;

    // A player with a past: a best of 40, lifetime counts, High Score #1 and Rookie earned.
    void withAPlayedSave() { testing_support::writeSave(dataDir / "gameData.gd", testing_support::playedLifetime()); }
    void play() {
        g = &startGame();
        runFor(0.6f);
    }
    // The object is looked up and its position worked out at the moment of the tap, so it must be
    // in the scene by then. The lookup result is not checked.
    void tap(const char* name) { tap(host::screenPointOf(*host->scene()->find(name))); }
    void tap(Vec2 at) {
        // Press and release fall in different frames, so the game sees a held pointer in between.
        // The frames after the release let its effect take place before the caller looks at the
        // scene.
        host->input().pointerDown(0, at);
        frames(1);
        host->input().pointerUp(0, at);
        frames(2);
    }
    void drag(Vec2 from, Vec2 to) {
        host->input().pointerDown(0, from);
        frames(1);
        // The path is split into four equal moves with a frame after each, so a drag of 100 pixels
        // passes through 25, 50, 75 and 100. The last move already reaches the end point, so the
        // release adds no distance.
        for (int step = 1; step <= 4; ++step) {
            host->input().pointerMove(0, from + (to - from) * (static_cast<float>(step) / 4));
            frames(1);
        }
        host->input().pointerUp(0, to);
        frames(2);
    }
    // Both buttons must be reachable, so the game has to be in play with no screen open. To open a
    // second screen, first tap "close" and then "PlayButt", as expectBothScreensFit() does.
    void openScreen(const char* button) {
        tap("MenuButton");
        tap(button);
    }
    bool present(const char* name) { return host->scene()->find(name) != nullptr; }
    // The rows of the list on screen, top first.
    std::vector<const GameObject*> rows() {
        std::vector<const GameObject*> out;
        const GameObject* content = host->scene()->find("rows");
        // With no "rows" object in the scene the result is empty rather than a crash, which lets
        // the empty leaderboard be checked through the same helper.
        if (!content) return out;
        for (const GameObject* r : content->children()) out.push_back(r);
        return out;
    }
    // Fetched from the scene on each call; a screen with a list must be open.
    sharkpack::ScrollList& list() { return *host->scene()->find("list")->get<sharkpack::ScrollList>(); }
    // One game of `score` reported to the leaderboard, as the turn ends of a game report it.
    void reportGame(int score) { sharkpack::GameConnectManager::getInstance().submitNewScore(score); }
};

TEST_F(ServiceScreensTest, TheLeaderboardLinesUpItsColumnsAndHighlightsTheBestGame) {
    play();
    // Three games, the best first and the newest last; each later one is a new game since it reports lower.
    for (const int score : {20, 7, 3}) reportGame(score);
    frames(2);
    openScreen("HighScoresButt");
    const auto shown = rows();
    // Stops the test here if the count is wrong, since the rows are indexed below.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0]->name(), "bestRow");
    EXPECT_EQ(textIn(*shown[0], "score"), "20");
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_EQ(shown[i]->name(), "row") << "row " << i;
    EXPECT_NE(shown[0]->get<host::Image>()->color(), shown[1]->get<host::Image>()->color());
    for (const char* column : {"place", "score", "date"}) {
        // The best row's right edge is the reference for each column, so numbers of different
        // widths still have to end at the same x.
        const float right = onScreen(*childNamed(*shown[0], column)).max.x;
        for (const GameObject* r : shown)
            EXPECT_FLOAT_EQ(onScreen(*childNamed(*r, column)).max.x, right) << column << " in " << textIn(*r, "place");
    }
    EXPECT_EQ(textIn(*shown[2], "place"), "3.");
    // Service entries and rows share one order, so index 2 is the third place in both. The stored
    // date is cut to its first ten characters for display.
    const std::string day = sharkpack::GameConnectManager::getInstance().localService()->leaderboardEntries()[2].date;
    EXPECT_EQ(textIn(*shown[2], "date"), day.substr(0, 10));
    EXPECT_EQ(textIn(*shown[2], "date").size(), 10u) << "yyyy-mm-dd";
}

TEST_F(ServiceScreensTest, TheLeaderboardSaysSoUntilTheFirstGame) {
    play();
    openScreen("HighScoresButt");
    EXPECT_TRUE(present("empty"));
    EXPECT_TRUE(present("emptyHint"));
    EXPECT_TRUE(rows().empty());
    // Leaves the screen and then the menu, so the round below is played in the running game.
    tap("close");
    tap("PlayButt");
    g->score().resumeAt(4);
    g->AdvanceRound();  // the turn end reports a score of 5
    runFor(0.6f);
    openScreen("HighScoresButt");
    EXPECT_FALSE(present("empty"));
    EXPECT_FALSE(present("emptyHint"));
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(textIn(*rows()[0], "score"), "5");
}

// Earned or locked as the save file says, with the progress its numbers give.
TEST_F(ServiceScreensTest, AchievementsShowWhatTheSaveHasEarnedAndHowFarTheRestHaveCome) {
    withAPlayedSave();
    play();
    openScreen("AchievementsButt");
    const auto shown = rows();
    ASSERT_EQ(shown.size(), static_cast<size_t>(sharkpack::kAchieveCount)) << "every achievement, earned or not";
    for (int i = 0; i < sharkpack::kAchieveCount; ++i) {
        // Rows are listed in the order of the enum, so one index serves as both row number and
        // AchieveId. The lookups after the loop use this too.
        const auto id = static_cast<AchieveId>(i);
        const bool earned = id == AchieveId::HighScore1 || id == AchieveId::Rookie;
        const GameObject& r = *shown[static_cast<size_t>(i)];
        SCOPED_TRACE(sharkpack::achieveIdName(id));
        EXPECT_EQ(r.name(), earned ? "earned" : "locked");
        EXPECT_EQ(textIn(r, "title"), *sharkpack::AchievementMeta::ByAchieveId(id).title);
        EXPECT_EQ(textIn(r, "description"), *sharkpack::AchievementMeta::ByAchieveId(id).description);
        EXPECT_EQ(childNamed(r, "badge")->get<host::Image>()->sprite->image,
                  earned ? "art/ui/badgeEarned.svg" : "art/ui/badgeLocked.svg");
    }
    const auto filled = [&](AchieveId id) {
        // Measures the filled part against the whole bar, so the result is a share from 0 to 1 at
        // whatever width the bar is laid out. A best of 40 toward 50 gives 0.8.
        const GameObject& bar = *childNamed(*shown[static_cast<size_t>(id)], "progress");
        return childNamed(bar, "filled")->rectSize().x / bar.rectSize().x;
    };
    EXPECT_FLOAT_EQ(filled(AchieveId::HighScore1), 1) << "earned";
    EXPECT_FLOAT_EQ(filled(AchieveId::HighScore3), 0.8f) << "a best of 40 toward 50";
    EXPECT_EQ(textIn(*shown[static_cast<size_t>(AchieveId::HighScore3)], "count"), "40 / 50");
    EXPECT_FLOAT_EQ(filled(AchieveId::Rookie), 1) << "an earned feat is full";
    EXPECT_FLOAT_EQ(filled(AchieveId::Tidy1), 0) << "a feat not yet done is empty";
    EXPECT_EQ(childNamed(*shown[static_cast<size_t>(AchieveId::Tidy1)], "count"), nullptr) << "it counts nothing";
    // The total is written out here, so it has to change along with kAchieveCount.
    EXPECT_EQ(host->scene()->find("summary")->get<host::Text>()->text, "2 of 34 earned");
}

TEST_F(ServiceScreensTest, WithNothingEarnedEveryAchievementIsListedLocked) {
    play();
    openScreen("AchievementsButt");
    // With none earned the summary is a sentence of its own, not a count of zero.
    EXPECT_EQ(host->scene()->find("summary")->get<host::Text>()->text, "no achievements yet");
    const auto shown = rows();
    // Also keeps the next check meaningful, since all_of is true for an empty list.
    ASSERT_EQ(shown.size(), static_cast<size_t>(sharkpack::kAchieveCount));
    EXPECT_TRUE(std::all_of(shown.begin(), shown.end(), [](const GameObject* r) { return r->name() == "locked"; }));
}

// A finger drags the list within its ends: past the first row it stays at the top, past the last it stops
// with the last row at the window's foot.
TEST_F(ServiceScreensTest, TheAchievementsScrollUnderAFingerAndStopAtBothEnds) {
    play();
    openScreen("AchievementsButt");
    const host::PixelBox window = onScreen(*host->scene()->find("list"));
    const Vec2 middle = (window.min + window.max) * 0.5f;
    // Taken before any drag, as the baseline that later positions are compared with.
    const float firstTop = onScreen(*rows().front()).max.y;
    EXPECT_NEAR(firstTop, window.max.y, 0.5f);

    drag(middle, middle - Vec2{0, 200});  // pulled down at the top
    EXPECT_EQ(list().offset(), 0);
    EXPECT_NEAR(onScreen(*rows().front()).max.y, firstTop, 0.01f);

    // An upward drag moves the rows up and raises the offset, bringing later rows into view.
    drag(middle, middle + Vec2{0, 100});
    EXPECT_GT(list().offset(), 0);
    EXPECT_NEAR(onScreen(*rows().front()).max.y, firstTop + 100, 0.5f) << "the rows follow the finger";

    // Each drag covers 300 pixels, so forty make 12000, intended to run past the end. If the list
    // grows beyond that reach, the comparison with maxOffset() fails.
    for (int i = 0; i < 40; ++i) drag(middle - Vec2{0, 150}, middle + Vec2{0, 150});
    // Without room to scroll, the next check would compare 0 with 0 and prove nothing.
    ASSERT_GT(list().maxOffset(), 0);
    EXPECT_FLOAT_EQ(list().offset(), list().maxOffset());
    EXPECT_NEAR(onScreen(*rows().back()).min.y, window.min.y, 0.5f) << "the last row rests at the window's foot";

    tap("close");
    EXPECT_FALSE(present("ServiceScreen")) << "the close button still takes a tap after scrolling";
}

// Every text of both screens fits its box (no text is cut or runs into its neighbour, which have their own
// boxes), and the panel stays on the screen, in long and CJK languages and on squat and tall windows.
struct Shape {
    // Handed to the platform as the game's language, and also used in the test's name.
    const char* language;
    int width, height;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Shape;
// without it a failure would print the raw bytes of the struct.
void PrintTo(const Shape& s, std::ostream* out) { *out << s.language << " " << s.width << "x" << s.height; }

class ServiceScreensLayout : public ServiceScreensTest, public testing::WithParamInterface<Shape> {
protected:
    void SetUp() override {
        // Font metrics and language are set before the base SetUp, the window size after it,
        // because that goes through host. All three are in place before a test calls play(), so
        // the screens are laid out under them.
        host::installFontMetrics();
        platform.language = GetParam().language;
        ServiceScreensTest::SetUp();
        host->setScreen({GetParam().width, GetParam().height, 160});
    }
    // Needs "ServiceScreen" open. The panel is checked against the window, then each text's layout
    // against its own rect: total height, and the width of each line, since wrapped text can
    // overflow either way. Half a unit is allowed for rounding.
    void expectEverythingFits() {
        const GameObject& panel = *host->scene()->find("ServiceScreen");
        const host::PixelBox box = onScreen(panel);
        EXPECT_GE(box.min.y, 0);
        EXPECT_LE(box.max.y, static_cast<float>(GetParam().height));
        EXPECT_GE(box.min.x, 0);
        EXPECT_LE(box.max.x, static_cast<float>(GetParam().width));
        for (const host::Text* t : panel.getAllInChildren<host::Text>()) {
            const host::TextLayout& layout = t->layout();
            const Vec2 room = t->object().rectSize();
            EXPECT_LE(layout.height(), room.y + 0.5f) << t->object().name() << " \"" << t->text << "\" runs out";
            for (const host::TextLayout::Line& line : layout.lines)
                EXPECT_LE(line.width, room.x + 0.5f) << t->object().name() << " \"" << line.text << "\" is cut";
        }
    }
    void expectBothScreensFit() {
        for (const char* button : {"HighScoresButt", "AchievementsButt"}) {
            SCOPED_TRACE(button);
            openScreen(button);
            expectEverythingFits();
            // Returns to the game so that the next pass can find the menu button again.
            tap("close");
            tap("PlayButt");
        }
    }
};

TEST_P(ServiceScreensLayout, EveryTextFitsAndThePanelStaysOnScreen) {
    withAPlayedSave();
    play();
    // The falling order matters: each lower score counts as a new game, so four rows appear.
    for (const int score : {1000, 999, 20, 7}) reportGame(score);  // the widest numbers a game can have
    frames(2);
    expectBothScreensFit();
}

// No save and no reported games, so this covers the hint texts and the summary that a player with
// results doesn't see.
TEST_P(ServiceScreensLayout, TheEmptyScreensFitToo) {
    play();
    expectBothScreensFit();
}

std::vector<Shape> shapes() {
    std::vector<Shape> out;
    // Seven languages by three window sizes give 21 shapes, each run through both layout tests.
    for (const char* language : {"en", "de", "ru", "fr", "ja", "zh-Hans", "ko"})
        for (const auto& [w, h] : {std::pair{540, 960}, std::pair{540, 720}, std::pair{420, 980}})
            out.push_back({language, w, h});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Shapes, ServiceScreensLayout, testing::ValuesIn(shapes()),
                         [](const testing::TestParamInfo<Shape>& info) {
                             std::string name = std::string(info.param.language) + "_" +
                                                std::to_string(info.param.width) + "x" +
                                                std::to_string(info.param.height);
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "zh-Hans" at 540 by 960 becomes "zh_Hans_540x960". Names
                             // must also be unique, which language plus size ensures.
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
