/*
 * Checks the translation tables and the manager that picks one of them for the device's language.
 * Tests of the manager go through Device, which feeds it a language code by callback, and compare
 * what it looks up with literal texts. Tests of the tables call the builders in kTranslatedTables
 * directly and hold each result against the English table, so a gap shows up there instead of
 * hiding behind the manager's fallback to English.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "host/Text.h"
#include "localization/LocalizationManager.h"
#include "support/HostFixture.h"

namespace {

using sharkpack::LocalizationManager;
using sharkpack::LocalizationMap;
using sharkpack::LzKey;

// A manager whose device language the test can change.
struct Device {
    // Must stay declared before the manager: members are built in this order, and the manager's
    // callback reads this string.
    std::string language;
    LocalizationManager manager;

    // The callback captures this, so a copied or moved Device would hold a manager that still
    // reads the language of the old one. Build each Device where it is used.
    explicit Device(std::string code) : language(std::move(code)), manager([this] { return language; }) {}
    void switchTo(std::string code) {
        language = std::move(code);
        // The new code has to be stored before this call, since the load is what makes the manager
        // follow it.
        manager.LoadLocalizedText();
    }
    std::string text(LzKey key) const { return manager.GetString(key); }
};

// Has to name the last key. The coverage test walks the numbers 0 to kLastKey and expects kLastKey
// + 1 English texts, so a key added behind this one must be put here too.
constexpr int kLastKey = static_cast<int>(LzKey::LessonGaps);
// The locked-theme dialog and the unlock banner.
const LzKey kThemeKeys[] = {LzKey::UnlockThemeTitle, LzKey::UnlockThemeMessage, LzKey::Ok, LzKey::ThemeUnlockedTitle,
                            LzKey::ThemeUnlockedMessage};

// A builder returns its map by value, so callers store the result in a local before they take
// iterators into it.
struct Table {
    const char* name;
    LocalizationMap (*build)();
};
// English is left out because it is the reference the others are compared with. A new language
// needs a line here, or the tests that loop over this list pass it by.
const Table kTranslatedTables[] = {
    {"ChineseSimplified", &sharkpack::ChineseSimplifiedMap::getMap},
    {"ChineseTraditional", &sharkpack::ChineseTraditionalMap::getMap},
    {"French", &sharkpack::FrenchMap::getMap},
    {"German", &sharkpack::GermanMap::getMap},
    {"Italian", &sharkpack::ItalianMap::getMap},
    {"Japanese", &sharkpack::JapaneseMap::getMap},
    {"Korean", &sharkpack::KoreanMap::getMap},
    {"Portuguese", &sharkpack::PortugueseMap::getMap},
    {"Russian", &sharkpack::RussianMap::getMap},
    {"Spanish", &sharkpack::SpanishMap::getMap},
};

// Every "{digits}" in the text.
std::set<std::string> placeholders(const std::string& text) {
    // A set, because a translation may move or repeat a placeholder: "{0} Chief" and "Jefe {0}"
    // both give just "{0}".
    std::set<std::string> found;
    // The search goes on one character after the opening brace, not after the closing one. In
    // "{{0}" the first brace yields "{0", which is no number, and the second still finds "{0}".
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        const size_t close = text.find('}', open);
        if (close == std::string::npos) break;
        const std::string inner = text.substr(open + 1, close - open - 1);
        // The test for empty is needed: find_first_not_of also returns npos for an empty string,
        // so "{}" would pass as a number.
        if (!inner.empty() && inner.find_first_not_of("0123456789") == std::string::npos)
            found.insert(text.substr(open, close - open + 1));
    }
    return found;
}

TEST(Localization, DeviceLanguagePicksTheTable) {
    // The codes vary in case, separator, codeset and modifier. For Chinese a script outranks the
    // region: HK alone gives the traditional table, yet "zh-Hans-HK" gives the simplified one. A
    // language without a table and an empty code both read as English.
    const struct {
        const char* code;
        const char* bestScore;
        const char* colorChief;
    } table[] = {
        {"en", "best score: ", "{0} Chief"},
        {"en-US", "best score: ", "{0} Chief"},
        {"zh-Hans", "最高得分：", "{0} 首领"},
        {"zh-CN", "最高得分：", "{0} 首领"},
        {"zh_SG", "最高得分：", "{0} 首领"},
        {"zh", "最高得分：", "{0} 首领"},
        {"zh-Hant", "最高得分：", "{0} 首領"},
        {"zh-TW", "最高得分：", "{0} 首領"},
        {"ZH_hk", "最高得分：", "{0} 首領"},
        {"zh-MO", "最高得分：", "{0} 首領"},
        {"zh-Hans-HK", "最高得分：", "{0} 首领"},
        {"zh_TW.UTF-8", "最高得分：", "{0} 首領"},
        {"zh_HK@x", "最高得分：", "{0} 首領"},
        {"zh_CN.GB18030", "最高得分：", "{0} 首领"},
        {"de_DE.UTF-8", "Bester Score: ", "{0} Chef"},
        {"de_DE@euro", "Bester Score: ", "{0} Chef"},
        {"fr", "Meilleur score : ", "{0} Chef"},
        {"FR-ca", "Meilleur score : ", "{0} Chef"},
        {"de", "Bester Score: ", "{0} Chef"},
        {"it", "Punteggio migliore: ", "{0} Capo"},
        {"ja", "ベストスコア：", "{0} チーフ"},
        {"ko", "최고 점수: ", "{0} 치프"},
        {"es", "Mejor puntaje: ", "Jefe {0}"},
        {"ru", "Лучший результат: ", "{0} Босс"},
        {"pt", "Melhor pontuação: ", "{0} chefe"},
        {"pt-BR", "Melhor pontuação: ", "{0} chefe"},
        {"nl", "best score: ", "{0} Chief"},
        {"", "best score: ", "{0} Chief"},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.code);
        const Device device(c.code);
        EXPECT_EQ(device.text(LzKey::BestScore), c.bestScore);
        EXPECT_EQ(device.text(LzKey::A_ColorChief), c.colorChief);
    }
}

// A translated device met the locked-theme dialog and the unlock banner in English: each table has its own.
TEST(Localization, TheThemeTextsAreTranslatedInEveryTable) {
    const LocalizationMap english = sharkpack::DefaultLocalizationMap::getMap();
    for (const Table& t : kTranslatedTables) {
        SCOPED_TRACE(t.name);
        const LocalizationMap translated = t.build();
        for (const LzKey key : kThemeKeys) {
            SCOPED_TRACE(static_cast<int>(key));
            const auto found = translated.find(key);
            // An ASSERT, since the next line dereferences the iterator. It ends the whole test, so
            // later tables go unchecked until this one is complete.
            ASSERT_NE(found, translated.end()) << "shown in English";
            EXPECT_NE(found->second, english.at(key)) << "a copy of the English";
        }
        EXPECT_NE(translated.at(LzKey::UnlockThemeMessage).find("25"), std::string::npos) << "the score to reach";
    }
    // These go through the manager, unlike the loop above. Dutch has no table and so shows the
    // English sentence.
    const struct {
        const char* language;
        LzKey key;
        const char* expected;
    } shown[] = {
        {"fr", LzKey::UnlockThemeTitle, "mode zombie"},
        {"de", LzKey::ThemeUnlockedTitle, "Zombie-Modus freigeschaltet"},
        {"ja", LzKey::Ok, "OK"},
        {"zh-Hant", LzKey::UnlockThemeTitle, "殭屍模式"},
        {"en", LzKey::Ok, "ok"},
        {"nl", LzKey::UnlockThemeMessage, "score 25 or higher to unlock zombie mode."},
    };
    for (const auto& c : shown) {
        SCOPED_TRACE(c.language);
        EXPECT_EQ(Device(c.language).text(c.key), c.expected);
    }
}

TEST(Localization, TablesCoverEveryKeyWithTheEnglishPlaceholders) {
    const LocalizationMap english = sharkpack::DefaultLocalizationMap::getMap();
    // With the right size here and every number from 0 to kLastKey found below, no key can lie
    // outside that range.
    EXPECT_EQ(english.size(), static_cast<std::size_t>(kLastKey + 1));
    for (const Table& t : kTranslatedTables) {
        SCOPED_TRACE(t.name);
        const LocalizationMap translated = t.build();
        EXPECT_EQ(translated.size(), english.size());
        for (int k = 0; k <= kLastKey; ++k) {
            SCOPED_TRACE(k);
            const LzKey key = static_cast<LzKey>(k);
            // Stops before english.at(key) below, which would throw on a missing key.
            ASSERT_EQ(english.count(key), 1u);
            const auto found = translated.find(key);
            if (found == translated.end()) {
                // Does not end the test, so one run lists every missing key of every table.
                ADD_FAILURE() << "missing";
            } else {
                EXPECT_EQ(placeholders(found->second), placeholders(english.at(key))) << found->second;
            }
        }
    }
}

// A small letter that has a capital: Latin (with its accented letters) and Cyrillic.
bool startsLowercase(const std::string& text) {
    size_t at = 0;
    // Reads a whole code point, because accented and Cyrillic letters take more than one byte in
    // UTF-8.
    const char32_t c = host::nextCodePoint(text, at);
    // 0xF7 is the division sign, which sits among the small Latin letters. A caption in Chinese,
    // Japanese or Korean script falls outside all three ranges and passes: "é" (0xE9) gives true,
    // "J" (0x4A) false.
    return (c >= U'a' && c <= U'z') || (c >= 0xDF && c <= 0xFF && c != 0xF7) || (c >= 0x430 && c <= 0x45F);
}

// Every button reads like "Play" in the tables we write: a capital first where the script has one. English
// keeps the captions it was given ("restart", "yes", "no", "ok") as they are.
TEST(Localization, TranslatedButtonCaptionsStartWithACapital) {
    const LzKey buttons[] = {LzKey::Play, LzKey::Restart, LzKey::Yes,         LzKey::No,
                             LzKey::PlayAgain, LzKey::Ok, LzKey::CloseScreen};
    for (const Table& t : kTranslatedTables) {
        const LocalizationMap table = t.build();
        for (const LzKey key : buttons)
            EXPECT_FALSE(startsLowercase(table.at(key))) << t.name << ": \"" << table.at(key) << "\"";
    }
    const LocalizationMap english = sharkpack::DefaultLocalizationMap::getMap();
    EXPECT_EQ(english.at(LzKey::Restart), "restart");
    EXPECT_EQ(english.at(LzKey::Ok), "ok");
    // Ok and CloseScreen are separate keys whose English texts differ only in case, so one cannot
    // stand in for the other.
    EXPECT_EQ(english.at(LzKey::CloseScreen), "OK");
}

TEST(Localization, EnglishDeviceSharesTheDefaultTable) {
    const Device english("en-GB");
    // Checked first, because two null tables would also compare equal on the next line.
    ASSERT_NE(english.manager.defaultLocalizedText(), nullptr);
    EXPECT_EQ(english.manager.localizedText(), english.manager.defaultLocalizedText());
    EXPECT_TRUE(english.manager.isEnglishDevice());

    const Device dutch("nl");
    // Null means that no translation is loaded; lookups then fall back to the default table,
    // though the device does not count as English.
    EXPECT_EQ(dutch.manager.localizedText(), nullptr);
    EXPECT_FALSE(dutch.manager.isEnglishDevice());
}

TEST(Localization, UnknownKeyReadsAsQuestionMark) {
    const Device device("fr");
    // A number that no table holds, so the lookup fails in French and again in the English
    // fallback.
    const LzKey unknown = static_cast<LzKey>(999);
    EXPECT_EQ(device.text(unknown), "?");
    EXPECT_EQ(device.manager.GetString(unknown, {"x"}), "?");
}

TEST(Localization, SubstitutesPlaceholders) {
    // A placeholder without a substitute stays as it is: one value for Ae_Skills leaves "{1}" in
    // the text. Inserted text is not scanned again: "Jefe {0}" with "{1}" and "x" gives "Jefe
    // {1}", not "Jefe x".
    const struct {
        const char* language;
        LzKey key;
        std::vector<std::string> subs;
        const char* expected;
    } table[] = {
        {"en", LzKey::Ae_HighScore, {"100"}, "High Score of 100"},
        {"en", LzKey::Ae_Skills, {"10", "40"}, "Average score of last 10 games - Over 40"},
        {"en", LzKey::Ae_Skills, {"10"}, "Average score of last 10 games - Over {1}"},
        {"en", LzKey::A_ColorChief, {}, "{0} Chief"},
        {"es", LzKey::A_ColorChief, {"{1}", "x"}, "Jefe {1}"},
        {"ja", LzKey::Ae_Skills, {"10", "40"}, "直近10ゲームの平均スコア - 40超え"},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(Device(c.language).manager.GetString(c.key, c.subs), c.expected);
    }
    const Device spanish("es");
    const std::string blueChief = spanish.manager.GetString(LzKey::A_ColorChief, {spanish.text(LzKey::Blue)});
    // rfind with position 0 can match only at the start, so this asks whether the text begins with
    // "Jefe ".
    EXPECT_EQ(blueChief.rfind("Jefe ", 0), 0u) << blueChief;
    EXPECT_EQ(blueChief, "Jefe " + spanish.text(LzKey::Blue));
}

TEST(Localization, ReloadFollowsTheDeviceLanguage) {
    Device device("fr");
    // Kept for the comparisons below, which ask for the very same table: one rebuilt with equal
    // texts would fail them.
    const LocalizationManager::SharedMap french = device.manager.localizedText();

    device.switchTo("fr-CA");  // same language: the table is kept, not rebuilt
    EXPECT_EQ(device.manager.localizedText(), french);

    device.switchTo("nl");  // no table for Dutch: French stays
    EXPECT_EQ(device.manager.localizedText(), french);
    // What a missing table does depends on what came before: a Device that starts in Dutch reads
    // English, while one that switches to it goes on in French.
    EXPECT_EQ(device.text(LzKey::Play), "Jouer");
    EXPECT_FALSE(device.manager.isEnglishDevice());

    device.switchTo("de");
    EXPECT_EQ(device.text(LzKey::BestScore), "Bester Score: ");

    device.switchTo("en");
    EXPECT_EQ(device.manager.localizedText(), device.manager.defaultLocalizedText());
    EXPECT_EQ(device.text(LzKey::BestScore), "best score: ");
}

TEST(Localization, SpecialThemeRewordsEnglishSunbathers) {
    // Rewording needs both the special theme and an English device. The Dutch row shows the
    // difference: its text is English by fallback, yet the sunbathers stay. Ae_ColorChief has
    // nothing to reword and comes back as looked up.
    const struct {
        const char* language;
        bool special;
        LzKey key;
        const char* expected;  // null: the text as looked up
    } table[] = {
        {"en", true, LzKey::Instruct2, "oh no!! the monsters floated closer!"},
        {"en", true, LzKey::Instruct3, "the monsters moved closer to your cave!"},
        {"en", true, LzKey::HintDescription, "You are supposed to aim at the monster."},
        {"en", true, LzKey::Ae_ColorChief, nullptr},
        {"en", false, LzKey::Instruct2, "oh no!! the sunbathers floated closer!"},
        {"en", false, LzKey::HintDescription, "You are supposed to aim at the sunbather."},
        {"fr", true, LzKey::Instruct2, nullptr},
        {"nl", true, LzKey::Instruct3, "the sunbathers moved closer to your cave!"},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(static_cast<int>(c.key)));
        const Device device(c.language);
        const std::string expected = c.expected ? c.expected : device.text(c.key);
        EXPECT_EQ(device.manager.themedString(c.key, c.special), expected);
    }
}

class LocalizationSingleton : public testing_support::HostTest {};

TEST_F(LocalizationSingleton, LivesForTheProcess) {
    LocalizationManager& manager = LocalizationManager::getInstance();
    // Compares addresses: both calls must return the one object.
    EXPECT_EQ(&manager, &LocalizationManager::getInstance());
    // The test sets no language, so it only rules out "?", the answer for a key found in no table.
    EXPECT_NE(manager.GetString(LzKey::Play), "?");
}

}  // namespace
