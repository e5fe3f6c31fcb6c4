#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "localization/LzKey.h"

namespace sharkpack {

// One language's texts. A key missing from a table falls back to English.
using LocalizationMap = std::unordered_map<LzKey, std::string>;

// Each table builds a fresh map on every call; the localization manager builds each one once.
// English holds every key.
struct DefaultLocalizationMap {
    static LocalizationMap getMap();
};
struct ChineseSimplifiedMap {
    static LocalizationMap getMap();
};
struct ChineseTraditionalMap {
    static LocalizationMap getMap();
};
struct FrenchMap {
    static LocalizationMap getMap();
};
struct GermanMap {
    static LocalizationMap getMap();
};
struct ItalianMap {
    static LocalizationMap getMap();
};
struct JapaneseMap {
    static LocalizationMap getMap();
};
struct KoreanMap {
    static LocalizationMap getMap();
};
struct PortugueseMap {
    static LocalizationMap getMap();
};
struct RussianMap {
    static LocalizationMap getMap();
};
struct SpanishMap {
    static LocalizationMap getMap();
};

// All eleven tables, English first, for what must see every text (the font subset and its check).
struct NamedTable {
    const char* language;
    LocalizationMap (*getMap)();
};
const std::vector<NamedTable>& everyLocalizationTable();
// What the texts the game composes in code rather than takes from a table are made of (numbers, the "x" before
// the pack size, "OK", " / ", dates, the special theme's "monsters"): printable ASCII, all of it kept.
const std::string& composedTextCharacters();

}  // namespace sharkpack
