#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/AchieveId.h"
#include "localization/LzKey.h"

namespace sharkpack {

// The achievement catalogue. The static fields are the thresholds the rules compare against (they also appear
// in the texts, so changing one changes what the player reads); an instance describes one achievement for a
// banner or the next-objective display.
class AchievementMeta {
public:
    static constexpr int32_t HighScoreVal1 = 10;
    static constexpr int32_t HighScoreVal2 = 25;
    static constexpr int32_t HighScoreVal3 = 50;
    static constexpr int32_t HighScoreVal4 = 100;
    static constexpr int32_t HighScoreVal5 = 250;
    static constexpr int32_t HighScoreVal6 = 500;
    static constexpr int32_t HighScoreVal7 = 1000;
    static constexpr int32_t ProfessionalVal1 = 1000;
    static constexpr int32_t ProfessionalVal2 = 5000;
    static constexpr int32_t ProfessionalVal3 = 10000;
    static constexpr int32_t ManEaterVal1 = 1000;
    static constexpr int32_t ManEaterVal2 = 7000;
    static constexpr int32_t ManEaterVal3 = 15000;
    static constexpr int32_t ManEaterVal4 = 50000;
    static constexpr int32_t SharkWhispererVal1 = 300;
    static constexpr int32_t SharkWhispererVal2 = 1200;
    static constexpr int32_t SharkWhispererVal3 = 3000;
    static constexpr int32_t NuisanceVal1 = 25000;
    static constexpr int32_t NuisanceVal2 = 250000;
    static constexpr int32_t NuisanceVal3 = 750000;
    static constexpr int32_t SkillsAvgCountVal = 5;
    static constexpr float SkillsVal = 75.0f;
    static constexpr int32_t TidyVal1 = 20;
    static constexpr int32_t TidyVal2 = 100;
    static constexpr int32_t TidyVal3 = 350;
    static constexpr int32_t RiskTakerVal = 150;
    static constexpr int32_t RookieVal = 7;
    static constexpr int32_t HighVoltageVal = 8;
    static constexpr int32_t CloseQuartersVal = 5;
    static constexpr int32_t WrestlerVal = 10;

    // The achievements not tied to a growing number, in the order the next objective offers them.
    static constexpr std::array<AchieveId, 8> sideAchieveOrder = {
        AchieveId::Wrestler,  AchieveId::Tidy1,       AchieveId::CloseQuarters, AchieveId::Tidy2,
        AchieveId::RiskTaker, AchieveId::HighVoltage, AchieveId::Skills,        AchieveId::Tidy3,
    };

    // A fresh descriptor with its texts in the current language. A value outside the enumeration gives one
    // with only acId set.
    static AchievementMeta ByAchieveId(AchieveId acId);

    static std::string AchieveTitle(LzKey akey, int32_t tier);
    static std::string HighScoreDesc(int32_t score);
    static std::string ProDesc(int32_t score);
    static std::string ManEaterDesc(int32_t value);
    static std::string ShWhispDesc(int32_t value);
    static std::string NuisanceDesc(int32_t value);
    static std::string TidyDesc(int32_t value);
    static std::string ColorDesc(const std::string& color);

    const std::optional<std::string>& getGcAchieveId() const { return androidGcId; }

    // A bare notice (the theme unlock) is not an achievement; its acId is outside the enumeration.
    AchieveId acId = static_cast<AchieveId>(-1);
    std::optional<std::string> title;
    std::optional<std::string> description;
    std::optional<std::string> androidGcId;
};

}  // namespace sharkpack
