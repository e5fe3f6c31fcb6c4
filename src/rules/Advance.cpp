/*
 * Moves one piece a square inward, picks where a new one enters and sets how many rafts a turn
 * adds. A step frees the old square and claims the new one on the shared board, so the order in
 * which pieces move decides who gets a contested square. A spawn square is only picked: until the
 * caller claims it, the next pick may return it again.
 */
#include "rules/Advance.h"

namespace sharkpack::rules {

namespace {

constexpr int kRingRuleFromRound = 250;

int towardCave(int index) { return index == kCaveSquare ? kCaveSquare : index < kCaveSquare ? index + 1 : index - 1; }

struct RandomBand {
    int fromRound;
    int min, max;  // a random count in [min, max)
};
// The calm tier's counts from score 16 on; the table below covers the opening turns.
constexpr int kMost = newEnemyPerRoundLimit + 1;
// Highest band first, since the first match wins: score 120 passes over 600, 400 and 200 and draws
// 3 to 6 from the 100 band.
constexpr RandomBand kCalmBands[] = {{600, newEnemyPerRoundLimit, kMost}, {400, 5, kMost}, {200, 4, kMost},
                                     {100, 3, kMost}, {51, 2, kMost}, {36, 2, 6}, {16, 2, 5}};
// Entry 0 is a filler that keeps the index equal to the round.
constexpr int kCalmOpening[] = {0, 1, 1, 2, 1, 2, 2, 1, 2, 2, 3, 2, 2, 2, 3, 2};  // by round, 1 to 15

}  // namespace

std::optional<Square> stepTowardCave(Occupancy& board, Square from, int round, const RandomRange& random) {
    const Square inward{towardCave(from.row), towardCave(from.col)};
    // Freed before the tries: for a piece in line with the cave, one single-axis step is its own
    // square, which it can then claim and return.
    board[from.row][from.col] = false;
    if (claim(board, inward)) return inward;

    const Square horizontal{from.row, inward.col}, vertical{inward.row, from.col};
    // Drawn even when the ring rule overrides it, so the number of draws does not depend on the
    // round.
    bool horizontalFirst = random(0, 2) == 1;
    // From row 3, column 0 the vertical step stays on ring 4 and the horizontal one reaches ring
    // 3, so horizontal goes first.
    if (round >= kRingRuleFromRound && ringOf(vertical) > ringOf(horizontal)) horizontalFirst = true;
    for (const Square s : horizontalFirst ? std::array{horizontal, vertical} : std::array{vertical, horizontal})
        if (claim(board, s)) return s;
    board[from.row][from.col] = true;
    return std::nullopt;
}

std::vector<Square> spawnCandidates(const Occupancy& board, int round) {
    std::vector<Square> candidates;
    const bool firstTurn = round <= 1;
    auto offer = [&](int row, int col, bool eligible) {
        if (eligible && !board[row][col]) candidates.push_back({row, col});
    };
    constexpr int edge = kMapSize - 1;
    // The four loops split the corners between them, so no square is offered twice; their order
    // decides which square a drawn index means.
    for (int col = 0; col <= edge; ++col) offer(edge, col, true);
    for (int row = edge - 1; row >= 0; --row) offer(row, edge, !firstTurn || row > kCaveSquare);
    for (int col = edge - 1; col >= 0; --col) offer(0, col, !firstTurn);
    for (int row = 1; row <= edge - 1; ++row) offer(row, 0, !firstTurn || row > kCaveSquare);
    return candidates;
}

std::optional<Square> spawnSquare(const Occupancy& board, int round, const RandomRange& random) {
    const std::vector<Square> candidates = spawnCandidates(board, round);
    if (candidates.empty()) return std::nullopt;
    return candidates[static_cast<size_t>(random(0, static_cast<int>(candidates.size())))];
}

int newRaftCount(int round, StruggleTier tier, const RandomRange& random) {
    switch (tier) {
    case StruggleTier::StrugglingMightily: return round <= 12 ? 1 : 2;
    case StruggleTier::Struggling: return round <= 5 ? 1 : 2;
    case StruggleTier::None: break;
    }
    if (round < 16) return kCalmOpening[std::max(round, 1)];
    for (const RandomBand& band : kCalmBands)
        if (round >= band.fromRound) return random(band.min, band.max);
    return 1;
}

}  // namespace sharkpack::rules
