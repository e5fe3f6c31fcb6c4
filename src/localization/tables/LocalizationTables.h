#pragma once

#include <string>
#include <unordered_map>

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

}  // namespace sharkpack
