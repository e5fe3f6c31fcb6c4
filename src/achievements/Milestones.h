/*
 * Holds the tables that pair each numeric achievement with the number that earns it. Awarding,
 * progress display and the choice of the next objective all read these tables, so a changed entry
 * changes all three together. Banners for several tiers reached at once come out in table order.
 */
#pragma once

#include <array>
#include <cstdint>

#include "core/AchieveId.h"
#include "achievements/AchievementMeta.h"
#include "rules/NextObjective.h"

namespace sharkpack {

using rules::Milestone;

// HighScore7 is left out on purpose: ScoreHit awards it by a rule of its own, and being listed
// here would give it progress reports and re-sends.
inline constexpr std::array<Milestone, 6> highScoreMilestones = {{
    {AchieveId::HighScore1, AchievementMeta::HighScoreVal1},
    {AchieveId::HighScore2, AchievementMeta::HighScoreVal2},
    {AchieveId::HighScore3, AchievementMeta::HighScoreVal3},
    {AchieveId::HighScore4, AchievementMeta::HighScoreVal4},
    {AchieveId::HighScore5, AchievementMeta::HighScoreVal5},
    {AchieveId::HighScore6, AchievementMeta::HighScoreVal6},
}};

// The lifetime series, each in three tiers.
using Series = std::array<Milestone, 3>;

// Measured against the total score, to which ScoreHit adds the game still being played.
inline constexpr Series professionalSeries = {{
    {AchieveId::Professional1, AchievementMeta::ProfessionalVal1},
    {AchieveId::Professional2, AchievementMeta::ProfessionalVal2},
    {AchieveId::Professional3, AchievementMeta::ProfessionalVal3},
}};

// Measured against chumDestroyCount. ManEater4 has no entry, so ProcessAchievement never gets to
// see it.
inline constexpr Series manEaterSeries = {{
    {AchieveId::ManEater1, AchievementMeta::ManEaterVal1},
    {AchieveId::ManEater2, AchievementMeta::ManEaterVal2},
    {AchieveId::ManEater3, AchievementMeta::ManEaterVal3},
}};

// Measured against sharkCollectCount.
inline constexpr Series sharkWhispererSeries = {{
    {AchieveId::SharkWhisperer1, AchievementMeta::SharkWhispererVal1},
    {AchieveId::SharkWhisperer2, AchievementMeta::SharkWhispererVal2},
    {AchieveId::SharkWhisperer3, AchievementMeta::SharkWhispererVal3},
}};

// Measured against sharkBiteCount.
inline constexpr Series nuisanceSeries = {{
    {AchieveId::Nuisance1, AchievementMeta::NuisanceVal1},
    {AchieveId::Nuisance2, AchievementMeta::NuisanceVal2},
    {AchieveId::Nuisance3, AchievementMeta::NuisanceVal3},
}};

// What the next-objective choice can offer, in its order.
inline constexpr rules::ObjectiveCatalogue objectiveCatalogue{
    .highScores = highScoreMilestones,
    .bites = nuisanceSeries,
    .sharksCollected = sharkWhispererSeries,
    .raftsSunk = manEaterSeries,
    .totalScore = professionalSeries,
    .sideOrder = AchievementMeta::sideAchieveOrder,
};

}  // namespace sharkpack
