/*
 * Drives the in-game menu over a running game and checks its theme switch, music, restart, back
 * key, buttons and translated texts. Each test starts from a game already under way, opens the
 * menu by its button, acts on it and then reads the scene, the audio or the platform. The stored
 * best, the active theme and the music live in singletons, so a test sets the best score before it
 * presses the theme switch. The open menu freezes game time, but its dialogs and the theme
 * switch's lock run on real time, so runFor still carries them forward. The language tests reuse
 * the same fixture and compare the drawn texts with each language's table.
 */
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "achievements/AchievementMeta.h"
#include "host/AudioSource.h"
#include "host/Camera.h"
#include "host/Render.h"
#include "localization/LocalizationManager.h"
#include "persistence/GameManager.h"
#include "persistence/SavedData.h"
#include "ui/MenuScript.h"
#include "ui/DialogScript.h"
#include "services/GameConnectManager.h"
#include "services/LocalGameService.h"
#include "support/GameFixture.h"
#include "themes/ThemeManager.h"

namespace {

using sharkpack::GameSceneScript;
using sharkpack::LocalizationMap;
using sharkpack::LzKey;
using sharkpack::MenuScript;
using sharkpack::SavedData;
using sharkpack::ThemeManager;

class MenuTest : public testing_support::GameTest {
protected:
    // The game begun in SetUp. Tests that restart the game ask game() for the current one
    // afterwards instead of using this pointer.
    GameSceneScript* g = nullptr;
    void SetUp() override {
        GameTest::SetUp();
        g = &startGame();
        runFor(0.6f);
    }
    // Calls the button's click directly, without going through touch input, and runs a frame
    // before looking the menu up. The menu must exist by then, since the result is dereferenced
    // unchecked.
    MenuScript& openMenu() {
        host->scene()->find("MenuButton")->get<host::Button>()->click();
        frames(1);
        return *host->scene()->find("InGameMenu")->get<MenuScript>();
    }
    sharkpack::DialogScript& menuDialog() { return *host->scene()->find("DialogMenu")->get<sharkpack::DialogScript>(); }
    // A finger on the named object and off again, as a player presses it.
    void tap(const char* name) { tap(*host->scene()->find(name)); }
    // Goes through the input system, so it also covers whether the object can be hit at its place
    // on the screen. The point is worked out once, before the press, and is used for the release
    // too.
    void tap(const host::GameObject& o) {
        const host::Vec2 at = host::screenPointOf(o);
        host->input().pointerDown(0, at);
        frames(1);
        host->input().pointerUp(0, at);
        frames(2);
    }
    bool present(const char* name) { return host->scene()->find(name) != nullptr; }
    bool special() { return ThemeManager::getInstance().IsSpecialThemeActive(); }
};

TEST_F(MenuTest, TheThemeSwitchStaysLockedBelowABestOf25) {
    // One below the limit of 25, so this pins the boundary together with the next test, which
    // starts at exactly 25.
    SavedData::getInstance().newScore(24);
    MenuScript& menu = openMenu();
    menu.ToggleTheme();
    EXPECT_FALSE(special());
    EXPECT_TRUE(menuDialog().IsShowing()) << "the locked-theme dialog";
    // The dialog counts as showing at once, but its title exists only after the panel has opened
    // and filled.
    runFor(0.6f);
    EXPECT_EQ(host->scene()->find("titty")->get<host::Text>()->text, "zombie mode");
}

TEST_F(MenuTest, FromABestOf25TheThemeSwitchesOnceAHalfSecondAndAlwaysBack) {
    SavedData::getInstance().newScore(25);
    tap("MenuButton");
    tap("ThemeToggle");
    EXPECT_TRUE(special());
    tap("ThemeToggle");
    EXPECT_TRUE(special()) << "a second press within half a second does nothing";
    EXPECT_EQ(host->time().timeScale, 0) << "the lock runs on real time under the frozen game";
    // Together with the frames already run, this takes the clock past the half-second lock, so the
    // next press counts.
    runFor(0.55f);
    SavedData::getInstance().newScore(0);
    tap("ThemeToggle");
    EXPECT_FALSE(special()) << "switching back is never locked";
}

// Each theme plays its own music, the special one's loaded only once that theme is switched to.
TEST_F(MenuTest, TheMusicIsTheThemes) {
    // The music's source, as the intro makes it.
    sharkpack::GameManager::getInstance().InitializeGlobalMusic(
        host->scene()->create("sources").add<host::AudioSource>());
    // Music is chosen when a round begins, so the test starts one and waits just beyond the
    // transition before asking what plays. After the theme switch the same step is needed to bring
    // in the special music.
    const auto newRound = [this] {
        g->ResetSharksAndBeginRound();
        runFor(GameSceneScript::roundTransitionTime + 0.1f);
    };
    newRound();
    EXPECT_EQ(audio.musicName(), "music");
    SavedData::getInstance().newScore(25);
    tap("MenuButton");
    tap("ThemeToggle");
    ASSERT_TRUE(special());
    EXPECT_FALSE(audio.musicPlaying()) << "the switch stops the regular theme's music";
    tap("PlayButt");
    newRound();
    EXPECT_EQ(audio.musicName(), "musicSpecial");
    EXPECT_TRUE(audio.musicPlaying());
}

// The pickups wear the theme's look, on the board when the theme switches and when they come in after it, and
// the special cave lights its rim against the dark sea.
TEST_F(MenuTest, PickupsAndTheCaveRimTakeTheThemesLook) {
    const auto pickupImage = [](const host::GameObject& pickup) {
        return pickup.get<host::SpriteRenderer>()->sprite->image;
    };
    const auto caveRim = [this] { return host->scene()->find("sharknestrim")->get<host::SpriteRenderer>()->color(); };
    // This pickup is made before the switch and its reference is kept across it, while the second
    // is made afterwards. One has to change its look in place, the other has to pick the right
    // look on arrival.
    host::GameObject& before = host->scene()->instantiate(g->assets().sharkIncreaserTemplate);
    frames(1);
    EXPECT_EQ(pickupImage(before), "art/world/pickup.svg");
    // An alpha of 0 leaves the rim object in the scene but invisible; the special theme brings it
    // up to 1.
    EXPECT_EQ(caveRim().a, 0) << "the regular cave needs no rim";

    SavedData::getInstance().newScore(25);
    tap("MenuButton");
    tap("ThemeToggle");
    ASSERT_TRUE(special());
    tap("PlayButt");
    runFor(1);
    host::GameObject& after = host->scene()->instantiate(g->assets().sharkIncreaserTemplate);
    frames(1);
    EXPECT_EQ(pickupImage(before), "art/world/pickupSpecial.svg") << "a pickup on the board when the theme switches";
    EXPECT_EQ(pickupImage(after), "art/world/pickupSpecial.svg") << "a pickup that comes in after";
    EXPECT_EQ(caveRim(), ThemeManager::getInstance().GetCaveRimColor());
    EXPECT_EQ(caveRim().a, 1);
}

TEST_F(MenuTest, BackClosesTheConfirmationThenTheMenu) {
    // A speed other than the usual 1 shows whether closing the menu restores the earlier value or
    // merely resets it: 4 goes to 0 while the menu is open and must come back as 4.
    host->time().timeScale = 4;
    MenuScript& menu = openMenu();
    EXPECT_EQ(host->time().timeScale, 0);
    menu.RestartGame();
    runFor(0.6f);
    ASSERT_TRUE(menuDialog().IsShowing());
    // The first back press belongs to the dialog on top and must leave the menu open; the second
    // closes the menu. Neither may reach the game as a request to quit.
    host->input().pressBack();
    frames(1);
    EXPECT_FALSE(menuDialog().IsShowing());
    ASSERT_NE(host->scene()->find("InGameMenu"), nullptr);
    host->input().pressBack();
    frames(1);
    EXPECT_EQ(host->scene()->find("InGameMenu"), nullptr);
    EXPECT_EQ(host->time().timeScale, 4) << "play resumes at the speed it had";
    EXPECT_FALSE(host->quitRequested());
}

// The restart confirmation's two buttons look apart: "no", which keeps the game, is the yellow primary button of
// every dialog; "yes", which throws the game away, stands back.
TEST_F(MenuTest, TheRestartConfirmationMakesTheSafeChoiceThePrimaryButton) {
    openMenu().RestartGame();
    runFor(0.6f);
    ASSERT_TRUE(menuDialog().butts);
    ASSERT_EQ(menuDialog().butts->size(), 2u);
    const auto caption = [](const host::GameObject& b) { return b.getInChildren<host::Text>()->text; };
    const auto picture = [](const host::GameObject& b) { return b.get<host::Image>()->sprite->image; };
    // Button order follows the dialog's list: index 0 is "yes" and index 1 is "no". The captions
    // are checked first, so that the pictures are compared for the right buttons.
    const host::GameObject &yes = *(*menuDialog().butts)[0], &no = *(*menuDialog().butts)[1];
    EXPECT_EQ(caption(yes), "yes");
    EXPECT_EQ(caption(no), "no");
    EXPECT_EQ(picture(no), "art/ui/button.svg");
    EXPECT_EQ(picture(yes), "art/ui/buttonSecondary.svg");
}

TEST_F(MenuTest, AConfirmedRestartPostsTheScoreOnceAndStartsAFreshGame) {
    g->score().resumeAt(17);
    // Losing focus makes the game save itself. The assertion below confirms that a saved game
    // exists, since otherwise its absence after the restart would prove nothing.
    host->setFocus(false);
    host->setFocus(true);
    ASSERT_TRUE(SavedData::getInstance().hasSavedGame());
    MenuScript& menu = openMenu();
    menu.RestartGame();
    runFor(0.6f);
    ASSERT_TRUE(menuDialog().butts);
    (*menuDialog().butts)[0]->get<host::Button>()->click();  // "yes"
    frames(2);
    // The front entry shows that the score of 17 was posted, and the size of 1 that it was posted
    // only once. The round and the time scale then show a new game running at normal speed, no
    // longer frozen by the menu.
    EXPECT_EQ(SavedData::getInstance().getGameStats().lastScores->front(), 17);
    EXPECT_EQ(SavedData::getInstance().getGameStats().lastScores->size(), 1u);
    EXPECT_FALSE(SavedData::getInstance().hasSavedGame());
    EXPECT_EQ(game().score().round(), 1);
    EXPECT_EQ(host->time().timeScale, 1);
}

// The rate button opens the store page, so it shows only where the platform has one: the desktop and a headless
// run have none. The other buttons stay where they are.
TEST_F(MenuTest, TheRateButtonShowsAndOpensTheStorePageOnlyWhereThereIsOne) {
    for (const bool store : {false, true}) {
        SCOPED_TRACE(store ? "a store" : "no store");
        // Set before the menu opens, so that the menu is built for the platform under test. The
        // last address is cleared as well, so a page opened in an earlier pass cannot count for
        // this one.
        platform.storePage = store;
        platform.lastUrl.clear();
        tap("MenuButton");
        host::GameObject& rate = *host->scene()->find("RateButt");
        EXPECT_EQ(rate.activeInHierarchy(), store);
        EXPECT_TRUE(host->scene()->find("AchievementsButt")->activeInHierarchy());
        // Without a store this taps the spot where the hidden button would be, and nothing may
        // open. With one, the page opens and the menu stays up behind it.
        tap(rate);
        EXPECT_EQ(platform.lastUrl, store ? "market://details?id=org.sharkpack.game" : "");
        EXPECT_TRUE(present("InGameMenu"));
        tap("PlayButt");
    }
}

TEST_F(MenuTest, TheSoundButtonSwitchesTheIconAndTheMusic) {
    host::GameObject& sounds = host->scene()->create("sources");
    auto& music = sounds.add<host::AudioSource>();
    sharkpack::GameManager::getInstance().InitializeGlobalMusic(music);
    sharkpack::GameManager::getInstance().PlayBackgroundMusicIfNotAlreadyPlaying(
        host::AudioClip::fromSamples("tune", 8000, 1, std::vector<int16_t>(800)));
    MenuScript& menu = openMenu();
    host::Image& icon = *host->scene()->find("Sound")->get<host::Image>();
    // The icon is compared with the menu's own two sprites, starting from sound on; each toggle
    // has to swap it.
    EXPECT_EQ(icon.sprite, menu.soundOn);
    menu.ToggleSound();
    EXPECT_EQ(icon.sprite, menu.soundOff);
    EXPECT_FALSE(audio.musicPlaying()) << "sound off stops the music at once";
    // Gives the menu's own source a clip with a known name, so the last sound played can be
    // recognised as the menu's once sound is back on.
    menu.object().get<host::AudioSource>()->clip = host::AudioClip::fromSamples("menu", 8000, 1, std::vector<int16_t>(8));
    menu.ToggleSound();
    EXPECT_EQ(icon.sprite, menu.soundOn);
    EXPECT_EQ(audio.played().back(), "menu");
}

// A screen closed with its own button stays closed: the next menu, and the menu after a restart, open as the menu.
TEST_F(MenuTest, AClosedServiceScreenStaysClosed) {
    // Each pass opens and closes one service screen, then opens the menu twice more: once after
    // returning to play and once after a confirmed restart. Asserting that the menu itself is
    // present first keeps the check for a missing screen from passing merely because nothing
    // opened. The closing tap on PlayButt leaves play running for the next pass.
    for (const char* button : {"AchievementsButt", "HighScoresButt"}) {
        SCOPED_TRACE(button);
        tap("MenuButton");
        tap(button);
        ASSERT_TRUE(present("ServiceScreen"));
        tap("close");
        ASSERT_FALSE(present("ServiceScreen"));
        tap("PlayButt");
        ASSERT_FALSE(present("InGameMenu"));
        tap("MenuButton");
        ASSERT_TRUE(present("InGameMenu"));
        EXPECT_FALSE(present("ServiceScreen")) << "the menu reopened";
        tap("RestartButt");
        runFor(0.6f);
        ASSERT_TRUE(menuDialog().butts);
        tap(*(*menuDialog().butts)[0]);  // "yes"
        ASSERT_EQ(game().score().round(), 1) << "a fresh game";
        tap("MenuButton");
        ASSERT_TRUE(present("InGameMenu"));
        EXPECT_FALSE(present("ServiceScreen")) << "the menu after a restart";
        tap("PlayButt");
    }
}

// Pairs a language code with the function that builds its table, so expected words come straight
// from the table and not from the manager that the game itself asks.
struct Language {
    const char* code;
    LocalizationMap (*table)();
};
// GoogleTest finds this by argument-dependent lookup and prints the code in its messages, where it
// would otherwise dump the struct's bytes.
void PrintTo(const Language& language, std::ostream* out) { *out << language.code; }

// Compares whole texts, so a word inside a longer line does not count as a match.
bool shows(const std::vector<std::string>& shown, const std::string& text) {
    return std::find(shown.begin(), shown.end(), text) != shown.end();
}

// The menu, its service screens and the theme's texts in each language the game has a table for.
class MenuInEveryLanguage : public MenuTest, public testing::WithParamInterface<Language> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam already works in
    // a member initialiser.
    const LocalizationMap own = GetParam().table();
    const LocalizationMap english = sharkpack::DefaultLocalizationMap::getMap();

    // The platform's language must be in place before the base SetUp starts the game.
    void SetUp() override {
        platform.language = GetParam().code;
        MenuTest::SetUp();
    }
    // Every text under the named object, as drawn now.
    std::vector<std::string> textsUnder(const char* name) {
        std::vector<std::string> out;
        for (const host::Text* t : host->scene()->find(name)->getAllInChildren<host::Text>()) out.push_back(t->text);
        return out;
    }
    std::string textOf(const char* name) { return host->scene()->find(name)->get<host::Text>()->text; }
    // Fills the placeholders through the manager, in the language the running game uses. It serves
    // texts with numbers in them, which the bare table entry would not match.
    std::string format(LzKey key, const std::vector<std::string>& subs) {
        return sharkpack::LocalizationManager::getInstance().GetString(key, subs);
    }
    // The language's own text, and no English one where the language words it differently.
    void expectOwnTexts(const std::vector<std::string>& shown, std::initializer_list<LzKey> keys) {
        // A key missing from the table is reported and skipped, because at() would throw and hide
        // the remaining keys.
        for (const LzKey key : keys) {
            if (!own.count(key)) {
                ADD_FAILURE() << "no text of its own for key " << static_cast<int>(key);
                continue;
            }
            EXPECT_TRUE(shows(shown, own.at(key))) << "missing: " << own.at(key);
            // The English text must be absent unless both tables word the key the same way. For
            // English itself the first half is always true, so only the presence check above has
            // any effect there.
            EXPECT_TRUE(own.at(key) == english.at(key) || !shows(shown, english.at(key)))
                << "shown: " << english.at(key);
        }
    }
};

TEST_P(MenuInEveryLanguage, TheServiceScreensSpeakIt) {
    tap("MenuButton");
    tap("HighScoresButt");
    // No game has been finished yet, so the screens show their empty states; the second half of
    // the test earns a score and expects rows in their place.
    expectOwnTexts(textsUnder("ServiceScreen"),
                   {LzKey::BestScoresTitle, LzKey::NoGamesYet, LzKey::NoGamesYetHint, LzKey::CloseScreen});
    tap("close");
    tap("AchievementsButt");
    expectOwnTexts(textsUnder("ServiceScreen"),
                   {LzKey::AchievementsTitle, LzKey::NoAchievementsYet, LzKey::CloseScreen});
    tap("close");
    tap("PlayButt");

    g->score().resumeAt(9);
    g->AdvanceRound();  // a score of 10: a leaderboard entry and the first high score
    runFor(0.6f);
    tap("MenuButton");
    tap("HighScoresButt");
    EXPECT_TRUE(shows(textsUnder("bestRow"), format(LzKey::LeaderboardPlace, {"1"})));
    EXPECT_FALSE(present("empty"));
    tap("close");
    tap("AchievementsButt");
    const std::string highScore = *sharkpack::AchievementMeta::ByAchieveId(sharkpack::AchieveId::HighScore1).title;
    EXPECT_TRUE(shows(textsUnder("earned"), highScore)) << highScore;
    EXPECT_EQ(textOf("summary"), format(LzKey::AchievementsEarned, {"1", "34"}));
    expectOwnTexts(textsUnder("ServiceScreen"), {LzKey::AchievementsTitle, LzKey::CloseScreen});
}

TEST_P(MenuInEveryLanguage, TheThemeDialogAndBannerSpeakIt) {
    // At 24 the theme is still locked, so the switch brings up the dialog whose texts are checked.
    // Both the dialog and the menu are then closed, so that the game can go on to reach 25.
    SavedData::getInstance().newScore(24);
    tap("MenuButton");
    tap("ThemeToggle");
    runFor(0.6f);
    expectOwnTexts(textsUnder("DialogMenu"), {LzKey::UnlockThemeTitle, LzKey::UnlockThemeMessage, LzKey::Ok});
    menuDialog().HideDialog();
    tap("PlayButt");

    g->score().resumeAt(24);
    g->AdvanceRound();  // the first 25: the special theme unlocks
    std::vector<std::string> banners;
    // Walks the whole scene because several banners may share the name and find would return just
    // one. The texts of all of them go into one list, in which the theme's title and message must
    // appear.
    host->scene()->forEachObject([&](host::GameObject& o) {
        if (o.name() != "achievementBanner") return;
        for (const host::Text* t : o.getAllInChildren<host::Text>()) banners.push_back(t->text);
    });
    expectOwnTexts(banners, {LzKey::ThemeUnlockedTitle, LzKey::ThemeUnlockedMessage});
}

INSTANTIATE_TEST_SUITE_P(Tables, MenuInEveryLanguage,
                         testing::Values(Language{"en", &sharkpack::DefaultLocalizationMap::getMap},
                                         Language{"zh-Hans", &sharkpack::ChineseSimplifiedMap::getMap},
                                         Language{"zh-Hant", &sharkpack::ChineseTraditionalMap::getMap},
                                         Language{"fr", &sharkpack::FrenchMap::getMap},
                                         Language{"de", &sharkpack::GermanMap::getMap},
                                         Language{"it", &sharkpack::ItalianMap::getMap},
                                         Language{"ja", &sharkpack::JapaneseMap::getMap},
                                         Language{"ko", &sharkpack::KoreanMap::getMap},
                                         Language{"pt", &sharkpack::PortugueseMap::getMap},
                                         Language{"ru", &sharkpack::RussianMap::getMap},
                                         Language{"es", &sharkpack::SpanishMap::getMap}),
                         [](const testing::TestParamInfo<Language>& info) {
                             // The hyphen in codes such as "zh-Hant" is not allowed in a
                             // GoogleTest parameter name, so this test appears as "zh_Hant".
                             std::string name = info.param.code;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
