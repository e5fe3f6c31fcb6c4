#include "persistence/SaveBounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>

#include "core/GameLimits.h"

// Only the standard library and constant headers: the fuzzer builds this file on its own.

namespace sharkpack {

namespace {

constexpr int32_t kFirstStoredRound = 2;  // a game is kept from its second turn on
// A shot's speed is the launch speed up to float rounding of its direction; this is far looser than that
// and far tighter than any value that would stall or fling the pack.
constexpr double kSpeedTolerance = 1e-3 * kLaunchSpeed;

std::string text(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

std::string range(int32_t low, int32_t high) { return std::to_string(low) + " to " + std::to_string(high); }

std::optional<std::string> outside(const char* what, int32_t value, int32_t low, int32_t high) {
    if (value >= low && value <= high) return std::nullopt;
    return std::string(what) + " " + std::to_string(value) + " is outside " + range(low, high);
}

// A shot's velocity, as kept at its launch, or none at all (a board kept between turns).
bool isShotVelocity(float x, float y) {
    if (x == 0 && y == 0) return true;
    if (std::fpclassify(x) == FP_SUBNORMAL || std::fpclassify(y) == FP_SUBNORMAL) return false;
    return std::abs(std::hypot(double{x}, double{y}) - kLaunchSpeed) <= kSpeedTolerance;
}

// The pack starts at kStartingSharkCount and grows by one per pickup, and at most one pickup comes in per
// turn: so many turns can never make more.
constexpr int32_t kMaxSharkCount = kStartingSharkCount + kMaxRound - 1;

// A raft's own values: alive, with a life no higher than the score it came in at, and a person, pose and
// top layer that the game draws (or -1, not drawn yet).
std::optional<std::string> raftProblem(const SavedBoardItem& raft, int32_t round) {
    if (auto bad = outside("a raft's life", raft.chumLife, 1, round)) return bad;
    if (auto bad = outside("a raft's person", raft.chumPerson, -1, kMaxPersonsPerTheme - 1)) return bad;
    if (auto bad = outside("a raft's pose", raft.chumRotation, -1, 1)) return bad;
    return outside("a raft's top layer", raft.chumTopLayer, -1, 1);
}

std::optional<std::string> pickupProblem(const SavedBoardItem& pickup) {
    const SavedBoardItem plain(BoardItemType::SharkIncreaser, pickup.getBoardRow(), pickup.getBoardCol());
    if (pickup == plain) return std::nullopt;
    return "a pickup carries a raft's values";
}

std::optional<std::string> squareProblem(int32_t row, int32_t col) {
    if (row < 0 || row >= kMapSize || col < 0 || col >= kMapSize)
        return "an item at row " + std::to_string(row) + ", column " + std::to_string(col) + " is off the board";
    if (row == kCaveSquare && col == kCaveSquare) return std::string("an item stands on the cave");
    return std::nullopt;
}

// Every raft, then every pickup, each on a square of its own.
std::optional<std::string> itemsProblem(const SavedBoardData& board) {
    std::array<std::array<bool, kMapSize>, kMapSize> taken{};
    bool pickupsBegun = false;
    for (const SavedBoardItem& item : board.boardItems) {
        const int32_t row = item.getBoardRow(), col = item.getBoardCol();
        if (auto bad = squareProblem(row, col)) return bad;
        if (taken[row][col])
            return "two items stand on row " + std::to_string(row) + ", column " + std::to_string(col);
        taken[row][col] = true;
        switch (item.getItemType()) {
        case BoardItemType::Chum:
            if (pickupsBegun) return std::string("a raft is listed after a pickup");
            if (auto bad = raftProblem(item, board.currentRound)) return bad;
            break;
        case BoardItemType::SharkIncreaser:
            pickupsBegun = true;
            if (auto bad = pickupProblem(item)) return bad;
            break;
        default: return "an item has the unknown type " + std::to_string(static_cast<int32_t>(item.getItemType()));
        }
    }
    return std::nullopt;
}

// Clamps one lifetime value into [low, high], noting the change.
void clampInto(int32_t& value, int32_t low, int32_t high, const std::string& what, std::vector<std::string>& changes) {
    const int32_t clamped = std::clamp(value, low, high);
    if (clamped == value) return;
    changes.push_back(what + " " + std::to_string(value) + " is outside " + range(low, high) + "; it is now " +
                      std::to_string(clamped));
    value = clamped;
}

void boundStats(Stats& stats, std::vector<std::string>& changes) {
    // Lifetime totals only grow, and saturate rather than wrap: only a negative one is out of reach.
    constexpr int32_t kUnbounded = std::numeric_limits<int32_t>::max();
    clampInto(stats.chumDestroyCount, 0, kUnbounded, "the count of rafts sunk", changes);
    clampInto(stats.sharkCollectCount, 0, kUnbounded, "the count of sharks collected", changes);
    clampInto(stats.sharkBiteCount, 0, kUnbounded, "the count of bites", changes);
    clampInto(stats.cumulativeScore, 0, kUnbounded, "the total score", changes);
    if (stats.lastScores)
        for (int32_t& score : *stats.lastScores) clampInto(score, 0, kMaxRound, "a recent score", changes);
}

// Keeps each achievement the game knows, once.
void boundAchievements(std::vector<AchieveId>& achieves, std::vector<std::string>& changes) {
    std::vector<AchieveId> kept;
    for (AchieveId id : achieves) {
        const int32_t number = static_cast<int32_t>(id);
        if (number < 0 || number >= kAchieveCount) {
            changes.push_back("achievement " + std::to_string(number) + " is unknown; it is dropped");
        } else if (std::find(kept.begin(), kept.end(), id) != kept.end()) {
            changes.push_back("achievement " + std::to_string(number) + " is listed twice; the repeat is dropped");
        } else {
            kept.push_back(id);
        }
    }
    achieves = std::move(kept);
}

// Keeps the lessons the game knows; a bit past them is a later game's or damage, and teaches nothing here.
void boundLessons(LessonSet& seen, std::vector<std::string>& changes) {
    const LessonSet unknown = seen & static_cast<LessonSet>(~kAllLessons);
    if (unknown == 0) return;
    changes.push_back("the lessons seen hold the unknown bits " + std::to_string(unknown) + "; they are dropped");
    seen &= kAllLessons;
}

}  // namespace

std::optional<std::string> unplayableBoardReason(const SavedBoardData& board) {
    if (auto bad = outside("its round", board.currentRound, kFirstStoredRound, kMaxRound)) return bad;
    if (auto bad = outside("its pack of sharks", board.sharkCount, kStartingSharkCount, kMaxSharkCount)) return bad;
    if (board.hasSeenCaveInstruct) return std::string("its reserved cave-instruction flag is set");
    if (!isShotVelocity(board.launchVelX, board.launchVelY))
        return "its launch velocity (" + text(board.launchVelX) + ", " + text(board.launchVelY) +
               ") is not a shot's: a shot flies at " + text(kLaunchSpeed) + ", and a board between turns has none";
    return itemsProblem(board);
}

BoundedSave boundSave(SaveObject save) {
    BoundedSave bounded;
    if (save.inProgressBoardData) {
        if (auto bad = unplayableBoardReason(*save.inProgressBoardData)) {
            bounded.changes.push_back("the game in progress is dropped: " + *bad);
            save.inProgressBoardData.reset();
        }
    }
    clampInto(save.bestScore, 0, kMaxRound, "the best score", bounded.changes);
    if (save.gameStats) boundStats(*save.gameStats, bounded.changes);
    if (save.achieves) boundAchievements(*save.achieves, bounded.changes);
    boundLessons(save.lessonsSeen, bounded.changes);
    bounded.save = std::move(save);
    return bounded;
}

}  // namespace sharkpack
