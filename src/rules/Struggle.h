#pragma once

namespace sharkpack {

// How often the player has lost early lately; eases the start of the next games.
enum class StruggleTier { None = 0, Struggling = 1, StrugglingMightily = 2 };

namespace rules {

constexpr int kStrugglingThreshold = 19;  // the highest final score that counts as an early loss

// Early losses since the last game past a score of 50, and the tier they put the player in.
struct Struggle {
    int triesWithoutBasicSuccess = 0;
    StruggleTier tier = StruggleTier::None;
    bool operator==(const Struggle&) const = default;
};

// A turn ended at `score`: from 20 the tier is calm for the rest of the game, and above 50 the losses are
// forgiven.
Struggle afterTurnEnd(Struggle s, int score);
// A game was lost at `score`: an early loss counts, the first making the player struggle, later ones more.
Struggle afterLoss(Struggle s, int score);
// A game starts in the tier its losses give (none leaves the tier as it is).
Struggle atGameStart(Struggle s);

}  // namespace rules
}  // namespace sharkpack
