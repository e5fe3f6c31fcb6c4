/*
 * Settles the four locale variables into one code by precedence; LocalizationManager is asked only
 * whether a LANGUAGE entry has a table.
 */
#include "localization/DesktopLanguage.h"

#include <cstdlib>
#include <sstream>

#include "localization/LocalizationManager.h"

namespace sharkpack {

namespace {

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    // getenv gives null for an unset variable, and a std::string must not be built from null.
    return value ? value : "";
}

// "C", "POSIX" and their codeset variants such as "C.UTF-8".
bool isPlainLocale(const std::string& locale) {
    const std::string name = locale.substr(0, locale.find_first_of(".@"));
    return name == "C" || name == "POSIX";
}

}  // namespace

LocaleEnvironment LocaleEnvironment::fromProcess() {
    return {variable("LANGUAGE"), variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG")};
}

std::string desktopLanguage(const LocaleEnvironment& env) {
    const std::string& locale = !env.lcAll.empty() ? env.lcAll : !env.lcMessages.empty() ? env.lcMessages : env.lang;
    // LANGUAGE=fr alone thus gives "C", not "fr".
    if (locale.empty()) return env.language.empty() ? "" : "C";  // without a locale variable a program runs in C
    if (isPlainLocale(locale)) return locale;
    std::istringstream entries(env.language);
    // Empty entries, as in "pt::en", are skipped. English counts as having a table, so "en:fr"
    // stops at "en".
    for (std::string entry; std::getline(entries, entry, ':');)
        if (!entry.empty() && LocalizationManager::hasTable(entry)) return entry;
    return locale;
}

}  // namespace sharkpack
