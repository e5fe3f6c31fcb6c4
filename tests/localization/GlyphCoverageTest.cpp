#include <gtest/gtest.h>

#include <string>

#include "host/FontCoverage.h"
#include "localization/tables/LocalizationTables.h"

namespace {

void expectGlyphs(const std::string& what, const std::string& text) {
    for (char32_t c : host::glyphsMissingFromUiFont(text))
        ADD_FAILURE() << what << " \"" << text << "\" needs U+" << std::hex << static_cast<unsigned>(c);
}

// Every text of every language must draw with the font the game uses: a missing glyph shows as a box. The
// font is the one the game finds ($SHARKPACK_FONT first), so the same check covers the browser's subset
// (the ctest WebFontSubsetHasEveryGlyph runs it with that font).
TEST(GlyphCoverage, EveryTextOfEveryTableHasItsGlyphs) {
    ASSERT_FALSE(host::glyphsMissingFromUiFont("\U0001F988").empty()) << "the check must see a missing glyph";
    for (const sharkpack::NamedTable& table : sharkpack::everyLocalizationTable())
        for (const auto& [key, text] : table.getMap())
            expectGlyphs(std::string(table.language) + " text " + std::to_string(static_cast<int>(key)), text);
}

TEST(GlyphCoverage, TheTextsComposedInCodeHaveTheirGlyphs) {
    expectGlyphs("composed", sharkpack::composedTextCharacters());
}

}  // namespace
