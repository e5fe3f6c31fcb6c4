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
        runFor(0.6f);
        for (auto& raft : *g->enemySquares) raft->destroy();
        g->enemySquares->clear();
        for (auto& row : g->gameBoard) row.fill(false);
        frames(1);
    }
    std::vector<std::string> bannerTitles() {
        std::vector<std::string> titles;
        host->scene()->forEachObject([&](host::GameObject& o) {
            if (o.name() == "achievementBanner") titles.push_back(o.getAllInChildren<host::Text>()[0]->text);
        });
        return titles;
    }
    int banners() { return static_cast<int>(bannerTitles().size()); }
    bool earned(AchieveId id) { return AchievementsManager::getInstance().Achieved(id); }
};

TEST_F(TurnEndTest, BannersLingerTwoAndAHalfSecondsApartTheTopOneLeavingFirst) {
    std::vector<AchievementMeta> list(3);
    list[0].title = "first";
    list[1].title = "second";
    list[2].title = "third";
    g->ShowAchieves(list);
    EXPECT_EQ(bannerTitles(), (std::vector<std::string>{"first", "second", "third"})) << "the last lies on top";
    // Each slides in for 0.3 s, lingers 7.5, 5 or 2.5 s and slides out for 0.3 s: the top one goes first.
    using Titles = std::vector<std::string>;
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
    g->sharkCount = 150;
    g->round = 9;
    g->AdvanceRound();  // score 10
    EXPECT_FALSE(earned(AchieveId::RiskTaker));
    runFor(0.6f);
    g->AdvanceRound();  // score 11
    EXPECT_TRUE(earned(AchieveId::RiskTaker));
}

TEST_F(TurnEndTest, AWrestlerIsCheckedOncePerGame) {
    g->wrestlersLastTurn = AchievementMeta::WrestlerVal;
    g->AdvanceRound();
    EXPECT_TRUE(earned(AchieveId::Wrestler));
    EXPECT_TRUE(g->wrestlerSeenThisSession);
    EXPECT_EQ(g->wrestlersLastTurn, 0);
    runFor(9);
    g->wrestlersLastTurn = AchievementMeta::WrestlerVal;
    g->AdvanceRound();
    EXPECT_EQ(banners(), 0) << "no second wrestler banner in this game";
}

TEST_F(TurnEndTest, ALostTurnAddsItsCountsButChecksNothing) {
    g->round = 30;
    g->numSharksBitesLastRound = 7;
    g->numChumDestroyedLastRound = 2;
    g->wrestlersLastTurn = AchievementMeta::WrestlerVal;
    host::GameObject& raft = host->scene()->instantiate(g->assets.chumTemplate, {0, 1, 0});
    g->gameBoard[5][4] = true;
    g->enemySquares->emplace_back(raft);
    const auto& stats = SavedData::getInstance().getGameStats();
    const int bites = stats.sharkBiteCount, sunk = stats.chumDestroyCount;
    g->AdvanceRound();
    ASSERT_TRUE(g->roundOver);
    EXPECT_EQ(stats.sharkBiteCount, bites + 7);
    EXPECT_EQ(stats.chumDestroyCount, sunk + 2);
    EXPECT_FALSE(earned(AchieveId::Wrestler));
    EXPECT_EQ(banners(), 0);
}

TEST_F(TurnEndTest, ZombieModeUnlocksOnlyInTheGameThatFirstReaches25) {
    for (const bool firstTime : {true, false}) {
        if (!firstTime) SavedData::getInstance().newScore(40);
        g->round = 24;
        g->AdvanceRound();
        const auto titles = bannerTitles();
        const bool unlocked = std::find(titles.begin(), titles.end(), "zombie mode unlocked") != titles.end();
        EXPECT_EQ(unlocked, firstTime);
        runFor(12);
    }
}

TEST_F(TurnEndTest, ReachingTenShowsTheFirstHighScore) {
    g->round = 9;
    g->AdvanceRound();
    const auto titles = bannerTitles();
    EXPECT_NE(std::find(titles.begin(), titles.end(), "High Score #1"), titles.end());
    EXPECT_TRUE(earned(AchieveId::HighScore1));
}

}  // namespace
