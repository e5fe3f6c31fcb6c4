#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "core/AchieveId.h"
#include "core/Lessons.h"

namespace sharkpack {

// Adds without wrapping: the sum sticks at the int32 limits. Long-lived counters would rather saturate than
// turn negative, and signed overflow is undefined.
inline int32_t saturatingAdd(int32_t total, int32_t amount) {
    const int64_t sum = int64_t{total} + amount;
    return static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

enum class BoardItemType : int32_t { Chum = 0, SharkIncreaser = 1 };

// One thing on the board of a game in progress: a raft (a swimmer on it) or a pickup.
class SavedBoardItem {
public:
    SavedBoardItem(BoardItemType type, int32_t row, int32_t col) : itemType(type), boardRow(row), boardCol(col) {}

    BoardItemType getItemType() const { return itemType; }
    int32_t getBoardRow() const { return boardRow; }
    int32_t getBoardCol() const { return boardCol; }

    bool operator==(const SavedBoardItem&) const = default;

private:
    BoardItemType itemType;
    int32_t boardRow;
    int32_t boardCol;

public:
    // Only rafts use these; -1 means "not chosen yet".
    int32_t chumLife = 0;
    int32_t chumPerson = -1;
    int32_t chumRotation = -1;
    int32_t chumTopLayer = -1;
};

// A game in progress, kept so it can be resumed after the app is closed.
struct SavedBoardData {
    int32_t currentRound = 0;
    int32_t sharkCount = 0;
    bool achievingBestScore = false;
    bool hasSeenCaveInstruct = false;  // reserved, always false
    bool hasSeenApproachInstruct = false;
    bool hasSeenCloseApproachInstruct = false;
    float launchVelX = 0;
    float launchVelY = 0;
    std::vector<SavedBoardItem> boardItems{};  // every live raft, then every pickup

    bool operator==(const SavedBoardData&) const = default;
};

// Lifetime play statistics.
struct Stats {
    static constexpr std::size_t kMaxLastScores = 10;

    int32_t chumDestroyCount = 0;
    int32_t sharkCollectCount = 0;
    int32_t sharkBiteCount = 0;
    std::optional<std::vector<int32_t>> lastScores{};  // newest first
    int32_t cumulativeScore = 0;

    // Records a finished game. The total saturates instead of wrapping; that clamp is the one place it is
    // not a plain addition.
    void postScore(int32_t score) {
        if (!lastScores) lastScores.emplace();
        lastScores->insert(lastScores->begin(), score);
        if (lastScores->size() > kMaxLastScores) lastScores->pop_back();
        cumulativeScore = saturatingAdd(cumulativeScore, score);
    }

    // Mean of the newest `lastCount` scores, or -1 when fewer have been played (or none are asked for).
    float getRawAverageOfLast(int lastCount) const {
        if (lastCount < 1 || !lastScores || lastScores->size() < static_cast<std::size_t>(lastCount)) return -1;
        int64_t sum = 0;
        for (int i = 0; i < lastCount; ++i) sum += (*lastScores)[i];
        return static_cast<float>(sum) / static_cast<float>(lastCount);
    }

    bool operator==(const Stats&) const = default;
};

// Everything the game keeps between launches.
struct SaveObject {
    int32_t bestScore = 0;
    bool soundOff = false;
    std::unique_ptr<SavedBoardData> inProgressBoardData;
    std::optional<Stats> gameStats;
    std::optional<std::vector<AchieveId>> achieves;
    bool playBenchmarkOne = false;
    bool playBenchmarkTwo = false;
    bool regularThemeActive = true;
    bool playBenchmarkThree = false;
    LessonSet lessonsSeen = 0;  // the rules the game has taught this player

    // Compares the saved board by value, not by address.
    bool operator==(const SaveObject& other) const {
        const bool sameBoard = inProgressBoardData && other.inProgressBoardData
                                   ? *inProgressBoardData == *other.inProgressBoardData
                                   : !inProgressBoardData && !other.inProgressBoardData;
        return sameBoard && bestScore == other.bestScore && soundOff == other.soundOff &&
               gameStats == other.gameStats && achieves == other.achieves &&
               playBenchmarkOne == other.playBenchmarkOne && playBenchmarkTwo == other.playBenchmarkTwo &&
               regularThemeActive == other.regularThemeActive && playBenchmarkThree == other.playBenchmarkThree &&
               lessonsSeen == other.lessonsSeen;
    }
};

}  // namespace sharkpack
