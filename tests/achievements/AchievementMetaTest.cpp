/*
 * Pins the achievement catalogue from three sides: the thresholds and the side order as constants,
 * the service identifiers as a table indexed by the enumeration, and the texts as ByAchieveId
 * builds them in the current language. The constants and the table are checked by plain tests. The
 * texts go through LocalizationManager, so those tests use a fixture that resets the session
 * before and after each one; otherwise a language loaded by one test could carry over into the
 * next.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "achievements/AchievementMeta.h"
#include "game/GameSceneScript.h"
#include "localization/LocalizationManager.h"
#include "services/GameServiceIds.h"
#include "support/HostFixture.h"
#include "support/SessionReset.h"

namespace sharkpack {
namespace {

using M = AchievementMeta;

TEST(AchievementThresholds, HoldTheCatalogueValues) {
    // The expected numbers are written out instead of being taken from the constants, so changing
    // a constant fails here under its name. The catalogue texts further down repeat many of these
    // numbers, such as 150 for RiskTakerVal, and have to change with them.
    const struct {
        const char* name;
        int32_t value;
        int32_t expected;
    } thresholds[] = {
        {"HighScoreVal1", M::HighScoreVal1, 10},
        {"HighScoreVal2", M::HighScoreVal2, 25},
        {"HighScoreVal3", M::HighScoreVal3, 50},
        {"HighScoreVal4", M::HighScoreVal4, 100},
        {"HighScoreVal5", M::HighScoreVal5, 250},
        {"HighScoreVal6", M::HighScoreVal6, 500},
        {"HighScoreVal7", M::HighScoreVal7, 1000},
        {"ProfessionalVal1", M::ProfessionalVal1, 1000},
        {"ProfessionalVal2", M::ProfessionalVal2, 5000},
        {"ProfessionalVal3", M::ProfessionalVal3, 10000},
        {"ManEaterVal1", M::ManEaterVal1, 1000},
        {"ManEaterVal2", M::ManEaterVal2, 7000},
        {"ManEaterVal3", M::ManEaterVal3, 15000},
        {"ManEaterVal4", M::ManEaterVal4, 50000},
        {"SharkWhispererVal1", M::SharkWhispererVal1, 300},
        {"SharkWhispererVal2", M::SharkWhispererVal2, 1200},
        {"SharkWhispererVal3", M::SharkWhispererVal3, 3000},
        {"NuisanceVal1", M::NuisanceVal1, 25000},
        {"NuisanceVal2", M::NuisanceVal2, 250000},
        {"NuisanceVal3", M::NuisanceVal3, 750000},
        {"SkillsAvgCountVal", M::SkillsAvgCountVal, 5},
        {"TidyVal1", M::TidyVal1, 20},
        {"TidyVal2", M::TidyVal2, 100},
        {"TidyVal3", M::TidyVal3, 350},
        {"RiskTakerVal", M::RiskTakerVal, 150},
        {"RookieVal", M::RookieVal, 7},
        {"HighVoltageVal", M::HighVoltageVal, 8},
        {"CloseQuartersVal", M::CloseQuartersVal, 5},
        {"WrestlerVal", M::WrestlerVal, 10},
    };
    for (const auto& t : thresholds) EXPECT_EQ(t.value, t.expected) << t.name;
    // This constant is a float and stays out of the int32_t table. 75 has an exact float form, so
    // plain equality is enough.
    EXPECT_EQ(M::SkillsVal, 75.0f);
    // The last score threshold and the game's round limit must stay equal, both 1000 here;
    // changing one without the other fails.
    EXPECT_EQ(M::HighScoreVal7, GameSceneScript::maxRound);
    // Arrays compare element by element, so moving an entry fails even when the same eight remain.
    // The Tidy tiers stand at the second, fourth and last places, with other achievements between
    // them.
    const std::array<AchieveId, 8> sideOrder = {AchieveId::Wrestler, AchieveId::Tidy1,     AchieveId::CloseQuarters,
                                                AchieveId::Tidy2,    AchieveId::RiskTaker, AchieveId::HighVoltage,
                                                AchieveId::Skills,   AchieveId::Tidy3};
    EXPECT_EQ(M::sideAchieveOrder, sideOrder);
}

TEST(AchievementServiceIds, OnePerAchievementButManEater4AndAllDistinct) {
    // Starting the set with the leaderboard's identifier makes an achievement that shares it fail
    // as well, not just two achievements that share one. The set holds views, so it relies on the
    // characters of the table staying in place.
    std::set<std::string_view> seen{game_service_ids::bestScoreLeaderboard};
    for (int i = 0; i < kAchieveCount; ++i) {
        const std::string_view id = game_service_ids::achievements[static_cast<size_t>(i)];
        // ManEater4 keeps its slot although the slot is empty: the table is indexed by the
        // enumeration value, and dropping the slot would shift the identifiers of the achievements
        // after it.
        if (static_cast<AchieveId>(i) == AchieveId::ManEater4) {
            EXPECT_TRUE(id.empty());
        } else {
            // The second member of insert's result is false when the identifier was already in the
            // set.
            EXPECT_TRUE(seen.insert(id).second) << "achievement " << i << " has no identifier of its own";
        }
    }
    // The enumeration has 34 values. ManEater4 inserts nothing, which leaves 33, and the
    // leaderboard put in at the start brings the set back to 34.
    EXPECT_EQ(seen.size(), 34u) << "33 achievements and the leaderboard";
}

class AchievementCatalogueTest : public testing_support::HostTest {
protected:
    void SetUp() override { testing_support::resetSession(); }
    // The session is reset first, while the fixture's host is still set up, and the base class
    // takes down its own part last.
    void TearDown() override {
        testing_support::resetSession();
        HostTest::TearDown();
    }
};

// One expected row. It carries its own id, so a table may list a few achievements in any order, as
// the German one does.
struct CatalogueEntry {
    AchieveId id;
    const char* title;
    const char* description;
};

// Every entry in English, as the player reads it.
constexpr CatalogueEntry englishCatalogue[] = {
    {AchieveId::HighScore1, "High Score #1", "High Score of 10"},
    {AchieveId::HighScore2, "High Score #2", "High Score of 25"},
    {AchieveId::HighScore3, "High Score #3", "High Score of 50"},
    {AchieveId::HighScore4, "High Score #4", "High Score of 100"},
    {AchieveId::HighScore5, "High Score #5", "High Score of 250"},
    {AchieveId::HighScore6, "High Score #6", "High Score of 500"},
    {AchieveId::HighScore7, "High Score #7", "High Score of 1000"},
    {AchieveId::Professional1, "Professional #1", "Lifetime total score of 1000"},
    {AchieveId::Professional2, "Professional #2", "Lifetime total score of 5000"},
    {AchieveId::Professional3, "Professional #3", "Lifetime total score of 10000"},
    {AchieveId::ManEater1, "Man-eater #1", "Lifetime total enemies sunk - 1000"},
    {AchieveId::ManEater2, "Man-eater #2", "Lifetime total enemies sunk - 7000"},
    {AchieveId::ManEater3, "Man-eater #3", "Lifetime total enemies sunk - 15000"},
    {AchieveId::ManEater4, "Man-eater #4", "Lifetime total enemies sunk - 50000"},
    {AchieveId::SharkWhisperer1, "Shark Whisperer #1", "Lifetime total sharks collected - 300"},
    {AchieveId::SharkWhisperer2, "Shark Whisperer #2", "Lifetime total sharks collected - 1200"},
    {AchieveId::SharkWhisperer3, "Shark Whisperer #3", "Lifetime total sharks collected - 3000"},
    {AchieveId::Nuisance1, "Nuisance #1", "Lifetime total bites - 25000"},
    {AchieveId::Nuisance2, "Nuisance #2", "Lifetime total bites - 250000"},
    {AchieveId::Nuisance3, "Nuisance #3", "Lifetime total bites - 750000"},
    {AchieveId::Skills, "Skills", "Average score of last 5 games - Over 75"},
    {AchieveId::Tidy1, "Tidy #1", "Eliminate all enemies in a single turn, with score above 20."},
    {AchieveId::Tidy2, "Tidy #2", "Eliminate all enemies in a single turn, with score above 100."},
    {AchieveId::Tidy3, "Tidy #3", "Eliminate all enemies in a single turn, with score above 350."},
    {AchieveId::RiskTaker, "Risk-Taker", "Shoot 150 sharks into the ocean without touching a single enemy."},
    {AchieveId::Resurrection, "Resurrection", "Use a Continue."},
    {AchieveId::Committed, "Committed", "Use a Final Continue."},
    {AchieveId::Rookie, "Rookie", "Use a Final Continue with score less than 7."},
    {AchieveId::HighVoltage, "High Voltage", "Get Quad-Speed 8 times in a single game."},
    {AchieveId::CloseQuarters, "Close Quarters", "Survive 5 enemies immediately surrounding you."},
    {AchieveId::Wrestler, "Wrestler", "In a single turn, bounce 10 sharks off all 8 ropes"},
    {AchieveId::BlueChief, "Blue Chief", "Clear the ocean except for Blue sunbathers."},
    {AchieveId::PurpleChief, "Purple Chief", "Clear the ocean except for Purple sunbathers."},
    {AchieveId::MagentaChief, "Magenta Chief", "Clear the ocean except for Magenta sunbathers."},
};
// Adding an achievement to the enumeration without adding a row here stops the build, before any
// test runs.
static_assert(std::size(englishCatalogue) == kAchieveCount);

TEST_F(AchievementCatalogueTest, EveryEntryInEnglishWithItsServiceIdentifier) {
    for (const CatalogueEntry& e : englishCatalogue) {
        const AchievementMeta meta = AchievementMeta::ByAchieveId(e.id);
        // Names the achievement in each failure of this pass, since the checks below do not say
        // which row they belong to.
        SCOPED_TRACE(achieveIdName(e.id));
        EXPECT_EQ(meta.acId, e.id);
        EXPECT_EQ(meta.title, e.title);
        EXPECT_EQ(meta.description, e.description);
        const std::string_view registered = game_service_ids::achievements[static_cast<size_t>(e.id)];
        // The empty slot of the table must come out as no identifier at all, not as an empty
        // string that a caller could submit.
        if (e.id == AchieveId::ManEater4) {
            EXPECT_FALSE(meta.getGcAchieveId());
        } else {
            EXPECT_EQ(meta.getGcAchieveId(), std::string(registered));
        }
    }
}

TEST_F(AchievementCatalogueTest, AnotherLanguageKeepsTheSameNumbers) {
    // The language is set before the first text is asked for in this test, so no explicit reload
    // is needed. The tag has a region here and none in the next test; both lead to the German
    // texts.
    platform.language = "de-DE";
    // A sample with different sentence shapes: Skills carries two numbers, 5 and 75, that must not
    // change places, Tidy2 has its number at the end, and BlueChief has a colour word instead of a
    // number.
    const CatalogueEntry german[] = {
        {AchieveId::HighScore3, "Highscore #3", "Highscore von 50"},
        {AchieveId::Nuisance3, "Plagegeist #3", "Bisse insgesamt - 750000"},
        {AchieveId::Skills, "Können", "Durchschnittsscore der letzten 5 Spiele - über 75"},
        {AchieveId::Tidy2, "Aufgeräumt #2", "Erledige alle Gegner in einem einzigen Zug, mit einem Score über 100."},
        {AchieveId::BlueChief, "Blau Chef", "Räume das Meer bis auf die Sonnenanbeter in Blau."},
    };
    for (const CatalogueEntry& e : german) {
        const AchievementMeta meta = AchievementMeta::ByAchieveId(e.id);
        EXPECT_EQ(meta.title, e.title) << achieveIdName(e.id);
        EXPECT_EQ(meta.description, e.description) << achieveIdName(e.id);
    }
}

TEST_F(AchievementCatalogueTest, TextsAreFetchedAtEachCallInTheCurrentLanguage) {
    EXPECT_EQ(AchievementMeta::ByAchieveId(AchieveId::HighScore1).description, "High Score of 10");
    platform.language = "de";
    // The first lookup has already loaded the English texts, so the manager is told to load again
    // after the switch. The second lookup then gives German for the same id, which shows that
    // ByAchieveId does not keep the text of an earlier call.
    LocalizationManager::getInstance().LoadLocalizedText();
    EXPECT_EQ(AchievementMeta::ByAchieveId(AchieveId::HighScore1).description, "Highscore von 10");
}

TEST_F(AchievementCatalogueTest, AValueOutsideTheEnumerationHasOnlyItsIdentifier) {
    // The value just below the range, the first one past its end (34) and one far outside. None of
    // them may be used as an index into the identifier table, which has no slot for them.
    for (const int value : {-1, kAchieveCount, 1000}) {
        const AchievementMeta meta = AchievementMeta::ByAchieveId(static_cast<AchieveId>(value));
        // The number comes back unchanged; it is not clamped to a valid achievement.
        EXPECT_EQ(static_cast<int>(meta.acId), value);
        EXPECT_FALSE(meta.title);
        EXPECT_FALSE(meta.description);
        EXPECT_FALSE(meta.getGcAchieveId());
    }
}

}  // namespace
}  // namespace sharkpack
