/*
 * Builds the description of one achievement: a title and text in the current language, and its id
 * at the game service if it has one. AchievementMeta::ByAchieveId looks the achievement up in
 * three constant tables in turn, tiered, single and chief, with Skills handled apart because its
 * text takes two numbers. The rows hold only localization keys and thresholds, so the words are
 * fetched anew on each call and nothing is cached here. Numbers become strings before they reach
 * LocalizationManager. The service id comes from a separate array indexed by the enumeration value
 * and does not depend on the texts.
 */
#include "achievements/AchievementMeta.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "localization/LocalizationManager.h"
#include "services/GameServiceIds.h"

namespace sharkpack {

namespace {

const std::string& text(LzKey key) { return LocalizationManager::getInstance().GetString(key); }

std::string textWith(LzKey key, const std::vector<std::string>& subs) {
    return LocalizationManager::getInstance().GetString(key, subs);
}

// Plain decimal, no digit grouping, whatever the language.
std::string decimal(int32_t value) { return std::to_string(value); }

// The shortest form that reads back as the same float: 75.0 is "75".
std::string shortest(float value) {
    // Nine significant digits with sign, point and exponent take about 15 characters, so 32 leave
    // room to spare.
    char buffer[32];
    // For 75.0, one digit prints "8e+01", which reads back as 80, so the loop goes on; two digits
    // print "75", which matches and is returned.
    for (int digits = 1;; ++digits) {  // nine always read back (the browser build has no to_chars for floats)
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
        // The digit limit also ends the loop for a NaN, which never equals itself.
        if (digits >= 9 || std::strtof(buffer, nullptr) == value) return buffer;
    }
}

struct Texts {
    std::string title;
    std::string description;
};

using M = AchievementMeta;

// The numbered series: a "#tier" title over a description that shows the threshold.
struct Tiered {
    AchieveId id;
    LzKey titleKey;
    // Shown in the title only; the description shows the threshold instead.
    int32_t tier;
    // Takes the threshold and returns the finished description, so the series' description key
    // stays inside the function and not in the row.
    std::string (*describe)(int32_t);
    int32_t value;
};

// An id belongs in one table only: the lookup stops at the first match, so a second row for it
// would never be read.
constexpr auto tieredAchievements = std::to_array<Tiered>({
    {AchieveId::HighScore1, LzKey::A_HighScore, 1, &M::HighScoreDesc, M::HighScoreVal1},
    {AchieveId::HighScore2, LzKey::A_HighScore, 2, &M::HighScoreDesc, M::HighScoreVal2},
    {AchieveId::HighScore3, LzKey::A_HighScore, 3, &M::HighScoreDesc, M::HighScoreVal3},
    {AchieveId::HighScore4, LzKey::A_HighScore, 4, &M::HighScoreDesc, M::HighScoreVal4},
    {AchieveId::HighScore5, LzKey::A_HighScore, 5, &M::HighScoreDesc, M::HighScoreVal5},
    {AchieveId::HighScore6, LzKey::A_HighScore, 6, &M::HighScoreDesc, M::HighScoreVal6},
    {AchieveId::HighScore7, LzKey::A_HighScore, 7, &M::HighScoreDesc, M::HighScoreVal7},
    {AchieveId::Professional1, LzKey::A_Professional, 1, &M::ProDesc, M::ProfessionalVal1},
    {AchieveId::Professional2, LzKey::A_Professional, 2, &M::ProDesc, M::ProfessionalVal2},
    {AchieveId::Professional3, LzKey::A_Professional, 3, &M::ProDesc, M::ProfessionalVal3},
    {AchieveId::ManEater1, LzKey::A_ManEater, 1, &M::ManEaterDesc, M::ManEaterVal1},
    {AchieveId::ManEater2, LzKey::A_ManEater, 2, &M::ManEaterDesc, M::ManEaterVal2},
    {AchieveId::ManEater3, LzKey::A_ManEater, 3, &M::ManEaterDesc, M::ManEaterVal3},
    {AchieveId::ManEater4, LzKey::A_ManEater, 4, &M::ManEaterDesc, M::ManEaterVal4},
    {AchieveId::SharkWhisperer1, LzKey::A_SharkWhisper, 1, &M::ShWhispDesc, M::SharkWhispererVal1},
    {AchieveId::SharkWhisperer2, LzKey::A_SharkWhisper, 2, &M::ShWhispDesc, M::SharkWhispererVal2},
    {AchieveId::SharkWhisperer3, LzKey::A_SharkWhisper, 3, &M::ShWhispDesc, M::SharkWhispererVal3},
    {AchieveId::Nuisance1, LzKey::A_Nuisance, 1, &M::NuisanceDesc, M::NuisanceVal1},
    {AchieveId::Nuisance2, LzKey::A_Nuisance, 2, &M::NuisanceDesc, M::NuisanceVal2},
    {AchieveId::Nuisance3, LzKey::A_Nuisance, 3, &M::NuisanceDesc, M::NuisanceVal3},
    {AchieveId::Tidy1, LzKey::A_Tidy, 1, &M::TidyDesc, M::TidyVal1},
    {AchieveId::Tidy2, LzKey::A_Tidy, 2, &M::TidyDesc, M::TidyVal2},
    {AchieveId::Tidy3, LzKey::A_Tidy, 3, &M::TidyDesc, M::TidyVal3},
});

// One of a kind: a plain title over a description with at most one number.
struct Single {
    AchieveId id;
    LzKey titleKey;
    LzKey descKey;
    // Empty when the description has no number to fill in.
    std::optional<int32_t> value;
};

constexpr auto singleAchievements = std::to_array<Single>({
    {AchieveId::RiskTaker, LzKey::A_RiskTaker, LzKey::Ae_RiskTaker, M::RiskTakerVal},
    {AchieveId::Resurrection, LzKey::A_Resurrection, LzKey::Ae_Resurrection, std::nullopt},
    {AchieveId::Committed, LzKey::A_Committed, LzKey::Ae_Committed, std::nullopt},
    {AchieveId::Rookie, LzKey::A_Rookie, LzKey::Ae_Rookie, M::RookieVal},
    {AchieveId::HighVoltage, LzKey::A_HighVoltage, LzKey::Ae_HighVoltage, M::HighVoltageVal},
    {AchieveId::CloseQuarters, LzKey::A_CloseQuarters, LzKey::Ae_CloseQuarters, M::CloseQuartersVal},
    {AchieveId::Wrestler, LzKey::A_Wrestler, LzKey::Ae_Wrestler, M::WrestlerVal},
});

// The chiefs: the colour word goes into both texts.
struct Chief {
    AchieveId id;
    LzKey colorKey;
};

constexpr auto chiefAchievements = std::to_array<Chief>({
    {AchieveId::BlueChief, LzKey::Blue},
    {AchieveId::PurpleChief, LzKey::Purple},
    {AchieveId::MagentaChief, LzKey::Magenta},
});

// A linear search. The pointer refers into the table passed in, which here is a namespace
// constant, so it stays valid after the call; null means no row has this id.
template <class Entry, size_t N>
const Entry* entryFor(const std::array<Entry, N>& entries, AchieveId acId) {
    const auto found = std::find_if(entries.begin(), entries.end(), [acId](const Entry& e) { return e.id == acId; });
    return found == entries.end() ? nullptr : &*found;
}

// The texts as the catalogue words them; none for a value outside the enumeration.
std::optional<Texts> catalogueTexts(AchieveId acId) {
    // HighScore3, for example, gets its title from A_HighScore with "3" and its description from
    // Ae_HighScore with "50".
    if (const Tiered* e = entryFor(tieredAchievements, acId)) {
        return Texts{M::AchieveTitle(e->titleKey, e->tier), e->describe(e->value)};
    }
    if (const Single* e = entryFor(singleAchievements, acId)) {
        // This tests whether a number is present, not whether it is nonzero, so a threshold of 0
        // would still be filled in.
        return Texts{text(e->titleKey), e->value ? textWith(e->descKey, {decimal(*e->value)}) : text(e->descKey)};
    }
    if (const Chief* e = entryFor(chiefAchievements, acId)) {
        // Held by reference across the lookup for the title, so the string must still be there
        // when the description is built from it.
        const std::string& color = text(e->colorKey);
        return Texts{textWith(LzKey::A_ColorChief, {color}), M::ColorDesc(color)};
    }
    if (acId == AchieveId::Skills) {
        // The order of the substitutions matters: the count "5" comes first, then "75".
        return Texts{text(LzKey::A_Skills),
                     textWith(LzKey::Ae_Skills, {decimal(M::SkillsAvgCountVal), shortest(M::SkillsVal)})};
    }
    return std::nullopt;
}

std::optional<std::string> serviceId(AchieveId acId) {
    // Must come before the indexing: the default acId of -1 would turn into a huge index.
    if (!isAchieveId(acId)) return std::nullopt;
    // The array has to follow the order of the enumeration, since the id's value is the index.
    const std::string_view id = game_service_ids::achievements[static_cast<size_t>(acId)];
    // An empty entry is reported as no id at all, so callers need only check for presence.
    return id.empty() ? std::nullopt : std::optional<std::string>(id);
}

}  // namespace

AchievementMeta AchievementMeta::ByAchieveId(AchieveId acId) {
    AchievementMeta meta;
    meta.acId = acId;
    // Without texts, title and description stay unset rather than becoming empty strings.
    if (auto texts = catalogueTexts(acId)) {
        meta.title = std::move(texts->title);
        meta.description = std::move(texts->description);
    }
    meta.androidGcId = serviceId(acId);
    return meta;
}

std::string AchievementMeta::AchieveTitle(LzKey akey, int32_t tier) { return textWith(akey, {decimal(tier)}); }
// This and the other functions from a number to a description must keep the same signature,
// because the tiered table stores them as function pointers.
std::string AchievementMeta::HighScoreDesc(int32_t score) { return textWith(LzKey::Ae_HighScore, {decimal(score)}); }
std::string AchievementMeta::ProDesc(int32_t score) { return textWith(LzKey::Ae_Professional, {decimal(score)}); }
std::string AchievementMeta::ManEaterDesc(int32_t value) { return textWith(LzKey::Ae_ManEater, {decimal(value)}); }
std::string AchievementMeta::ShWhispDesc(int32_t value) { return textWith(LzKey::Ae_SharkWhisper, {decimal(value)}); }
std::string AchievementMeta::NuisanceDesc(int32_t value) { return textWith(LzKey::Ae_Nuisance, {decimal(value)}); }
std::string AchievementMeta::TidyDesc(int32_t value) { return textWith(LzKey::Ae_Tidy, {decimal(value)}); }
// Expects the colour word already translated, not a key.
std::string AchievementMeta::ColorDesc(const std::string& color) { return textWith(LzKey::Ae_ColorChief, {color}); }

}  // namespace sharkpack
