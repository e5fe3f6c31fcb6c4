#pragma once

#include <cstdint>
#include <string_view>

namespace sharkpack {

// The 34 achievements. The values are stored in the save file and the member
// names are sent with analytics events, so neither may change.
enum class AchieveId : int32_t {
    HighScore1 = 0,
    HighScore2 = 1,
    HighScore3 = 2,
    HighScore4 = 3,
    HighScore5 = 4,
    HighScore6 = 5,
    HighScore7 = 6,
    Professional1 = 7,
    Professional2 = 8,
    Professional3 = 9,
    ManEater1 = 10,
    ManEater2 = 11,
    ManEater3 = 12,
    ManEater4 = 13,
    SharkWhisperer1 = 14,
    SharkWhisperer2 = 15,
    SharkWhisperer3 = 16,
    Nuisance1 = 17,
    Nuisance2 = 18,
    Nuisance3 = 19,
    Skills = 20,
    Tidy1 = 21,
    Tidy2 = 22,
    Tidy3 = 23,
    RiskTaker = 24,
    Resurrection = 25,
    Committed = 26,
    Rookie = 27,
    HighVoltage = 28,
    CloseQuarters = 29,
    Wrestler = 30,
    BlueChief = 31,
    PurpleChief = 32,
    MagentaChief = 33,
};

constexpr int kAchieveCount = 34;

// Whether `id` is one of the members above (values from a file or a cast may not be).
constexpr bool isAchieveId(AchieveId id) {
    return static_cast<int32_t>(id) >= 0 && static_cast<int32_t>(id) < kAchieveCount;
}

// The member name as written above ("HighScore1"); empty for a value outside the enumeration.
std::string_view achieveIdName(AchieveId id);

}  // namespace sharkpack
