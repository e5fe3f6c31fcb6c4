#pragma once

#include <string>

namespace sharkpack {

// The locale variables of a Linux desktop; an empty value counts as unset, as it does for every program.
struct LocaleEnvironment {
    std::string language;    // LANGUAGE: a colon list such as "pt_BR:pt:en"
    std::string lcAll;       // LC_ALL
    std::string lcMessages;  // LC_MESSAGES
    std::string lang;        // LANG

    static LocaleEnvironment fromProcess();
};

// The language to show, chosen as gettext chooses a program's messages: the locale is the first of LC_ALL,
// LC_MESSAGES and LANG that is set (C when none is); unless it is C or POSIX, the first entry of LANGUAGE
// that has a table goes before it. Empty when none of the four is set, so that the platform's own default
// applies.
std::string desktopLanguage(const LocaleEnvironment& env);

}  // namespace sharkpack
