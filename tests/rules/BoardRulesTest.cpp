/*
 * Checks the conversion between world positions and board squares, the distance rings around the
 * cave, and the claiming of squares. Positions run from -4 to 4 and squares from 0 to 8, with the
 * cave at the middle.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "rules/Board.h"

namespace sharkpack::rules {
namespace {

TEST(BoardRules, PositionsAndSquaresConvertBothWays) {
    const struct {
        float pos;
        int square;
    } table[] = {{-4.0f, 0}, {4.0f, 8}, {0.0f, 4}, {-3.0f, 1}, {2.0f, 6}, {3.999f, 7}};
    for (const auto& c : table) {
        EXPECT_EQ(squareIndex(c.pos), c.square) << c.pos;
        // Only whole positions survive the round trip: 3.999 falls in square 7, whose centre is 3.
        if (std::floor(c.pos) == c.pos) {
            EXPECT_FLOAT_EQ(squareCentre(c.square), c.pos);
        }
    }
    EXPECT_EQ(squareAt(0, 0), kCave);
    EXPECT_EQ(squareAt(-4, 3), (Square{7, 0})) << "row from y, column from x";
}

TEST(BoardRules, RingsAndTheDangerZone) {
    const struct {
        float x, y;
        int ring;
        bool danger;
    } table[] = {{0, 0, 0, true},    {1, 1, 1, true},    {-1, 0, 1, true},   {1.09f, 0, 1, true}, {1.1f, 0, 1, false},
                 {2, 0, 2, false},   {-2, 2, 2, false},  {3, -1, 3, false},  {-4, 3, 4, false},   {4, -4, 4, false}};
    // The danger zone is not simply ring 1: x = 1.09 and x = 1.1 share that ring, but only the
    // first is in danger.
    for (const auto& c : table) {
        EXPECT_EQ(ringOf(c.x, c.y), c.ring) << c.x << "," << c.y;
        EXPECT_EQ(inDangerZone(c.x, c.y), c.danger) << c.x << "," << c.y;
        EXPECT_EQ(ringOf(squareAt(c.x, c.y)), c.ring) << "a square's ring is its centre's";
    }
}

TEST(BoardRules, ASquareCanBeClaimedOnce) {
    Occupancy board{};
    EXPECT_TRUE(claim(board, {2, 3}));
    EXPECT_FALSE(claim(board, {2, 3}));
    EXPECT_TRUE(board[2][3]);
    // Catches a claim that swaps row and column.
    EXPECT_FALSE(board[3][2]);
}

}  // namespace
}  // namespace sharkpack::rules
