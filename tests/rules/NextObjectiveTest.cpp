/*
 * Checks which achievement a player is pointed to next, given what is earned, the current score
 * and the lifetime figures. Most cases are rows of one table, each run as its own named test
 * through a helper that wraps the row's data in the two callbacks the rule takes. The order that
 * emerges is the first two score achievements, a current score close to the next one, lifetime
 * milestones tier by tier, a close best score, and last the side achievements. Separate tests
 * cover the end of that list, how often the lifetime figures are read, and the rounding of the
 * limits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "achievements/Milestones.h"
#include "rules/NextObjective.h"

namespace sharkpack {
// Test failures name the achievement.
inline void PrintTo(AchieveId id, std::ostream* os) { *os << achieveIdName(id); }
}  // namespace sharkpack

namespace sharkpack::rules {
namespace {

using A = AchieveId;

// These lists must stay above the situations table, which copies them during static
// initialisation: objects in one source file are initialised in the order they are defined.
const std::vector<A> firstTwo = {A::HighScore1, A::HighScore2};
const std::vector<A> firstThree = {A::HighScore1, A::HighScore2, A::HighScore3};
const std::vector<A> allHighScores = {A::HighScore1, A::HighScore2, A::HighScore3,
                                      A::HighScore4, A::HighScore5, A::HighScore6};

// Takes the list by value, so the shared constants stay unchanged when a row adds to them.
std::vector<A> plus(std::vector<A> ids, std::initializer_list<A> more) {
    ids.insert(ids.end(), more);
    return ids;
}

// Fields left out of a row's lifetime braces keep their defaults, so a row names only the figures
// that matter to it.
struct Situation {
    const char* name;
    std::vector<A> earned;
    int currentScore;  // 0: asked outside a game
    LifetimeProgress lifetime;
    std::optional<A> suggested;
};

// GoogleTest finds this through the argument's namespace and prints the row's name on failure in
// place of its raw bytes.
void PrintTo(const Situation& s, std::ostream* os) { *os << s.name; }

// The lifetime figures go in as a callback, not a value, so the rule can decide on score alone
// without fetching them.
std::optional<A> suggestionFor(const std::vector<A>& earned, int currentScore, LifetimeProgress lifetime) {
    return nextObjective(
        objectiveCatalogue, currentScore,
        [&](A id) { return std::find(earned.begin(), earned.end(), id) != earned.end(); },
        [&] { return lifetime; });
}

// Many rows come in pairs on either side of a limit: a game at 82 suggests HighScore4, one at 81
// does not. Wrestler is the answer when nothing closer qualifies, being the first side
// achievement. Rows with two qualifying figures fix the priority: bites of 23750 win over a best
// score of 400, and a first-tier ManEater1 wins over a second-tier Nuisance2.
const Situation situations[] = {
    {"a new player", {}, 0, {}, A::HighScore1},
    {"a new player with a big game", {}, 400, {.bestScore = 400}, A::HighScore1},
    {"the second always comes next", {A::HighScore1}, 1, {.bestScore = 10}, A::HighScore2},
    {"a game lost at 41", firstTwo, 41, {}, A::HighScore3},
    {"a game lost at 40, best 40", firstTwo, 40, {.bestScore = 40}, A::HighScore3},
    {"a game lost at 40, best 34", firstTwo, 40, {.bestScore = 34}, A::Wrestler},
    {"outside a game, best 34", firstTwo, 0, {.bestScore = 34}, A::Wrestler},
    {"a game at 82", firstThree, 82, {}, A::HighScore4},
    {"a game at 81", firstThree, 81, {}, A::Wrestler},
    {"a game at 205", plus(firstThree, {A::HighScore4}), 205, {}, A::HighScore5},
    {"a game at 204", plus(firstThree, {A::HighScore4}), 204, {}, A::Wrestler},
    {"a game at 410", plus(firstThree, {A::HighScore4, A::HighScore5}), 410, {}, A::HighScore6},
    {"a game at 409", plus(firstThree, {A::HighScore4, A::HighScore5}), 409, {}, A::Wrestler},
    {"a close game comes before close bites", firstTwo, 41, {.bites = 23750}, A::HighScore3},
    {"bites of 23750 beat a close best", firstTwo, 40, {.bites = 23750, .bestScore = 400}, A::Nuisance1},
    {"bites of 23749", firstTwo, 40, {.bites = 23749, .bestScore = 400}, A::HighScore3},
    {"bites before sharks collected", firstTwo, 0, {.bites = 23750, .sharksCollected = 285}, A::Nuisance1},
    {"sharks collected 285", firstTwo, 0, {.sharksCollected = 285}, A::SharkWhisperer1},
    {"sharks collected 284", firstTwo, 0, {.sharksCollected = 284}, A::Wrestler},
    {"rafts sunk 950", firstTwo, 0, {.raftsSunk = 950}, A::ManEater1},
    {"rafts sunk 949", firstTwo, 0, {.raftsSunk = 949}, A::Wrestler},
    {"lifetime total 950", firstThree, 50, {.totalScore = 950}, A::Professional1},
    {"lifetime total 949", firstThree, 50, {.totalScore = 949}, A::Wrestler},
    {"an earned milestone is skipped", plus(firstTwo, {A::Nuisance1}), 0, {.bites = 237499}, A::Wrestler},
    {"the first tier before the second", plus(firstTwo, {A::Nuisance1}), 0, {.bites = 237500, .raftsSunk = 950},
     A::ManEater1},
    {"bites of 237500", plus(firstTwo, {A::Nuisance1}), 0, {.bites = 237500}, A::Nuisance2},
    {"sharks collected 1140", plus(firstTwo, {A::SharkWhisperer1}), 0, {.sharksCollected = 1140}, A::SharkWhisperer2},
    {"rafts sunk 6650", plus(firstTwo, {A::ManEater1}), 0, {.raftsSunk = 6650}, A::ManEater2},
    {"lifetime total 4750", plus(firstTwo, {A::Professional1}), 0, {.totalScore = 4750}, A::Professional2},
    {"lifetime total 4749", plus(firstTwo, {A::Professional1}), 0, {.totalScore = 4749}, A::Wrestler},
    {"bites of 712500", plus(firstTwo, {A::Nuisance1, A::Nuisance2}), 0, {.bites = 712500}, A::Nuisance3},
    {"sharks collected 2850", plus(firstTwo, {A::SharkWhisperer1, A::SharkWhisperer2}), 0, {.sharksCollected = 2850},
     A::SharkWhisperer3},
    {"rafts sunk 14250", plus(firstTwo, {A::ManEater1, A::ManEater2}), 0, {.raftsSunk = 14250}, A::ManEater3},
    {"lifetime total 9500", plus(firstTwo, {A::Professional1, A::Professional2}), 0, {.totalScore = 9500},
     A::Professional3},
    {"lifetime total 9499", plus(firstTwo, {A::Professional1, A::Professional2}), 0, {.totalScore = 9499},
     A::Wrestler},
    {"best 35", firstTwo, 0, {.bestScore = 35}, A::HighScore3},
    {"best 70", firstThree, 0, {.bestScore = 70}, A::HighScore4},
    {"best 69", firstThree, 0, {.bestScore = 69}, A::Wrestler},
    {"best 175", plus(firstThree, {A::HighScore4}), 0, {.bestScore = 175}, A::HighScore5},
    {"best 174", plus(firstThree, {A::HighScore4}), 0, {.bestScore = 174}, A::Wrestler},
    {"best 350", plus(firstThree, {A::HighScore4, A::HighScore5}), 0, {.bestScore = 350}, A::HighScore6},
    {"best 349", plus(firstThree, {A::HighScore4, A::HighScore5}), 0, {.bestScore = 349}, A::Wrestler},
    {"a close best after every score achievement", allHighScores, 0, {.bestScore = 999}, A::Wrestler},
};

class NextObjectiveRules : public ::testing::TestWithParam<Situation> {};

TEST_P(NextObjectiveRules, PicksTheFirstThatQualifiesInPriorityOrder) {
    const Situation& s = GetParam();
    EXPECT_EQ(suggestionFor(s.earned, s.currentScore, s.lifetime), s.suggested);
}

// Test names may hold only letters, digits and underscores, so other characters become
// underscores: "best 35" turns into "best_35". Names must also be unique within the suite, so two
// rows may not differ in punctuation alone.
INSTANTIATE_TEST_SUITE_P(Situations, NextObjectiveRules, ::testing::ValuesIn(situations), [](const auto& info) {
    std::string name;
    for (const char c : std::string(info.param.name)) name += std::isalnum(c) ? c : '_';
    return name;
});

// With the earlier score and milestone achievements all earned, only the side list is left to
// choose from.
TEST(NextObjectiveRule, SideAchievementsComeInTheirOrderAndThenNothing) {
    std::vector<A> earned = {A::HighScore1, A::HighScore2, A::HighScore3, A::HighScore4, A::HighScore5,
                             A::HighScore6, A::Professional1, A::Professional2, A::Professional3, A::ManEater1,
                             A::ManEater2, A::ManEater3, A::SharkWhisperer1, A::SharkWhisperer2,
                             A::SharkWhisperer3, A::Nuisance1, A::Nuisance2, A::Nuisance3};
    // Figures this high would qualify for the milestones again if an earned one were not skipped.
    const LifetimeProgress everything{
        .bites = 750000, .sharksCollected = 3000, .raftsSunk = 50000, .totalScore = 11000, .bestScore = 1000};
    for (const A side : objectiveCatalogue.sideOrder) {
        EXPECT_EQ(suggestionFor(earned, 1000, everything), side);
        // Marking the suggestion as earned is what moves the next pass on to the following entry.
        // When the loop ends, the whole side list is used up.
        earned.push_back(side);
    }
    EXPECT_EQ(suggestionFor(earned, 1000, everything), std::nullopt)
        << "HighScore7, ManEater4 and the continue and colour achievements are never offered";
}

// The counts are exact. A new player gets HighScore1 and a game at 41 gets HighScore3 with no
// read, while at 40 the milestones and the best score are both consulted on a single read.
TEST(NextObjectiveRule, TheLifetimeFiguresAreReadOnlyWhenTheScoreDoesNotDecide) {
    const struct {
        std::vector<A> earned;
        int currentScore;
        int reads;
    } table[] = {{{}, 0, 0}, {firstTwo, 41, 0}, {firstTwo, 40, 1}, {allHighScores, 0, 1}};
    for (const auto& c : table) {
        int reads = 0;
        nextObjective(
            objectiveCatalogue, c.currentScore,
            [&](A id) { return std::find(c.earned.begin(), c.earned.end(), id) != c.earned.end(); },
            [&] { return ++reads, LifetimeProgress{}; });
        EXPECT_EQ(reads, c.reads) << "score " << c.currentScore;
    }
}

// The limit itself must count as close and one less must not: for 50 with the in-game factor, 41
// passes and 40 fails. Without truncation, a float product landing just above a whole number would
// shut out the limit itself.
TEST(NextObjectiveRule, ClosenessTruncatesItsFloatProduct) {
    const struct {
        int32_t threshold;
        float factor;
        int32_t limit;
    } cases[] = {{50, kActivelyClose, 41},   {500, kActivelyClose, 410},   {300, kMilestoneClose, 285},
                 {750000, kMilestoneClose, 712500}, {50, kBestScoreClose, 35}, {250, kBestScoreClose, 175}};
    for (const auto& c : cases) {
        EXPECT_TRUE(hasComeClose(c.limit, c.threshold, c.factor)) << c.threshold;
        EXPECT_FALSE(hasComeClose(c.limit - 1, c.threshold, c.factor)) << c.threshold;
    }
}

}  // namespace
}  // namespace sharkpack::rules
