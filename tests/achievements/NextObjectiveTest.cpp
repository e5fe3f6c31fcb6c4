/*
 * Checks which achievement the manager suggests next, given the earned set, the saved figures and
 * the score of the game in hand. A table of situations fills the save, asks once, and compares the
 * answer, also requiring that asking sends no report or event. Separate tests pin the description
 * a new player sees and the exact thresholds of the closeness checks.
 */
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

// Must stay above the table that copies it: globals in one source file are initialised from top to
// bottom.
const std::vector<A> firstTwo = {A::HighScore1, A::HighScore2};

// The choice itself is tested in tests/rules; these check that the manager gives it the record's figures.
struct Situation {
    const char* name;
    std::vector<A> earned;
    int currentScore;  // 0: asked outside a game
    Stats stats;
    int bestScore;
    // Empty would mean that no suggestion is expected.
    std::optional<A> suggested;
};

void PrintTo(const Situation& s, std::ostream* os) { *os << s.name; }

// Rows on either side of a threshold come in pairs. With 900 saved and 50 in the current game the
// total is 950 and the lifetime achievement is suggested; with 899 it is 949 and the choice falls
// to another one. This also shows that the running score is added to the saved total.
const Situation situations[] = {
    {"a new player", {}, 0, {}, 0, A::HighScore1},
    {"a game lost at 41", firstTwo, 41, {}, 0, A::HighScore3},
    {"bites of 23750 beat a close best", firstTwo, 40, {.sharkBiteCount = 23750}, 400, A::Nuisance1},
    {"sharks collected 285", firstTwo, 0, {.sharkCollectCount = 285}, 0, A::SharkWhisperer1},
    {"rafts sunk 950", firstTwo, 0, {.chumDestroyCount = 950}, 0, A::ManEater1},
    {"lifetime total 900 + 50", {A::HighScore1, A::HighScore2, A::HighScore3}, 50, {.cumulativeScore = 900}, 0,
     A::Professional1},
    {"lifetime total 899 + 50", {A::HighScore1, A::HighScore2, A::HighScore3}, 50, {.cumulativeScore = 899}, 0,
     A::Wrestler},
    {"best 35", firstTwo, 0, {}, 35, A::HighScore3},
};

class NextObjectiveTest : public AchievementsTest {
protected:
    std::optional<A> suggestionFor(int currentScore) {
        const auto meta = manager->GetNextSuggestedAchievement(currentScore);
        return meta ? std::optional(meta->acId) : std::nullopt;
    }
};

class NextObjectiveSituationTest : public NextObjectiveTest, public ::testing::WithParamInterface<Situation> {};

TEST_P(NextObjectiveSituationTest, ReadsTheRecordsFiguresAndOnlyReads) {
    const Situation& s = GetParam();
    // Repeats the fixture's helper by hand, since a vector does not convert to the
    // initializer_list that the helper takes.
    for (const A id : s.earned) manager->MarkAchievementEarned(AchievementMeta::ByAchieveId(id));
    // Replaces the whole record after the earning, so the row's figures are the ones in force
    // whatever earning did to them.
    saved->getGameStats() = s.stats;
    saved->newScore(s.bestScore);
    // Forgets what the setup reported; anything found below was sent by the suggestion itself.
    reports.clear();
    events.clear();
    EXPECT_EQ(suggestionFor(s.currentScore), s.suggested);
    EXPECT_TRUE(reports.empty() && events.empty()) << "the suggestion only reads";
}

INSTANTIATE_TEST_SUITE_P(Situations, NextObjectiveSituationTest, ::testing::ValuesIn(situations), [](const auto& info) {
    std::string name;
    // Test names may hold only letters, digits and underscores, and must be unique within the
    // suite. "best 35" becomes "best_35", and "900 + 50" becomes "900___50", so rows differing
    // only in punctuation would clash.
    for (const char c : std::string(info.param.name)) name += std::isalnum(c) ? c : '_';
    return name;
});

TEST_F(NextObjectiveTest, ANewPlayerIsOfferedTheFirstHighScore) {
    const auto meta = manager->GetNextSuggestedAchievement(0);
    ASSERT_TRUE(meta);
    EXPECT_EQ(meta->description, "High Score of 10");
}

TEST_F(NextObjectiveTest, TheClosenessTestsTruncateTheirFloatProducts) {
    const struct {
        // A member pointer lets one loop drive all three checks, which share a signature.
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
    // Each limit is the smallest figure that counts as close. For the first row, 41 against 50
    // passes and 40 against 50 does not, so a product rounded up instead of truncated could shift
    // the edge and fail here.
    for (const auto& c : cases) {
        EXPECT_TRUE(((*manager).*c.test)(A::HighScore3, c.limit, c.value)) << c.value;
        EXPECT_FALSE(((*manager).*c.test)(A::HighScore3, c.limit - 1, c.value)) << c.value;
    }
    // Once earned, even a figure at the limit no longer counts as close.
    alreadyEarned({A::HighScore3});
    for (const auto& c : cases) EXPECT_FALSE(((*manager).*c.test)(A::HighScore3, c.limit, c.value)) << "earned";
}

}  // namespace
}  // namespace achievements_testing
