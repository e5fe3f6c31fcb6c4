/*
 * Drives AchievementsManager through turn ends, statistics checks and feats, and watches what
 * comes out: the banners a call returns, the percentages in reports and the log lines in events.
 * ScoreHit acts as the turn end and also renews the allowance of three re-sends, while every
 * second NewGameStarted empties the window that remembers what was sent, so the order of calls
 * inside a test matters. Most tests use the fixture's manager and saved data; the last one goes
 * through the shared instances and a save file.
 */
#include <gtest/gtest.h>

#include <map>

#include "achievements/AchievementsFixture.h"

namespace achievements_testing {
namespace {

using sharkpack::AchievementsManager;
using sharkpack::Stats;
using Percents = std::vector<double>;

TEST_F(AchievementsTest, TheFirstTurnEndReportsProgressAndShowsNothing) {
    EXPECT_TRUE(manager->ScoreHit(1).empty());
    // 1 of 10 is 10%, and 1 of 25 is 4%. Percents{10} is a list with the single value 10, not ten
    // values, so it also checks that just one report was made.
    EXPECT_EQ(reportsFor(AchieveId::HighScore1), Percents{10});
    EXPECT_EQ(reportsFor(AchieveId::HighScore2), Percents{4});
    EXPECT_EQ(reportsFor(AchieveId::HighScore6), Percents{0}) << "0.2% is reported rounded down";
    EXPECT_EQ(reportsFor(AchieveId::Professional3), Percents{0});
    EXPECT_TRUE(reportsFor(AchieveId::HighScore7).empty()) << "the top score never reports progress";
    // HighScore1 to HighScore6 and the three Professional totals report, even at 0%.
    EXPECT_EQ(reports.size(), 9u);
    EXPECT_TRUE(events.empty());
}

TEST_F(AchievementsTest, AGameToTheTopEarnsEveryScoreAchievementOnceAtItsThreshold) {
    std::map<int, std::vector<AchieveId>> bannersByScore;
    // Every score is visited, so a banner that comes a point early or late lands under the wrong
    // key. Turn ends without banners are left out of the map, which lets one comparison also prove
    // that nothing else was shown.
    for (int score = 1; score <= 1000; ++score) {
        const auto banners = manager->ScoreHit(score);
        if (!banners.empty()) bannersByScore[score] = idsOf(banners);
    }
    const std::map<int, std::vector<AchieveId>> expected = {
        {10, {AchieveId::HighScore1}},
        {25, {AchieveId::HighScore2}},
        {50, {AchieveId::HighScore3}},
        {100, {AchieveId::HighScore4}},
        {250, {AchieveId::HighScore5}},
        {500, {AchieveId::HighScore6}},
        {1000, {AchieveId::HighScore7, AchieveId::Professional1}},
    };
    // At 1000 two series meet: the stored lifetime total is still 0, so the current score alone
    // brings Professional1 to its 1000.
    EXPECT_EQ(bannersByScore, expected);
    EXPECT_EQ(events,
              (std::vector<std::string>{"Achieved - HighScore1", "Achieved - HighScore2", "Achieved - HighScore3",
                                        "Achieved - HighScore4", "Achieved - HighScore5", "Achieved - HighScore6",
                                        "Achieved - HighScore7", "Achieved - Professional1"}));
    EXPECT_EQ(reportsFor(AchieveId::HighScore7), Percents{100}) << "earned without a report on the way";
    EXPECT_EQ(reportsFor(AchieveId::HighScore1).back(), 100) << "earning submits 100";
    // Scores 1 to 9 report 10% to 90%, and score 10 reports 100. The 990 turn ends after that add
    // nothing, because the earning itself counts as sent in the current window.
    EXPECT_EQ(reportsFor(AchieveId::HighScore1).size(), 10u) << "9 progress reports, then one at 100";
}

TEST_F(AchievementsTest, TheTopScoreIsNeverResent) {
    alreadyEarned({AchieveId::HighScore1, AchieveId::HighScore2, AchieveId::HighScore3, AchieveId::HighScore4,
                   AchieveId::HighScore5, AchieveId::HighScore6, AchieveId::HighScore7});
    // The third turn end finds the other score achievements already re-sent, so it has re-sends to spare.
    for (int turn = 0; turn < 3; ++turn) {
        for (const AchievementMeta& banner : manager->ScoreHit(1000)) EXPECT_NE(banner.acId, AchieveId::HighScore7);
    }
    // HighScore6 is the last of the six others. At three per turn end it goes out on the second
    // one, and the single entry shows that the third did not repeat it.
    EXPECT_EQ(reportsFor(AchieveId::HighScore6), Percents{100});
    EXPECT_TRUE(reportsFor(AchieveId::HighScore7).empty());
}

TEST_F(AchievementsTest, TheLifetimeTotalAddsTheCurrentScoreToTheStatistics) {
    // The score of the game in play is added to this stored total: 995 + 4 = 999 stays short of
    // 1000, and 995 + 5 reaches it. The same 1000 is 20% of the 5000 that Professional2 needs.
    saved->getGameStats().cumulativeScore = 995;
    EXPECT_TRUE(manager->ScoreHit(4).empty());
    EXPECT_EQ(reportsFor(AchieveId::Professional1), Percents{99}) << "999 of 1000, rounded down";
    EXPECT_EQ(idsOf(manager->ScoreHit(5)), std::vector{AchieveId::Professional1});
    EXPECT_EQ(reportsFor(AchieveId::Professional2).back(), 20);
}

TEST_F(AchievementsTest, EarnedMilestonesAreResentThreePerTurnEndAndOncePerWindow) {
    alreadyEarned({AchieveId::HighScore1, AchieveId::HighScore2, AchieveId::HighScore3, AchieveId::HighScore4});
    // Plays one turn end and returns which of the four were sent again. Clearing the reports first
    // keeps earlier turn ends out of the answer. The result follows the order of the list below,
    // not the order of sending.
    const auto resentAt = [&](int score) {
        reports.clear();
        EXPECT_TRUE(manager->ScoreHit(score).empty()) << "no banner for an achievement earned before";
        std::vector<AchieveId> resent;
        for (const AchieveId id :
             {AchieveId::HighScore1, AchieveId::HighScore2, AchieveId::HighScore3, AchieveId::HighScore4}) {
            // The comparison is with a list of one value, so an achievement sent twice in the same
            // turn end would not be counted.
            if (reportsFor(id) == Percents{100}) resent.push_back(id);
        }
        return resent;
    };
    EXPECT_EQ(resentAt(100), (std::vector{AchieveId::HighScore1, AchieveId::HighScore2, AchieveId::HighScore3}));
    // The first three are already in the window and use none of the new allowance, which leaves
    // room for the fourth.
    EXPECT_EQ(resentAt(101), std::vector{AchieveId::HighScore4});
    EXPECT_TRUE(resentAt(102).empty());
    manager->NewGameStarted();
    EXPECT_TRUE(resentAt(100).empty()) << "the first new game keeps the window";
    // The second new game empties the window, and the sequence starts again with the first three.
    manager->NewGameStarted();
    EXPECT_EQ(resentAt(100), (std::vector{AchieveId::HighScore1, AchieveId::HighScore2, AchieveId::HighScore3}));
    EXPECT_TRUE(events.empty());
}

TEST_F(AchievementsTest, FirstEarningsUseUpTheReSendsOfTheirTurnEnd) {
    alreadyEarned({AchieveId::Professional1});
    // 950 + 50 = 1000, so the already earned Professional1 meets its threshold and is due for a
    // re-send in the same turn end in which a score of 50 earns three achievements for the first
    // time.
    saved->getGameStats().cumulativeScore = 950;
    EXPECT_EQ(idsOf(manager->ScoreHit(50)),
              (std::vector{AchieveId::HighScore1, AchieveId::HighScore2, AchieveId::HighScore3}));
    EXPECT_TRUE(reportsFor(AchieveId::Professional1).empty()) << "its re-send waits for the next turn end";
    // The three score achievements are now in the window and the allowance is fresh, so
    // Professional1 gets through.
    manager->ScoreHit(50);
    EXPECT_EQ(reportsFor(AchieveId::Professional1), Percents{100});
}

TEST_F(AchievementsTest, MarkForGCLetsThreePassPerTurnEndAndEachOncePerWindow) {
    EXPECT_TRUE(manager->MarkForGC(AchieveId::HighScore1));
    // A refusal costs nothing: after this one, two more achievements still pass before the
    // allowance of three is used up.
    EXPECT_FALSE(manager->MarkForGC(AchieveId::HighScore1)) << "once per window";
    EXPECT_TRUE(manager->MarkForGC(AchieveId::HighScore2));
    EXPECT_TRUE(manager->MarkForGC(AchieveId::HighScore3));
    EXPECT_FALSE(manager->MarkForGC(AchieveId::HighScore4)) << "the fourth of a turn end";
    manager->ScoreHit(0);  // the next turn end: below every threshold, so it uses none
    // HighScore4 was refused above but not put in the window, so it passes now. HighScore1 did
    // pass before, and a new turn end alone does not let it through again.
    EXPECT_TRUE(manager->MarkForGC(AchieveId::HighScore4));
    EXPECT_FALSE(manager->MarkForGC(AchieveId::HighScore1));
    manager->NewGameStarted();
    EXPECT_FALSE(manager->MarkForGC(AchieveId::HighScore1));
    manager->NewGameStarted();
    EXPECT_TRUE(manager->MarkForGC(AchieveId::HighScore1)) << "every second new game empties the window";
}

// Builds statistics with only the three lifetime counters set. They are plain ints in a row, so
// swapping two arguments compiles; the order is enemies sunk, sharks collected, bites.
Stats lifetime(int raftsSunk, int sharksCollected, int sharkBites) {
    Stats stats;
    stats.chumDestroyCount = raftsSunk;
    stats.sharkCollectCount = sharksCollected;
    stats.sharkBiteCount = sharkBites;
    return stats;
}

TEST_F(AchievementsTest, LifetimeStatisticsEarnTheirSeriesInOrder) {
    // The rows run in order on one manager. The first is one short of each first tier, and the
    // second is exactly on it. The third jumps over two tiers at once and must give both, lower
    // tier first, without repeating the tiers from the second row. It returns six banners, so
    // first earnings are not held to three.
    const struct {
        Stats stats;
        std::vector<AchieveId> banners;
    } cases[] = {
        {lifetime(999, 299, 24999), {}},
        {lifetime(1000, 300, 25000), {AchieveId::ManEater1, AchieveId::SharkWhisperer1, AchieveId::Nuisance1}},
        {lifetime(15000, 3000, 750000),
         {AchieveId::ManEater2, AchieveId::ManEater3, AchieveId::SharkWhisperer2, AchieveId::SharkWhisperer3,
          AchieveId::Nuisance2, AchieveId::Nuisance3}},
    };
    for (const auto& c : cases) {
        // Begins a new turn end for each row, as the game would before its statistics are checked.
        manager->ScoreHit(0);
        EXPECT_EQ(idsOf(manager->CheckCumulativeAchieves(c.stats)), c.banners) << c.stats.chumDestroyCount;
    }
    // The first report comes from the first row: 999 of 1000 is 99.9%, and 24999 of 25000 is
    // 99.996%. Rounding up would show 100 before the achievement is earned.
    EXPECT_EQ(reportsFor(AchieveId::ManEater1).front(), 99) << "99.9% is reported as 99";
    EXPECT_EQ(reportsFor(AchieveId::Nuisance1).front(), 99);
    EXPECT_EQ(events, (std::vector<std::string>{"Achieved - ManEater1", "Achieved - SharkWhisperer1",
                                                "Achieved - Nuisance1", "Achieved - ManEater2", "Achieved - ManEater3",
                                                "Achieved - SharkWhisperer2", "Achieved - SharkWhisperer3",
                                                "Achieved - Nuisance2", "Achieved - Nuisance3"}));
}

// Describes one feat by the manager method that checks it and by the values just below, at and
// just above its threshold. The pointer to member lets one test body serve several methods.
// aboveCounts is false where only the exact value earns the feat.
struct FeatCase {
    const char* name;
    std::optional<AchievementMeta> (AchievementsManager::*check)(int32_t);
    AchieveId id;
    int32_t below, at, above;
    bool aboveCounts;
};

class SingleTurnFeatTest : public AchievementsTest, public ::testing::WithParamInterface<FeatCase> {};

TEST_P(SingleTurnFeatTest, HoldsFromItsThresholdAndShowsEveryTime) {
    const FeatCase& f = GetParam();
    // The outer parentheses are needed because a call binds more tightly than .* does.
    const auto check = [&](int32_t value) { return ((*manager).*f.check)(value); };
    EXPECT_FALSE(check(f.below));
    EXPECT_FALSE(manager->Achieved(f.id));
    // The second pass must bring the banner again although the feat is already earned, unlike the
    // score and lifetime milestones. ASSERT_TRUE ends the test before an empty result is read.
    for (int time = 0; time < 2; ++time) {
        const auto meta = check(f.at);
        ASSERT_TRUE(meta);
        EXPECT_EQ(meta->acId, f.id);
        EXPECT_TRUE(meta->title);
    }
    EXPECT_EQ(check(f.above).has_value(), f.aboveCounts);
    EXPECT_TRUE(manager->Achieved(f.id));
    EXPECT_EQ(events, std::vector<std::string>{"Achieved - " + std::string(sharkpack::achieveIdName(f.id))})
        << "logged only the first time";
    EXPECT_GE(reportsFor(f.id).size(), 2u) << "submitted again every time";
}

// HighVoltage is the row that stops counting above its threshold: 8 earns it, 9 does not. The
// lambda names each run after its feat, and such names may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Feats, SingleTurnFeatTest,
    ::testing::Values(
        FeatCase{"RiskTaker", &AchievementsManager::CheckRiskTaker, AchieveId::RiskTaker, 149, 150, 151, true},
        FeatCase{"HighVoltage", &AchievementsManager::CheckHighVoltage, AchieveId::HighVoltage, 7, 8, 9, false},
        FeatCase{"Wrestler", &AchievementsManager::CheckWrestler, AchieveId::Wrestler, 9, 10, 11, true},
        FeatCase{"CloseQuarters", &AchievementsManager::CheckCloseQuarters, AchieveId::CloseQuarters, 4, 5, 6, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AchievementsTest, SkillsNeedsFiveGamesAveragingAtLeast75) {
    // A reference, so the scores posted here reach the statistics that the manager reads; a copy
    // would leave it with no games.
    Stats& stats = saved->getGameStats();
    for (const int score : {75, 75, 75, 75}) stats.postScore(score);
    EXPECT_FALSE(manager->CheckScoreAverage()) << "four games are not enough";
    stats.postScore(74);
    EXPECT_FALSE(manager->CheckScoreAverage()) << "74.8";
    // Only the last five games count, so the oldest 75 drops out: 75 + 75 + 75 + 74 + 76 = 375,
    // and 375 / 5 is exactly 75. Before this, 374 / 5 gave 74.8.
    stats.postScore(76);
    const auto meta = manager->CheckScoreAverage();
    ASSERT_TRUE(meta) << "exactly 75";
    EXPECT_EQ(meta->acId, AchieveId::Skills);
}

TEST_F(AchievementsTest, ACleanSweepGivesTheHighestTierItsScoreReaches) {
    const struct {
        int32_t score;
        std::vector<AchieveId> banners;
    } cases[] = {
        {19, {}},
        {20, {AchieveId::Tidy1}},
        {99, {AchieveId::Tidy1}},
        {100, {AchieveId::Tidy2}},
        {349, {AchieveId::Tidy2}},
        {350, {AchieveId::Tidy3}},
        {351, {AchieveId::Tidy3}},
    };
    // Just one tier comes back per sweep: 350 gives Tidy3 alone, not the two below it. A tier
    // earned in an earlier row still shows its banner, as at 99, but the log below has it once.
    for (const auto& c : cases) EXPECT_EQ(idsOf(manager->CleanSweep(c.score)), c.banners) << c.score;
    EXPECT_EQ(events, (std::vector<std::string>{"Achieved - Tidy1", "Achieved - Tidy2", "Achieved - Tidy3"}));
}

TEST_F(AchievementsTest, EarnedAchievementsAreGatheredByTheNextSave) {
    EXPECT_FALSE(manager->AchievementsNotSaved());
    manager->CleanSweep(20);
    manager->ScoreHit(10);
    EXPECT_TRUE(manager->AchievementsNotSaved());
    saved->saveData();
    EXPECT_FALSE(manager->AchievementsNotSaved());
    // Tidy1 was earned first but stands second, so the saved list does not follow the order of
    // earning.
    EXPECT_EQ(saved->saveObject().achieves, (std::vector{AchieveId::HighScore1, AchieveId::Tidy1}));
    manager->CleanSweep(20);
    EXPECT_FALSE(manager->AchievementsNotSaved()) << "earning again changes nothing to save";
}

// The game's own instances over a real save file: earn, save, start a new process, load.
class AchievementsSessionTest : public testing_support::SessionTest {};

TEST_F(AchievementsSessionTest, EarnedAchievementsSurviveANewProcess) {
    AchievementsManager::getInstance().CheckHighVoltage(8);
    sharkpack::SavedData::getInstance().saveData();
    // Drops the shared instances, so the next getInstance has to build its state from the save
    // file, as a fresh process does.
    testing_support::resetSession();

    AchievementsManager& reloaded = AchievementsManager::getInstance();
    EXPECT_TRUE(reloaded.Achieved(AchieveId::HighVoltage));
    EXPECT_FALSE(reloaded.Achieved(AchieveId::Wrestler));
    EXPECT_FALSE(reloaded.AchievementsNotSaved()) << "what was loaded needs no saving";

    // HighVoltage is only loaded in this round and Wrestler is newly earned. The save must write
    // both, or the loaded one would be lost.
    reloaded.CheckWrestler(10);
    sharkpack::SavedData::getInstance().saveData();
    testing_support::resetSession();
    // The manager is fetched again because the reference taken above belongs to the session that
    // was just reset.
    EXPECT_TRUE(AchievementsManager::getInstance().Achieved(AchieveId::HighVoltage)) << "a save keeps them all";
    EXPECT_TRUE(AchievementsManager::getInstance().Achieved(AchieveId::Wrestler));
}

}  // namespace
}  // namespace achievements_testing
