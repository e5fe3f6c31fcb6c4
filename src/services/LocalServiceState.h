#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sharkpack {

// What the desktop's local game service keeps for the player: the best-score leaderboard and the achievement
// progress, stored as one small JSON file (see docs/services.md).
struct LeaderboardEntry {
    int64_t score = 0;
    std::string date;  // ISO 8601 UTC of the report that set the score

    bool operator==(const LeaderboardEntry&) const = default;
};

struct LocalServiceState {
    static constexpr std::size_t kLeaderboardSize = 20;

    // Best first; among equal scores the newest first. At most kLeaderboardSize entries.
    std::vector<LeaderboardEntry> leaderboard;
    // Achievement identifier → whole percent 0..100; 100 is unlocked.
    std::map<std::string, int> achievements;
    // The score reported last: a report that does not fall below it continues the same game.
    std::optional<int64_t> lastReported;

    bool operator==(const LocalServiceState&) const = default;
};

// The game reports its score at every turn end, so one game reports 1, 2, 3, …; the table keeps one entry per
// game (the game's latest score) rather than one per turn. A report below the one before starts a new game.
void recordScore(LocalServiceState& state, int64_t score, std::string date);

// Progress never goes back, as on a platform service; `percent` is clamped to 0..100 and rounded down.
// True when the stored progress changed.
bool recordProgress(LocalServiceState& state, const std::string& achievementId, double percent);

std::string encodeServiceState(const LocalServiceState& state);
// Bounded: a text that breaks the format in any way (version, types, ranges, order, sizes) gives nullopt.
std::optional<LocalServiceState> decodeServiceState(std::string_view text);

}  // namespace sharkpack
