#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "achievements/AchievementsFixture.h"

namespace achievements_testing {
namespace {

using sharkpack::Stats;
using A = AchieveId;

const std::vector<A> firstTwo = {A::HighScore1, A::HighScore2};
const std::vector<A> firstThree = {A::HighScore1, A::HighScore2, A::HighScore3};
const std::vector<A> allHighScores = {A::HighScore1, A::HighScore2, A::HighScore3,
                                      A::HighScore4, A::HighScore5, A::HighScore6};

std::vector<A> plus(std::vector<A> ids, std::initializer_list<A> more) {
    ids.insert(ids.end(), more);
    return ids;
}

struct Situation {
    const char* name;
    std::vector<A> earned;
    int currentScore;  // 0: asked outside a game
    Stats stats;
    int bestScore;
    std::optional<A> suggested;
};

void PrintTo(const Situation& s, std::ostream* os) { *os << s.name; }

const Situation situations[] = {
    {"a new player", {}, 0, {}, 0, A::HighScore1},
    {"a new player with a big game", {}, 400, {}, 400, A::HighScore1},
    {"the second always comes next", {A::HighScore1}, 1, {}, 10, A::HighScore2},
    {"a game lost at 41", firstTwo, 41, {}, 0, A::HighScore3},
    {"a game lost at 40, best 40", firstTwo, 40, {}, 40, A::HighScore3},
    {"a game lost at 40, best 34", firstTwo, 40, {}, 34, A::Wrestler},
    {"outside a game, best 34", firstTwo, 0, {}, 34, A::Wrestler},
    {"a game at 82", firstThree, 82, {}, 0, A::HighScore4},
    {"a game at 81", firstThree, 81, {}, 0, A::Wrestler},
    {"a game at 205", plus(firstThree, {A::HighScore4}), 205, {}, 0, A::HighScore5},
    {"a game at 204", plus(firstThree, {A::HighScore4}), 204, {}, 0, A::Wrestler},
    {"a game at 410", plus(firstThree, {A::HighScore4, A::HighScore5}), 410, {}, 0, A::HighScore6},
    {"a game at 409", plus(firstThree, {A::HighScore4, A::HighScore5}), 409, {}, 0, A::Wrestler},
    {"a close game comes before close bites", firstTwo, 41, {.sharkBiteCount = 23750}, 0, A::HighScore3},
    {"bites of 23750 beat a close best", firstTwo, 40, {.sharkBiteCount = 23750}, 400, A::Nuisance1},
    {"bites of 23749", firstTwo, 40, {.sharkBiteCount = 23749}, 400, A::HighScore3},
    {"bites before sharks collected",
     firstTwo,
     0,
     {.sharkCollectCount = 285, .sharkBiteCount = 23750},
     0,
     A::Nuisance1},
    {"sharks collected 285", firstTwo, 0, {.sharkCollectCount = 285}, 0, A::SharkWhisperer1},
    {"sharks collected 284", firstTwo, 0, {.sharkCollectCount = 284}, 0, A::Wrestler},
    {"rafts sunk 950", firstTwo, 0, {.chumDestroyCount = 950}, 0, A::ManEater1},
    {"rafts sunk 949", firstTwo, 0, {.chumDestroyCount = 949}, 0, A::Wrestler},
    {"lifetime total 900 + 50", firstThree, 50, {.cumulativeScore = 900}, 0, A::Professional1},
    {"lifetime total 899 + 50", firstThree, 50, {.cumulativeScore = 899}, 0, A::Wrestler},
    {"an earned milestone is skipped", plus(firstTwo, {A::Nuisance1}), 0, {.sharkBiteCount = 237499}, 0, A::Wrestler},
    {"the first tier before the second",
     plus(firstTwo, {A::Nuisance1}),
     0,
     {.chumDestroyCount = 950, .sharkBiteCount = 237500},
     0,
     A::ManEater1},
    {"bites of 237500", plus(firstTwo, {A::Nuisance1}), 0, {.sharkBiteCount = 237500}, 0, A::Nuisance2},
    {"sharks collected 1140",
     plus(firstTwo, {A::SharkWhisperer1}),
     0,
     {.sharkCollectCount = 1140},
     0,
     A::SharkWhisperer2},
    {"rafts sunk 6650", plus(firstTwo, {A::ManEater1}), 0, {.chumDestroyCount = 6650}, 0, A::ManEater2},
    {"lifetime total 4750", plus(firstTwo, {A::Professional1}), 0, {.cumulativeScore = 4750}, 0, A::Professional2},
    {"lifetime total 4749", plus(firstTwo, {A::Professional1}), 0, {.cumulativeScore = 4749}, 0, A::Wrestler},
    {"bites of 712500", plus(firstTwo, {A::Nuisance1, A::Nuisance2}), 0, {.sharkBiteCount = 712500}, 0, A::Nuisance3},
    {"sharks collected 2850",
     plus(firstTwo, {A::SharkWhisperer1, A::SharkWhisperer2}),
     0,
     {.sharkCollectCount = 2850},
     0,
     A::SharkWhisperer3},
    {"rafts sunk 14250", plus(firstTwo, {A::ManEater1, A::ManEater2}), 0, {.chumDestroyCount = 14250}, 0, A::ManEater3},
    {"lifetime total 9500",
     plus(firstTwo, {A::Professional1, A::Professional2}),
     0,
     {.cumulativeScore = 9500},
     0,
     A::Professional3},
    {"lifetime total 9499",
     plus(firstTwo, {A::Professional1, A::Professional2}),
     0,
     {.cumulativeScore = 9499},
     0,
     A::Wrestler},
    {"best 35", firstTwo, 0, {}, 35, A::HighScore3},
    {"best 70", firstThree, 0, {}, 70, A::HighScore4},
    {"best 69", firstThree, 0, {}, 69, A::Wrestler},
    {"best 175", plus(firstThree, {A::HighScore4}), 0, {}, 175, A::HighScore5},
    {"best 174", plus(firstThree, {A::HighScore4}), 0, {}, 174, A::Wrestler},
    {"best 350", plus(firstThree, {A::HighScore4, A::HighScore5}), 0, {}, 350, A::HighScore6},
    {"best 349", plus(firstThree, {A::HighScore4, A::HighScore5}), 0, {}, 349, A::Wrestler},
    {"a close best after every score achievement", allHighScores, 0, {}, 999, A::Wrestler},
};

class NextObjectiveTest : public AchievementsTest {
protected:
    std::optional<A> suggestionFor(int currentScore) {
        const auto meta = manager->GetNextSuggestedAchievement(currentScore);
        return meta ? std::optional(meta->acId) : std::nullopt;
    }
};

class NextObjectiveSituationTest : public NextObjectiveTest, public ::testing::WithParamInterface<Situation> {};

TEST_P(NextObjectiveSituationTest, PicksTheFirstThatQualifiesInPriorityOrder) {
    const Situation& s = GetParam();
    for (const A id : s.earned) manager->MarkAchievementEarned(AchievementMeta::ByAchieveId(id));
    saved->getGameStats() = s.stats;
    saved->newScore(s.bestScore);
    reports.clear();
    events.clear();
    EXPECT_EQ(suggestionFor(s.currentScore), s.suggested);
    EXPECT_TRUE(reports.empty() && events.empty()) << "the suggestion only reads";
}

INSTANTIATE_TEST_SUITE_P(Situations, NextObjectiveSituationTest, ::testing::ValuesIn(situations), [](const auto& info) {
    std::string name;
    for (const char c : std::string(info.param.name)) name += std::isalnum(c) ? c : '_';
    return name;
});

TEST_F(NextObjectiveTest, ANewPlayerIsOfferedTheFirstHighScore) {
    const auto meta = manager->GetNextSuggestedAchievement(0);
    ASSERT_TRUE(meta);
    EXPECT_EQ(meta->description, "High Score of 10");
}

TEST_F(NextObjectiveTest, SideAchievementsComeInTheirOrderAndThenNothing) {
    alreadyEarned({A::HighScore1, A::HighScore2, A::HighScore3, A::HighScore4, A::HighScore5, A::HighScore6,
                   A::Professional1, A::Professional2, A::Professional3, A::ManEater1, A::ManEater2, A::ManEater3,
                   A::SharkWhisperer1, A::SharkWhisperer2, A::SharkWhisperer3, A::Nuisance1, A::Nuisance2,
                   A::Nuisance3});
    saved->newScore(1000);
    saved->getGameStats() =
        Stats{.chumDestroyCount = 50000, .sharkCollectCount = 3000, .sharkBiteCount = 750000, .cumulativeScore = 10000};
    for (const A side : AchievementMeta::sideAchieveOrder) {
        EXPECT_EQ(suggestionFor(1000), side);
        manager->MarkAchievementEarned(AchievementMeta::ByAchieveId(side));
    }
    EXPECT_EQ(suggestionFor(1000), std::nullopt)
        << "HighScore7, ManEater4 and the continue and colour achievements are never offered";
}

TEST_F(NextObjectiveTest, TheClosenessTestsTruncateTheirFloatProducts) {
    const struct {
        bool (sharkpack::AchievementsManager::*test)(A, int32_t, int32_t) const;
        int32_t value;
        int32_t limit;
    } cases[] = {
        {&sharkpack::AchievementsManager::activelyCloseToHighScoreAchieve, 50, 41},
        {&sharkpack::AchievementsManager::activelyCloseToHighScoreAchieve, 500, 410},
        {&sharkpack::AchievementsManager::closeToMilestoneAchieve, 300, 285},
        {&sharkpack::AchievementsManager::closeToMilestoneAchieve, 750000, 712500},
        {&sharkpack::AchievementsManager::closeToHighScoreAchieve, 50, 35},
        {&sharkpack::AchievementsManager::closeToHighScoreAchieve, 250, 175},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(((*manager).*c.test)(A::HighScore3, c.limit, c.value)) << c.value;
        EXPECT_FALSE(((*manager).*c.test)(A::HighScore3, c.limit - 1, c.value)) << c.value;
    }
    alreadyEarned({A::HighScore3});
    for (const auto& c : cases) EXPECT_FALSE(((*manager).*c.test)(A::HighScore3, c.limit, c.value)) << "earned";
}

}  // namespace
}  // namespace achievements_testing
