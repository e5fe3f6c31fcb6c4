/*
 * Lists the table builders under readable names and the printable ASCII characters. Both are made
 * on the first call and kept until the process ends, so the returned references stay valid.
 */
#include "localization/tables/LocalizationTables.h"

namespace sharkpack {

const std::vector<NamedTable>& everyLocalizationTable() {
    // Holds functions, not maps: each getMap call through an entry builds that table anew.
    static const std::vector<NamedTable> tables = {
        {"English", DefaultLocalizationMap::getMap},
        {"Simplified Chinese", ChineseSimplifiedMap::getMap},
        {"Traditional Chinese", ChineseTraditionalMap::getMap},
        {"French", FrenchMap::getMap},
        {"German", GermanMap::getMap},
        {"Italian", ItalianMap::getMap},
        {"Japanese", JapaneseMap::getMap},
        {"Korean", KoreanMap::getMap},
        {"Portuguese", PortugueseMap::getMap},
        {"Russian", RussianMap::getMap},
        {"Spanish", SpanishMap::getMap},
    };
    return tables;
}

const std::string& composedTextCharacters() {
    static const std::string characters = [] {
        std::string ascii;
        // Both ends are included, which makes 95 characters.
        for (char c = ' '; c <= '~'; ++c) ascii += c;
        return ascii;
    }();
    return characters;
}

}  // namespace sharkpack
