/*
 * Checks countedProgress against pairs of count and target worked out by hand from one set of
 * statistics and one best score. Achievements without a counter must give no value, which is
 * different from a count of zero.
 */
#include <gtest/gtest.h>

#include "achievements/AchievementProgress.h"

namespace sharkpack {
namespace {

// Each counted achievement follows its own number of the save, capped at its target; the feats count nothing.
TEST(AchievementProgress, FollowsTheNumberEachAchievementCounts) {
    // The five numbers all differ, so reading the wrong one shows up. Several lie between two
    // targets: 7777 is capped at 7000 for ManEater2 but stands as it is against 15000 for
    // ManEater3.
    Stats stats;
    stats.cumulativeScore = 1234;
    stats.chumDestroyCount = 7777;
    stats.sharkCollectCount = 250;
    stats.sharkBiteCount = 30000;
    const int32_t best = 40;
    const struct {
        AchieveId id;
        std::optional<CountedProgress> expected;
    } cases[] = {
        {AchieveId::HighScore1, CountedProgress{10, 10}},  // past it: capped
        {AchieveId::HighScore3, CountedProgress{40, 50}},
        {AchieveId::HighScore7, CountedProgress{40, 1000}},
        {AchieveId::Professional1, CountedProgress{1000, 1000}},
        {AchieveId::Professional2, CountedProgress{1234, 5000}},
        {AchieveId::ManEater2, CountedProgress{7000, 7000}},
        {AchieveId::ManEater3, CountedProgress{7777, 15000}},
        {AchieveId::ManEater4, CountedProgress{7777, 50000}},
        {AchieveId::SharkWhisperer1, CountedProgress{250, 300}},
        {AchieveId::Nuisance1, CountedProgress{25000, 25000}},
        {AchieveId::Nuisance2, CountedProgress{30000, 250000}},
        {AchieveId::Skills, std::nullopt},
        {AchieveId::Tidy1, std::nullopt},
        {AchieveId::Wrestler, std::nullopt},
        {AchieveId::MagentaChief, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(countedProgress(c.id, stats, best), c.expected) << achieveIdName(c.id);
    }
    // 40 of 50. The comparison allows for rounding, as 0.8 has no exact float form.
    EXPECT_FLOAT_EQ(countedProgress(AchieveId::HighScore3, stats, best)->fraction(), 0.8f);
}

}  // namespace
}  // namespace sharkpack
