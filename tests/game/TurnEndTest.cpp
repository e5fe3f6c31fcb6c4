/*
 * Checks what the end of a turn awards: achievements, saved counts and the banners that announce
 * them. Each test takes a running game with an empty board, sets the score one short of a
 * threshold or fills the turn's tally, and lets AdvanceRound do the judging. The advance raises
 * the score before it judges, so resumeAt(9) tests the score 10. Banners stay in the scene for
 * seconds, so a test that looks at a second turn's banners must first let the earlier ones leave.
 */
#include "achievements/AchievementMeta.h"
#include "achievements/AchievementsManager.h"
#include "game/Chum.h"
#include "persistence/SavedData.h"
#include <algorithm>

#include "support/GameFixture.h"

namespace {

using sharkpack::AchieveId;
using sharkpack::AchievementMeta;
using sharkpack::AchievementsManager;
using sharkpack::GameSceneScript;
using sharkpack::SavedData;

class TurnEndTest : public testing_support::GameTest {
protected:
    GameSceneScript* g = nullptr;
    void SetUp() override {
        GameTest::SetUp();
        g = &startGame();
        // Lets the first turn's raft finish its entrance before the board is cleared under it.
        runFor(0.6f);
        g->board().clear();
        frames(1);
    }
    std::vector<std::string> bannerTitles() {
        std::vector<std::string> titles;
        host->scene()->forEachObject([&](host::GameObject& o) {
            // The title is taken to be the banner's first text, and the titles come in the scene's
            // order, which the banner test compares exactly.
            if (o.name() == "achievementBanner") titles.push_back(o.getAllInChildren<host::Text>()[0]->text);
        });
        return titles;
    }
    int banners() { return static_cast<int>(bannerTitles().size()); }
    bool earned(AchieveId id) { return AchievementsManager::getInstance().Achieved(id); }
    // This turn's sharks that touched every rope.
    void wrestlers(int count) {
        for (int i = 0; i < count; ++i) g->tally().wrestlerLeft();
    }
};

TEST_F(TurnEndTest, BannersLingerTwoAndAHalfSecondsApartTheTopOneLeavingFirst) {
    std::vector<AchievementMeta> list(3);
    list[0].title = "first";
    list[1].title = "second";
    list[2].title = "third";
    g->banners().ShowAchieves(list);
    EXPECT_EQ(bannerTitles(), (std::vector<std::string>{"first", "second", "third"})) << "the last lies on top";
    // Each slides in for 0.3 s, lingers 7.5, 5 or 2.5 s and slides out for 0.3 s: the top one goes first.
    using Titles = std::vector<std::string>;
    // The third leaves at 0.3 + 2.5 + 0.3 = 3.1 s, the second at 5.6 s and the first at 8.1 s;
    // each departure is sampled 0.1 s before and after.
    const struct {
        float at;
        Titles left;
    } timeline[] = {{3.0f, {"first", "second", "third"}}, {3.2f, {"first", "second"}}, {5.5f, {"first", "second"}},
                    {5.7f, {"first"}},                    {8.0f, {"first"}},           {8.2f, {}}};
    float now = 0;
    for (const auto& step : timeline) {
        runFor(step.at - now);
        now = step.at;
        EXPECT_EQ(bannerTitles(), step.left) << "at " << step.at << " s";
    }
}

TEST_F(TurnEndTest, TheRiskTakerNeedsScoreElevenAndNoBite) {
    g->pack().resumeWith(150);
    g->score().resumeAt(9);
    g->AdvanceRound();  // score 10
    EXPECT_FALSE(earned(AchieveId::RiskTaker));
    runFor(0.6f);
    g->AdvanceRound();  // score 11
    EXPECT_TRUE(earned(AchieveId::RiskTaker));
}

TEST_F(TurnEndTest, AWrestlerIsCheckedOncePerGame) {
    wrestlers(AchievementMeta::WrestlerVal);
    g->AdvanceRound();
    EXPECT_TRUE(earned(AchieveId::Wrestler));
    EXPECT_TRUE(g->tally().wrestlerSeenThisSession());
    EXPECT_EQ(g->tally().wrestlersLastTurn(), 0);
    // Nine seconds outlast a stack of three banners, gone after 8.1 s, so a banner found below
    // would be a new one.
    runFor(9);
    wrestlers(AchievementMeta::WrestlerVal);
    g->AdvanceRound();
    EXPECT_EQ(banners(), 0) << "no second wrestler banner in this game";
}

TEST_F(TurnEndTest, ALostTurnAddsItsCountsButChecksNothing) {
    g->score().resumeAt(30);
    for (int i = 0; i < 7; ++i) g->tally().EnemyBit();
    for (int i = 0; i < 2; ++i) g->tally().raftSunk(false);
    wrestlers(AchievementMeta::WrestlerVal);
    // Next to the cave, so this advance covers it and loses the turn.
    raftAt(*g, 5, 4, 3);
    // A reference, which shows the counts as they are after the advance, while the two ints below
    // keep those from before it.
    const auto& stats = SavedData::getInstance().getGameStats();
    const int bites = stats.sharkBiteCount, sunk = stats.chumDestroyCount;
    g->AdvanceRound();
    ASSERT_TRUE(g->score().roundOver());
    EXPECT_EQ(stats.sharkBiteCount, bites + 7);
    EXPECT_EQ(stats.chumDestroyCount, sunk + 2);
    EXPECT_FALSE(earned(AchieveId::Wrestler));
    EXPECT_EQ(banners(), 0);
}

TEST_F(TurnEndTest, ZombieModeUnlocksOnlyInTheGameThatFirstReaches25) {
    for (const bool firstTime : {true, false}) {
        if (!firstTime) SavedData::getInstance().newScore(40);
        g->score().resumeAt(24);
        g->AdvanceRound();
        const auto titles = bannerTitles();
        const bool unlocked = std::find(titles.begin(), titles.end(), "zombie mode unlocked") != titles.end();
        EXPECT_EQ(unlocked, firstTime);
        // The first pass's unlock banner must be gone before the second pass looks for it. Twelve
        // seconds cover a stack of four: 0.3 + 4 × 2.5 + 0.3 = 10.6 s.
        runFor(12);
    }
}

TEST_F(TurnEndTest, ReachingTenShowsTheFirstHighScore) {
    g->score().resumeAt(9);
    g->AdvanceRound();
    const auto titles = bannerTitles();
    EXPECT_NE(std::find(titles.begin(), titles.end(), "High Score #1"), titles.end());
    EXPECT_TRUE(earned(AchieveId::HighScore1));
}

}  // namespace
