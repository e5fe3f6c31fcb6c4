#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "host/FontCoverage.h"
#include "localization/tables/LocalizationTables.h"
#include "support/GameProcess.h"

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

// The JSON strings after every "text" key of a scene dump; escapes (the game's texts hold only control characters
// that way, besides quotes and backslashes) keep their printable characters.
std::vector<std::string> textsOfDump(std::string_view dump) {
    constexpr std::string_view kKey = "\"text\": \"";
    std::vector<std::string> texts;
    for (size_t at = dump.find(kKey); at != std::string_view::npos; at = dump.find(kKey, at)) {
        std::string text;
        for (at += kKey.size(); at < dump.size() && dump[at] != '"'; ++at) {
            if (dump[at] != '\\') {
                text += dump[at];
            } else if (++at < dump.size() && (dump[at] == '"' || dump[at] == '\\')) {
                text += dump[at];
            } else if (at < dump.size() && dump[at] == 'u') {
                at += 4;
            }
        }
        texts.push_back(text);
    }
    return texts;
}

// What screens show is not all in the tables: the scenes the recorded runs (tests/replays) ended in hold the
// numbers, the pack size, dialogs and labels as the game composed them, in several languages.
TEST(GlyphCoverage, EveryTextTheRecordedRunsEndedWithHasItsGlyphs) {
    size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(SHARKPACK_SOURCE_DIR "/tests/replays")) {
        if (!entry.path().string().ends_with(".dump.json")) continue;
        for (const std::string& text : textsOfDump(testing_support::readText(entry.path().string()))) {
            expectGlyphs(entry.path().filename().string() + " text", text);
            ++count;
        }
    }
    EXPECT_GT(count, 50u) << "the recorded runs' dumps should show many texts";
}

}  // namespace
