/*
 * Tells positions near the cave from the rest and marks squares as taken.
 */
#include "rules/Board.h"

namespace sharkpack::rules {

namespace {
// Just above 1, the reach of pieces centred on ring 1.
constexpr float kDangerZoneReach = 1.1f;
}  // namespace

bool inDangerZone(float x, float y) { return reach(x, y) < kDangerZoneReach; }

bool claim(Occupancy& board, Square s) {
    if (board[s.row][s.col]) return false;
    board[s.row][s.col] = true;
    return true;
}

}  // namespace sharkpack::rules
