/*
 * Turns an achievement's value into its name by using the value as the index into a fixed table.
 */
#include "core/AchieveId.h"

#include <array>

namespace sharkpack {

std::string_view achieveIdName(AchieveId id) {
    // Order matters: Tidy1 has the value 21 and so stands at index 21. A name too many fails to
    // compile, but one too few leaves an empty view at the end.
    static constexpr std::array<std::string_view, kAchieveCount> names = {
        "HighScore1", "HighScore2",    "HighScore3",      "HighScore4",      "HighScore5",      "HighScore6",
        "HighScore7", "Professional1", "Professional2",   "Professional3",   "ManEater1",       "ManEater2",
        "ManEater3",  "ManEater4",     "SharkWhisperer1", "SharkWhisperer2", "SharkWhisperer3", "Nuisance1",
        "Nuisance2",  "Nuisance3",     "Skills",          "Tidy1",           "Tidy2",           "Tidy3",
        "RiskTaker",  "Resurrection",  "Committed",       "Rookie",          "HighVoltage",     "CloseQuarters",
        "Wrestler",   "BlueChief",     "PurpleChief",     "MagentaChief",
    };
    return isAchieveId(id) ? names[static_cast<size_t>(id)] : std::string_view{};
}

}  // namespace sharkpack
