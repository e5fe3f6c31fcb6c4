#pragma once

#include <optional>
#include <vector>

#include "rules/Board.h"
#include "rules/RandomRange.h"
#include "rules/Struggle.h"

// What a turn advance does to the board: each piece steps toward the cave, and new pieces come in on the
// outer ring, as many rafts as the score and the struggle tier give.
namespace sharkpack::rules {

// One step of the piece on `from` toward the cave: the diagonal (or straight) step if free, else one of the
// two single-axis steps, the first chosen by a coin (from score 250 on, the one nearer the cave's ring wins
// over a vertical step that stays further out). Claims and returns the square it steps to; when every step is
// taken the piece keeps its own square and none is returned.
std::optional<Square> stepTowardCave(Occupancy& board, Square from, int round, const RandomRange& random);

// The free outer squares a new piece may take, in the order they are drawn from: the top edge, then the right
// edge downward, the bottom edge leftward, the left edge upward. In the first turn only the top edge and the
// upper three rows of each side are eligible.
std::vector<Square> spawnCandidates(const Occupancy& board, int round);
// One of them at random (not claimed), or none when the outer ring is full.
std::optional<Square> spawnSquare(const Occupancy& board, int round, const RandomRange& random);

constexpr int newEnemyPerRoundLimit = 6;  // the most rafts one turn brings in

// How many rafts a turn brings in at this score and tier; drawn from `random` only in the calm tier from
// score 16 to 599.
int newRaftCount(int round, StruggleTier tier, const RandomRange& random);

}  // namespace sharkpack::rules
