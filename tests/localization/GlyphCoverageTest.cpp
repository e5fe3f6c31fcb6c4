#include <gtest/gtest.h>

#include <cstdio>

#include "host/FontCoverage.h"
#include "localization/tables/LocalizationTables.h"

namespace {

using sharkpack::LocalizationMap;

// Every text of every language must draw with the font the game uses: a missing glyph shows as a box.
TEST(GlyphCoverage, EveryTextOfEveryTableHasItsGlyphs) {
    const struct {
        const char* language;
        LocalizationMap (*table)();
    } tables[] = {
        {"English", sharkpack::DefaultLocalizationMap::getMap},
        {"Simplified Chinese", sharkpack::ChineseSimplifiedMap::getMap},
        {"Traditional Chinese", sharkpack::ChineseTraditionalMap::getMap},
        {"French", sharkpack::FrenchMap::getMap},
        {"German", sharkpack::GermanMap::getMap},
        {"Italian", sharkpack::ItalianMap::getMap},
        {"Japanese", sharkpack::JapaneseMap::getMap},
        {"Korean", sharkpack::KoreanMap::getMap},
        {"Portuguese", sharkpack::PortugueseMap::getMap},
        {"Russian", sharkpack::RussianMap::getMap},
        {"Spanish", sharkpack::SpanishMap::getMap},
    };
    ASSERT_FALSE(host::glyphsMissingFromUiFont("\U0001F988").empty()) << "the check must see a missing glyph";
    for (const auto& t : tables) {
        for (const auto& [key, text] : t.table()) {
            for (char32_t c : host::glyphsMissingFromUiFont(text)) {
                ADD_FAILURE() << t.language << " text " << static_cast<int>(key) << " \"" << text << "\" needs U+"
                              << std::hex << static_cast<unsigned>(c);
            }
        }
    }
}

}  // namespace
