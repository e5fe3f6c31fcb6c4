/*
 * Counts early losses across games and derives the tier from them; the state is passed by value,
 * so the caller must store what each function returns.
 */
#include "rules/Struggle.h"

namespace sharkpack::rules {

namespace {
constexpr int kBasicSuccessScore = 50;  // a score above this clears the record of early losses
}  // namespace

Struggle afterTurnEnd(Struggle s, int score) {
    if (score <= kStrugglingThreshold) return s;
    // A score of 20 to 50 clears only the tier; the kept count restores it in atGameStart.
    s.tier = StruggleTier::None;
    if (score > kBasicSuccessScore) s.triesWithoutBasicSuccess = 0;
    return s;
}

Struggle afterLoss(Struggle s, int score) {
    if (score > kStrugglingThreshold) return s;
    const bool firstLoss = s.triesWithoutBasicSuccess == 0;
    ++s.triesWithoutBasicSuccess;
    s.tier = firstLoss ? StruggleTier::Struggling : StruggleTier::StrugglingMightily;
    return s;
}

Struggle atGameStart(Struggle s) {
    if (s.triesWithoutBasicSuccess == 1)
        s.tier = StruggleTier::Struggling;
    else if (s.triesWithoutBasicSuccess >= 2)
        s.tier = StruggleTier::StrugglingMightily;
    return s;
}

}  // namespace sharkpack::rules
