/*
 * Drives a single Struggle value through a scripted series of losses, turn ends and game starts,
 * checking its tier and its count after each one.
 */
#include <gtest/gtest.h>

#include "rules/Struggle.h"

namespace sharkpack::rules {
namespace {

TEST(StruggleRules, TheTierFollowsEarlyLossesAndRecovers) {
    const struct {
        enum { Loss, TurnEnd, Start } event;
        // Not read for Start rows, where the 0 is only a filler.
        int score;
        StruggleTier tier;
        // The count outlives the tier: a turn end at 20 drops the tier to None but leaves 2, so
        // the next Start brings StrugglingMightily back. A turn end at 50 still keeps the 2, while
        // 51 clears it to 0.
        int count;
    } steps[] = {
        {steps->Start, 0, StruggleTier::None, 0},
        {steps->Loss, 19, StruggleTier::Struggling, 1},
        {steps->Start, 0, StruggleTier::Struggling, 1},
        {steps->Loss, 5, StruggleTier::StrugglingMightily, 2},
        {steps->Start, 0, StruggleTier::StrugglingMightily, 2},
        {steps->TurnEnd, 19, StruggleTier::StrugglingMightily, 2},
        {steps->TurnEnd, 20, StruggleTier::None, 2},
        {steps->Loss, 20, StruggleTier::None, 2},  // 20 is not an early loss
        {steps->Start, 0, StruggleTier::StrugglingMightily, 2},
        {steps->TurnEnd, 50, StruggleTier::None, 2},
        {steps->TurnEnd, 51, StruggleTier::None, 0},
        {steps->Start, 0, StruggleTier::None, 0},
        {steps->Loss, 3, StruggleTier::Struggling, 1},
        {steps->Loss, 0, StruggleTier::StrugglingMightily, 2},
        {steps->Loss, 19, StruggleTier::StrugglingMightily, 3},
    };
    Struggle s;
    int i = 0;
    // s carries over from row to row, so the order of the rows matters.
    for (const auto& step : steps) {
        if (step.event == step.Loss) s = afterLoss(s, step.score);
        if (step.event == step.TurnEnd) s = afterTurnEnd(s, step.score);
        if (step.event == step.Start) s = atGameStart(s);
        EXPECT_EQ(s.tier, step.tier) << "step " << i;
        EXPECT_EQ(s.triesWithoutBasicSuccess, step.count) << "step " << i;
        ++i;
    }
}

}  // namespace
}  // namespace sharkpack::rules
