// Every picture on the screens (intro, HUD, menu and its dialogs and service screens, the game's dialogs) is
// one of our SVGs, and it rasterizes at the proportions of the rect it is stretched over.
#include <cmath>
#include <set>
#include <string>
#include <ostream>

#include "game/Chum.h"
#include "host/sdl/ImageProbe.h"
#include "persistence/SavedData.h"
#include "support/GameFixture.h"
#include "themes/ThemeManager.h"

namespace {

using sharkpack::GameSceneScript;
using sharkpack::SavedData;

constexpr int kProbeWidth = 256;

// Images kept as plain colour on purpose: full-screen washes of the theme's dialog colour over the game.
const std::set<std::string> kSolidBackdrops = {
    "coverschma",    // the game's and the menu's dialog cover
    "CoverScreenM",  // the menu's cover
};

std::string pathOf(const host::GameObject& o) {
    return o.parent() ? pathOf(*o.parent()) + "/" + o.name() : o.name();
}

class UiArtTest : public testing_support::GameTest {
protected:
    GameSceneScript* g = nullptr;

    void play(bool special) {
        SavedData::getInstance().setSpecialThemeActive(special);
        sharkpack::ThemeManager::resetInstance();
        g = &startGame();
        runFor(0.6f);
    }
    // The game's dialog opens after the board has settled, springs open, then fills with its buttons.
    void untilTheDialogIsFilled() {
        for (int i = 0; i < 600 && !dialog().butts; ++i) frames(1);
    }
    void pressInMenu(const char* button) {
        showMenu();
        host->scene()->find(button)->get<host::Button>()->click();
        runFor(0.6f);  // a dialog springs open on real time, then fills
    }

public:
    // The screens, reached as a player reaches them (the table below names them).
    void showIntro() {
        host->loadScene("IntroScene");
        frames(1);
    }
    void showHud() {}
    void showMenu() {
        host->scene()->find("MenuButton")->get<host::Button>()->click();
        frames(1);
    }
    void showRestartConfirmation() { pressInMenu("RestartButt"); }
    void showLockedTheme() { pressInMenu("ThemeToggle"); }
    void showLeaderboard() { pressInMenu("HighScoresButt"); }
    void showAchievements() { pressInMenu("AchievementsButt"); }
    // A raft one square from the cave: the next turn's drift ends the game.
    void loseNextTurn() {
        raftAt(*g, 5, 4, 3);
        g->AdvanceRound();
        untilTheDialogIsFilled();
    }
    // The first turn's pack comes home with rafts left: a new player gets the hint.
    void missTheFirstTurn() {
        for (int out = 0; out < g->pack().sharkCount(); ++out) g->SharkLeftMap(false);
        untilTheDialogIsFilled();
    }
};

enum class Theme { BeforeAnyGame, Regular, Special };

struct Screen {
    const char* name;
    Theme theme;  // the special theme's dialogs have their own panel and shark
    void (UiArtTest::*show)();
    const char* mustShow;  // an object the screen is known by, so an empty screen cannot pass
};

void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

class UiArtScreens : public UiArtTest, public ::testing::WithParamInterface<Screen> {};

void checkPicture(const host::GameObject& o, const host::SpriteRef& sprite, host::Vec2 drawnSize) {
    const std::string who = pathOf(o);
    ASSERT_TRUE(sprite && !sprite->image.empty()) << who << " draws a plain shape";
    const host::sdl::ImageProbe probe = host::sdl::probeImage(sprite->image, kProbeWidth);
    ASSERT_TRUE(probe.loaded) << who << ": " << sprite->image << ": " << probe.error;
    EXPECT_GT(probe.coverage, 0) << who << ": " << sprite->image << " is blank";
    const float expectedHeight = kProbeWidth * drawnSize.y / drawnSize.x;
    EXPECT_LE(std::abs(static_cast<float>(probe.height) - expectedHeight), 1.5f)
        << who << ": " << sprite->image << " is " << probe.width << " x " << probe.height << ", drawn "
        << drawnSize.x << " x " << drawnSize.y << ": it would be stretched";
}

TEST_P(UiArtScreens, EveryPictureIsOneOfOursAndRasterizesAtItsProportions) {
    const Screen& screen = GetParam();
    if (screen.theme != Theme::BeforeAnyGame) play(screen.theme == Theme::Special);
    (this->*screen.show)();
    host::Scene& scene = *host->scene();
    ASSERT_NE(scene.find(screen.mustShow), nullptr) << screen.mustShow << " is not showing";
    int checked = 0;
    scene.forEachObject([&](host::GameObject& o) {
        if (!o.activeInHierarchy()) return;
        if (const auto* image = o.get<host::Image>(); image && !kSolidBackdrops.contains(o.name())) {
            checkPicture(o, image->sprite, o.rectSize());
            ++checked;
        }
        // World sprites belong to the board, except on the intro, which is all ours.
        const auto* sprite = o.get<host::SpriteRenderer>();
        if (sprite && screen.theme == Theme::BeforeAnyGame) {
            checkPicture(o, sprite->sprite, sprite->sprite ? sprite->sprite->size : host::Vec2{});
            ++checked;
        }
    });
    EXPECT_GT(checked, 0);
}

const Screen kScreens[] = {
    {"Intro", Theme::BeforeAnyGame, &UiArtTest::showIntro, "Title"},
    {"Hud", Theme::Regular, &UiArtTest::showHud, "MenuButton"},
    {"HudSpecial", Theme::Special, &UiArtTest::showHud, "MenuButton"},
    {"Menu", Theme::Regular, &UiArtTest::showMenu, "PlayButt"},
    {"MenuSpecial", Theme::Special, &UiArtTest::showMenu, "PlayButt"},
    {"RestartConfirmation", Theme::Regular, &UiArtTest::showRestartConfirmation, "titty"},
    {"LockedTheme", Theme::Regular, &UiArtTest::showLockedTheme, "titty"},
    {"Leaderboard", Theme::Regular, &UiArtTest::showLeaderboard, "ServiceScreen"},
    {"AchievementsSpecial", Theme::Special, &UiArtTest::showAchievements, "ServiceScreen"},
    {"FinalDialog", Theme::Regular, &UiArtTest::loseNextTurn, "trophy"},
    {"FinalDialogSpecial", Theme::Special, &UiArtTest::loseNextTurn, "trophy"},
    {"HintDialog", Theme::Regular, &UiArtTest::missTheFirstTurn, "titty"},
    {"HintDialogSpecial", Theme::Special, &UiArtTest::missTheFirstTurn, "titty"},
};

INSTANTIATE_TEST_SUITE_P(Screens, UiArtScreens, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

// The dialogs' panel and shark switch with the theme: the special panel is dark, for the white text of that theme.
TEST_F(UiArtTest, TheDialogPanelAndSharkFollowTheTheme) {
    for (const bool special : {false, true}) {
        SCOPED_TRACE(special ? "special theme" : "regular theme");
        play(special);
        missTheFirstTurn();
        host::Scene& scene = *host->scene();
        const host::GameObject* dialog = scene.find("Dialog");
        ASSERT_TRUE(dialog && sharkpack::DialogScript::IsShowing(dialog));
        const auto pictureOf = [&](const host::GameObject& o) { return o.get<host::Image>()->sprite->image; };
        EXPECT_EQ(pictureOf(*dialog->get<sharkpack::DialogScript>()->background),
                  special ? "art/ui/panelSpecial.svg" : "art/ui/panel.svg");
        bool sharkShown = false;
        for (const host::GameObject* o : dialog->children()) {
            const auto* image = o->get<host::Image>();
            if (!image || !image->sprite || pictureOf(*o).find("sharkthing") == std::string::npos) continue;
            sharkShown = true;
            EXPECT_EQ(pictureOf(*o), special ? "art/ui/sharkthingSpecial.svg" : "art/ui/sharkthing.svg");
            EXPECT_GT(image->color().a, 0.99f) << "the swapped picture shows";
        }
        EXPECT_TRUE(sharkShown);
    }
}

TEST(UiArtAppIcon, RasterizesSquareAndFillsIt) {
    const host::sdl::ImageProbe probe = host::sdl::probeImage("art/ui/appIcon.svg", kProbeWidth);
    ASSERT_TRUE(probe.loaded) << probe.error;
    EXPECT_EQ(probe.width, kProbeWidth);
    EXPECT_EQ(probe.height, kProbeWidth);
    EXPECT_GT(probe.coverage, 0.9f) << "a desktop icon has no wide margins";
}

}  // namespace
