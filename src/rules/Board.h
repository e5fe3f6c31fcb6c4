#pragma once

#include <algorithm>
#include <array>
#include <cmath>

#include "core/GameLimits.h"

// The board's squares, their rings round the cave and which of them are taken. A square's centre is the world
// point (column − 4, row − 4); a piece's square always follows from its position.
namespace sharkpack::rules {

struct Square {
    int row = 0, col = 0;  // row 0 at the bottom, column 0 at the left
    bool operator==(const Square&) const = default;
};

constexpr Square kCave{kCaveSquare, kCaveSquare};
constexpr int kOuterRing = kMapSize / 2;       // the ring of the 32 outer squares
constexpr float kBoardEdge = kMapSize * 0.5f;  // the board's edges, on either side of the cave

// The squares a piece stands on or has claimed as the target of its move, by [row][column].
using Occupancy = std::array<std::array<bool, kMapSize>, kMapSize>;

// The world coordinate of a square index's centre, on either axis.
constexpr float squareCentre(int index) { return static_cast<float>(index - kCaveSquare); }
// The square index of a world coordinate (truncated: meant for pieces standing on square centres).
constexpr int squareIndex(float pos) { return static_cast<int>(pos + kCaveSquare); }
inline Square squareAt(float x, float y) { return {squareIndex(y), squareIndex(x)}; }

// How far out a position lies: the larger of |x| and |y|.
inline float reach(float x, float y) { return std::max(std::abs(x), std::abs(y)); }
// The ring of a position: 0 on the cave, 1 round it, 4 on the 32 outer squares.
inline int ringOf(float x, float y) { return static_cast<int>(std::floor(reach(x, y))); }
// The ring of a square, counted the same way.
inline int ringOf(Square s) { return std::max(std::abs(s.col - kCaveSquare), std::abs(s.row - kCaveSquare)); }
// The ring round the cave, and the cave itself.
bool inDangerZone(float x, float y);

// Takes a free square and says true; a taken one is left as it is.
bool claim(Occupancy& board, Square s);

}  // namespace sharkpack::rules
