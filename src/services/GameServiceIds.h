#pragma once

#include <array>
#include <string_view>

#include "core/AchieveId.h"

namespace sharkpack {

// Configuration: the identifiers under which the leaderboard and the achievements are registered with the
// platform's game service. They are passed to the service unchanged; this is the one place that holds them.
namespace game_service_ids {

inline constexpr std::string_view bestScoreLeaderboard = "CgkIu9_w8tQREAIQIg";

// Indexed by AchieveId; ManEater4 is not registered, so its entry is empty.
inline constexpr std::array<std::string_view, kAchieveCount> achievements = {
    "CgkIu9_w8tQREAIQAQ",  // HighScore1
    "CgkIu9_w8tQREAIQAg",  // HighScore2
    "CgkIu9_w8tQREAIQAw",  // HighScore3
    "CgkIu9_w8tQREAIQBA",  // HighScore4
    "CgkIu9_w8tQREAIQBQ",  // HighScore5
    "CgkIu9_w8tQREAIQBg",  // HighScore6
    "CgkIu9_w8tQREAIQBw",  // HighScore7
    "CgkIu9_w8tQREAIQCA",  // Professional1
    "CgkIu9_w8tQREAIQCQ",  // Professional2
    "CgkIu9_w8tQREAIQCg",  // Professional3
    "CgkIu9_w8tQREAIQCw",  // ManEater1
    "CgkIu9_w8tQREAIQDA",  // ManEater2
    "CgkIu9_w8tQREAIQDQ",  // ManEater3
    "",                    // ManEater4
    "CgkIu9_w8tQREAIQDg",  // SharkWhisperer1
    "CgkIu9_w8tQREAIQDw",  // SharkWhisperer2
    "CgkIu9_w8tQREAIQEA",  // SharkWhisperer3
    "CgkIu9_w8tQREAIQEQ",  // Nuisance1
    "CgkIu9_w8tQREAIQEg",  // Nuisance2
    "CgkIu9_w8tQREAIQEw",  // Nuisance3
    "CgkIu9_w8tQREAIQFA",  // Skills
    "CgkIu9_w8tQREAIQFQ",  // Tidy1
    "CgkIu9_w8tQREAIQFg",  // Tidy2
    "CgkIu9_w8tQREAIQFw",  // Tidy3
    "CgkIu9_w8tQREAIQGA",  // RiskTaker
    "CgkIu9_w8tQREAIQGQ",  // Resurrection
    "CgkIu9_w8tQREAIQGg",  // Committed
    "CgkIu9_w8tQREAIQGw",  // Rookie
    "CgkIu9_w8tQREAIQHA",  // HighVoltage
    "CgkIu9_w8tQREAIQHQ",  // CloseQuarters
    "CgkIu9_w8tQREAIQHg",  // Wrestler
    "CgkIu9_w8tQREAIQHw",  // BlueChief
    "CgkIu9_w8tQREAIQIA",  // PurpleChief
    "CgkIu9_w8tQREAIQIQ",  // MagentaChief
};

}  // namespace game_service_ids

}  // namespace sharkpack
