/*
 * Checks which language the game takes from a desktop's locale variables, at two levels. The first
 * test hands made-up environments straight to desktopLanguage; the second starts the game as a
 * process with such variables and looks for a translated text in the scene it dumps on the way
 * out.
 */
#include <gtest/gtest.h>

#include <string>

#include "localization/DesktopLanguage.h"
#include "support/GameProcess.h"

namespace {

using sharkpack::desktopLanguage;
using sharkpack::LocaleEnvironment;

TEST(DesktopLanguage, ReadsTheLocaleVariablesAsGettextDoes) {
    const struct {
        const char* why;
        LocaleEnvironment env;  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
        // The winning value comes back as written, with its codeset: "de_DE.UTF-8" is not cut to
        // "de". Empty means that no variable decided.
        const char* chosen;
    } table[] = {
        {"nothing set: the platform decides", {"", "", "", ""}, ""},
        {"LANG alone", {"", "", "", "de_DE.UTF-8"}, "de_DE.UTF-8"},
        {"LC_MESSAGES before LANG", {"", "", "fr_FR.UTF-8", "de_DE.UTF-8"}, "fr_FR.UTF-8"},
        {"LC_ALL before both", {"", "it_IT.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8"}, "it_IT.UTF-8"},
        {"LANGUAGE before the locale", {"es", "it_IT.UTF-8", "", "de_DE.UTF-8"}, "es"},
        {"the first LANGUAGE entry with a table", {"nl:pt_BR:fr", "", "", "de_DE.UTF-8"}, "pt_BR"},
        {"empty LANGUAGE entries skipped", {"::ja", "", "", "en_US.UTF-8"}, "ja"},
        {"no LANGUAGE entry with a table", {"nl:sv", "", "", "de_DE.UTF-8"}, "de_DE.UTF-8"},
        {"LANGUAGE ignored under C", {"fr", "C", "", "de_DE.UTF-8"}, "C"},
        {"LANGUAGE ignored under POSIX", {"fr", "", "", "POSIX"}, "POSIX"},
        {"LANGUAGE ignored under C.UTF-8", {"fr", "", "C.UTF-8", "de_DE.UTF-8"}, "C.UTF-8"},
        {"LANGUAGE without a locale: C", {"fr", "", "", ""}, "C"},
    };
    for (const auto& c : table) EXPECT_EQ(desktopLanguage(c.env), c.chosen) << c.why;
}

TEST(DesktopLanguage, TheGameShowsTheLanguageOfTheDesktopsMessages) {
    testing_support::TempDir dir;
    const std::string dump = (dir / "scene.json").string();
    // LANG says English here, so a German text can only come from LC_MESSAGES; the two variables
    // that would outrank it are set to empty.
    const testing_support::GameProcess run = testing_support::runSharkpack(
        {"--headless", "--skip-intro", "--seconds", "1", "--data-dir", dir.str(), "--dump", dump},
        {"LANGUAGE=", "LC_ALL=", "LC_MESSAGES=de_DE.UTF-8", "LANG=en_US.UTF-8"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The opening quote ties the match to the start of a JSON string; no closing quote follows
    // because the score comes after the text.
    EXPECT_NE(testing_support::readText(dump).find("\"Bester Score: "), std::string::npos)
        << "LC_MESSAGES says German";
}

}  // namespace
