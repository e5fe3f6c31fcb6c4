/*
 * Runs the rules that place new pieces on the outer ring and step them toward the cave, against
 * small hand-built boards. Randomness comes from a scripted source that also logs the ranges it
 * was asked for, so a test can check both the outcome and whether a draw took place at all.
 * Squares are written row first, with row 8 as the top edge and column 0 as the left. Stepping a
 * piece rewrites the board it is given, while choosing a spawn square leaves the board alone, so
 * the tests look at the board after the call too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "rules/Advance.h"

namespace sharkpack::rules {
namespace {

// A random source that answers from a script and keeps every range it was asked for.
class ScriptedRandom {
public:
    explicit ScriptedRandom(std::vector<int> answers = {}) : answers_(std::move(answers)) {}
    // The returned function captures this, so the ScriptedRandom has to outlive each use of it,
    // and successive sources from one object share the same script position and log.
    RandomRange source() {
        return [this](int min, int max) {
            asked.emplace_back(min, max);
            // Once the script runs out, the lowest value is given, so an empty script means the
            // lowest draw throughout.
            const int a = next_ < answers_.size() ? answers_[next_++] : min;
            // The upper bound is exclusive: for the range {0, 2} a scripted 5 comes back as 1.
            return std::clamp(a, min, max - 1);
        };
    }
    std::vector<std::pair<int, int>> asked;

private:
    std::vector<int> answers_;
    size_t next_ = 0;
};

// Occupancy is indexed row first, then column. The empty braces start each square as free, so only
// the listed ones are taken.
Occupancy taken(std::initializer_list<Square> squares) {
    Occupancy board{};
    for (const Square s : squares) board[s.row][s.col] = true;
    return board;
}

// Builds the ring independently of the rules, to check them against. Each corner lies on two edges
// and would appear twice, so the search drops repeats: 4 edges of 9 squares less 4 shared corners
// leaves 32.
std::vector<Square> outerRing() {
    std::vector<Square> ring;
    for (int i = 0; i < kMapSize; ++i)
        for (const Square s : {Square{0, i}, Square{8, i}, Square{i, 0}, Square{i, 8}})
            if (std::find(ring.begin(), ring.end(), s) == ring.end()) ring.push_back(s);
    return ring;
}

// Turns squares into ordered pairs for a comparison that ignores order. It also hides duplicates,
// so a caller that cares must check the size as well.
std::set<std::pair<int, int>> asSet(const std::vector<Square>& squares) {
    std::set<std::pair<int, int>> set;
    for (const Square s : squares) set.insert({s.row, s.col});
    return set;
}

TEST(AdvanceRules, NewRaftCountFollowsTierAndScore) {
    const struct {
        StruggleTier tier;
        int round;
        int count;       // with the lowest draw
        int min, max;    // the range drawn from, when one is
    } table[] = {
        {StruggleTier::StrugglingMightily, 1, 1, 0, 0}, {StruggleTier::StrugglingMightily, 12, 1, 0, 0},
        {StruggleTier::StrugglingMightily, 13, 2, 0, 0}, {StruggleTier::StrugglingMightily, 900, 2, 0, 0},
        {StruggleTier::Struggling, 5, 1, 0, 0},          {StruggleTier::Struggling, 6, 2, 0, 0},
        {StruggleTier::Struggling, 700, 2, 0, 0},
        {StruggleTier::None, 1, 1, 0, 0},  {StruggleTier::None, 2, 1, 0, 0},  {StruggleTier::None, 3, 2, 0, 0},
        {StruggleTier::None, 4, 1, 0, 0},  {StruggleTier::None, 5, 2, 0, 0},  {StruggleTier::None, 6, 2, 0, 0},
        {StruggleTier::None, 7, 1, 0, 0},  {StruggleTier::None, 8, 2, 0, 0},  {StruggleTier::None, 9, 2, 0, 0},
        {StruggleTier::None, 10, 3, 0, 0}, {StruggleTier::None, 11, 2, 0, 0}, {StruggleTier::None, 12, 2, 0, 0},
        {StruggleTier::None, 13, 2, 0, 0}, {StruggleTier::None, 14, 3, 0, 0}, {StruggleTier::None, 15, 2, 0, 0},
        {StruggleTier::None, 16, 2, 2, 5},   {StruggleTier::None, 35, 2, 2, 5},   {StruggleTier::None, 36, 2, 2, 6},
        {StruggleTier::None, 50, 2, 2, 6},   {StruggleTier::None, 51, 2, 2, 7},   {StruggleTier::None, 99, 2, 2, 7},
        {StruggleTier::None, 100, 3, 3, 7},  {StruggleTier::None, 199, 3, 3, 7},  {StruggleTier::None, 200, 4, 4, 7},
        {StruggleTier::None, 399, 4, 4, 7},  {StruggleTier::None, 400, 5, 5, 7},  {StruggleTier::None, 599, 5, 5, 7},
        {StruggleTier::None, 600, 6, 6, 7},  {StruggleTier::None, 999, 6, 6, 7},
    };
    // A fresh source for each row keeps the log to that row's draws. Its script is empty, so a
    // drawn count equals the range's minimum: round 100 draws from {3, 7} and gives 3.
    for (const auto& c : table) {
        ScriptedRandom random;
        EXPECT_EQ(newRaftCount(c.round, c.tier, random.source()), c.count)
            << "round " << c.round << " tier " << static_cast<int>(c.tier);
        // A max of 0 marks a row where the count is fixed, and then the log must be empty: a
        // needless draw fails the test even if the count is right.
        const std::vector<std::pair<int, int>> drawn =
            c.max == 0 ? std::vector<std::pair<int, int>>{} : std::vector{std::pair{c.min, c.max}};
        EXPECT_EQ(random.asked, drawn) << "round " << c.round << " tier " << static_cast<int>(c.tier);
    }
}

// Starting from (8, 0), a coin of 1 tries (8, 1) first and 0 tries (7, 0) first. If the first
// choice is taken the other is used, and with both taken the result is nullopt.
TEST(AdvanceRules, ACornerPieceStepsDiagonallyThenAlongAnEdgeThenStays) {
    const Square corner{8, 0};
    const struct {
        const char* name;
        Occupancy board;
        int coin;
        std::optional<Square> to;
    } table[] = {
        {"the diagonal", taken({}), 0, Square{7, 1}},
        {"diagonal taken, heads: sideways", taken({{7, 1}}), 1, Square{8, 1}},
        {"diagonal taken, tails: down", taken({{7, 1}}), 0, Square{7, 0}},
        {"sideways taken too", taken({{7, 1}, {8, 1}}), 1, Square{7, 0}},
        {"down taken too", taken({{7, 1}, {7, 0}}), 0, Square{8, 1}},
        {"all three taken: it stays", taken({{7, 1}, {8, 1}, {7, 0}}), 1, std::nullopt},
    };
    // Each row is copied because the step changes the board, and the table is const.
    for (auto c : table) {
        c.board[corner.row][corner.col] = true;
        ScriptedRandom random({c.coin});
        EXPECT_EQ(stepTowardCave(c.board, corner, 30, random.source()), c.to) << c.name;
        // When the piece stays there is no target, so the corner stands in for it and one check
        // covers both outcomes.
        const Square holds = c.to.value_or(corner);
        EXPECT_TRUE(c.board[holds.row][holds.col]) << c.name << ": the piece holds the square it is on";
        if (c.to) {
            EXPECT_FALSE(c.board[corner.row][corner.col]) << c.name << ": and has left its old one";
        }
    }
}

// Both calls share one source. The first must leave the log empty, so the single {0, 2} found at
// the end can only come from the second.
TEST(AdvanceRules, TheCoinIsDrawnOnlyWhenTheDiagonalIsTaken) {
    ScriptedRandom random;
    Occupancy board = taken({{8, 0}});
    stepTowardCave(board, {8, 0}, 30, random.source());
    EXPECT_TRUE(random.asked.empty());
    board = taken({{8, 0}, {7, 1}});
    stepTowardCave(board, {8, 0}, 30, random.source());
    EXPECT_EQ(random.asked, (std::vector<std::pair<int, int>>{{0, 2}}));
}

// A piece in row 4 or column 4 is already level with the cave on one axis, so its diagonal step
// changes the other axis alone: (5, 4) goes straight to (4, 4).
TEST(AdvanceRules, PiecesOnTheMiddleLinesStepStraightOrStay) {
    const struct {
        Square from;
        Occupancy board;
        std::optional<Square> to;
    } table[] = {
        {{4, 8}, taken({}), Square{4, 7}},
        {{5, 4}, taken({}), kCave},
        {{4, 0}, taken({}), Square{4, 1}},
    };
    for (auto c : table) {
        c.board[c.from.row][c.from.col] = true;
        ScriptedRandom random;
        EXPECT_EQ(stepTowardCave(c.board, c.from, 30, random.source()), c.to);
    }
    // Blocked straight ahead, one of the single-axis steps is its own square: it "steps" there, or stays.
    for (const int coin : {0, 1}) {
        // Here the result is the piece's own square, not the nullopt a boxed-in corner piece gets.
        // Old and new square are the same, so clearing the old one after marking the new would
        // wrongly leave it empty.
        Occupancy board = taken({{4, 8}, {4, 7}});
        ScriptedRandom random({coin});
        EXPECT_EQ(stepTowardCave(board, {4, 8}, 30, random.source()), (Square{4, 8})) << coin;
        EXPECT_TRUE(board[4][8]);
    }
}

// Coin 0 stands for the vertical step and 1 for the horizontal. From (6, 8) these are (5, 8) and
// (6, 7), and at round 250 both coins must give (6, 7).
TEST(AdvanceRules, FromScore250TheOuterVerticalStepYieldsToTheHorizontal) {
    const struct {
        int round;
        Square from, diagonal;
        int coin;
        Square to;
    } table[] = {
        {250, {6, 8}, {5, 7}, 0, {6, 7}},  // the vertical step (5, 8) stays on the outer ring: sideways first
        {250, {6, 8}, {5, 7}, 1, {6, 7}},
        {249, {6, 8}, {5, 7}, 0, {5, 8}},  // below 250 the coin decides
        {249, {6, 8}, {5, 7}, 1, {6, 7}},
        {250, {8, 6}, {7, 5}, 0, {7, 6}},  // here the vertical step is the inner one: no rule, the coin decides
        {250, {8, 6}, {7, 5}, 1, {8, 5}},
    };
    for (const auto& c : table) {
        // The diagonal is blocked in each row, since otherwise the piece would take it and the
        // choice between the single-axis steps would never arise.
        Occupancy board = taken({c.from, c.diagonal});
        ScriptedRandom random({c.coin});
        EXPECT_EQ(stepTowardCave(board, c.from, c.round, random.source()), c.to)
            << "round " << c.round << " coin " << c.coin;
    }
}

TEST(AdvanceRules, TheFirstTurnOffersTheTopEdgeAndTheUpperSidesInOrder) {
    const std::vector<Square> first = spawnCandidates(taken({}), 1);
    const std::vector<Square> expected = {{8, 0}, {8, 1}, {8, 2}, {8, 3}, {8, 4}, {8, 5}, {8, 6}, {8, 7},
                                          {8, 8}, {7, 8}, {6, 8}, {5, 8}, {5, 0}, {6, 0}, {7, 0}};
    // Order is compared too, because a spawn draw is an index into the free candidates and a
    // reordering would change which square a given draw yields.
    EXPECT_EQ(first, expected);

    const std::vector<Square> later = spawnCandidates(taken({}), 2);
    // An assertion that stops the test, as the indexing below needs 32 entries. Together with the
    // set comparison it also rules out repeated squares.
    ASSERT_EQ(later.size(), 32u) << "every outer square from the second turn on";
    EXPECT_EQ(asSet(later), asSet(outerRing()));
    EXPECT_EQ(later[9], (Square{7, 8})) << "the right edge downward";
    EXPECT_EQ(later[17], (Square{0, 7})) << "then the bottom edge leftward";
    EXPECT_EQ(later[25], (Square{1, 0})) << "then the left edge upward";
}

TEST(AdvanceRules, ASpawnTakesTheDrawnFreeSquareAndNoneWhenTheRingIsFull) {
    Occupancy board = taken({{8, 0}, {8, 2}});
    ScriptedRandom random({1});
    // With (8, 0) and (8, 2) taken, 30 of the 32 squares are free, hence the range {0, 30}. Index
    // 0 is (8, 1) and index 1 is (8, 3).
    EXPECT_EQ(spawnSquare(board, 5, random.source()), (Square{8, 3})) << "the second free one";
    EXPECT_EQ(random.asked, (std::vector<std::pair<int, int>>{{0, 30}}));
    EXPECT_FALSE(board[8][3]) << "the caller claims it";

    for (const Square s : outerRing()) board[s.row][s.col] = true;
    ScriptedRandom none;
    EXPECT_EQ(spawnSquare(board, 40, none.source()), std::nullopt);
    EXPECT_TRUE(none.asked.empty()) << "nothing is drawn";
}

}  // namespace
}  // namespace sharkpack::rules
