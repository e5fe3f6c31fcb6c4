#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "localization/LzKey.h"
#include "localization/tables/LocalizationTables.h"

namespace sharkpack {

// The texts of the device language, with English behind every missing one.
class LocalizationManager {
public:
    using LanguageSource = std::function<std::string()>;
    using SharedMap = std::shared_ptr<const LocalizationMap>;

    // Languages with a table of their own; Unknown before the first load, Other for the rest.
    enum class Language {
        Unknown,
        English,
        ChineseSimplified,
        ChineseTraditional,
        French,
        German,
        Italian,
        Japanese,
        Korean,
        Portuguese,
        Russian,
        Spanish,
        Other,
    };

    // The game's manager, reading the language of the current host's platform on first use.
    static LocalizationManager& getInstance();
    // Drops the instance; the next getInstance chooses the language again, as a new process would.
    static void resetInstance();

    // `systemLanguage` gives a code such as "en-US", "pt_BR" or "zh-Hant" (any case), or a locale name such as
    // "zh_TW.UTF-8", whose codeset and modifier are ignored.
    explicit LocalizationManager(LanguageSource systemLanguage);
    LocalizationManager(const LocalizationManager&) = delete;
    LocalizationManager& operator=(const LocalizationManager&) = delete;

    // Picks the table of the device language again; cheap when the language is unchanged. A language
    // without a table keeps the table already chosen (none, so English, on the first load).
    void LoadLocalizedText();

    // "?" when no table has the key. The reference stays valid until the next LoadLocalizedText.
    const std::string& GetString(LzKey key) const;
    // The text with {0}, {1}, ... replaced by subs[0], subs[1], ...; a placeholder without a sub stays.
    std::string GetString(LzKey key, const std::vector<std::string>& subs) const;
    // The text as the special theme words it: on English devices the sunbathers become monsters.
    std::string themedString(LzKey key, bool specialThemeActive) const;

    // Whether the language of `code` has a table (English has the default one).
    static bool hasTable(const std::string& code);

    bool isEnglishDevice() const { return currentLanguageCode_ == Language::English; }
    const SharedMap& defaultLocalizedText() const { return defaultLocalizedText_; }
    const SharedMap& localizedText() const { return localizedText_; }

private:
    LanguageSource systemLanguage_;
    SharedMap defaultLocalizedText_;
    SharedMap localizedText_;
    const std::string missingTextString_ = "?";
    Language currentLanguageCode_ = Language::Unknown;
    bool defaultLoaded_ = false;
};

}  // namespace sharkpack
