#include <cmath>
#include <functional>
#include <vector>

#include "app/AimControls.h"
#include "support/GameFixture.h"

namespace {

using host::Key;
using sharkpack::AimControls;
using sharkpack::dragFor;

// The game on a 540 × 960 screen of density 1, with the aiming shark handed over; the controls run between
// frames as the game loop runs them. Each SetUp starts a new process, so that a case of a table inherits
// neither the clock (a menu stops it) nor the fingers of the case before.
class AimControlsTest : public testing_support::GameTest {
protected:
    AimControls controls;

    void SetUp() override {
        GameTest::SetUp();
        controls = AimControls{};
        restart();
        runFor(0.6f);
        ASSERT_TRUE(game().aiming().aimingShark());
    }
    void play(int n) {
        for (int i = 0; i < n; ++i) {
            controls.beforeFrame(*host);
            frames(1);
        }
    }
    void hold(std::vector<Key> keys, int n) {
        for (Key k : keys) host->input().keyDown(k);
        play(n);
        for (Key k : keys) host->input().keyUp(k);
    }
    // Presses and releases between two frames, as a quick tap of a key does.
    void tap(Key key) {
        host->input().keyDown(key);
        host->input().keyUp(key);
        play(5);
    }
    bool launched() { return game().speedUp().running(); }
    bool menuOpen() { return host->scene()->find("InGameMenu") != nullptr; }
    sharkpack::DialogScript& menuDialog() { return *host->scene()->find("DialogMenu")->get<sharkpack::DialogScript>(); }
    host::Vec2 shot() { return game().launcher().currentLaunchVel(); }
};

TEST_F(AimControlsTest, KeysAndStickShootWhereTheyAimAsTheEquivalentDragDoes) {
    const struct {
        const char* name;
        std::vector<Key> turn;  // held for 20 frames
        host::Vec2 stick;
        Key shoot;
        float expectedDegrees;
    } table[] = {
        {"no turn", {}, {}, Key::Space, 90},
        {"left arrow", {Key::Left}, {}, Key::Enter, 90 + 90 * 20 / 60.0f},
        {"D", {Key::D}, {}, Key::Space, 90 - 90 * 20 / 60.0f},
        {"shift slows the turn", {Key::Right, Key::Shift}, {}, Key::Space, 90 - 12 * 20 / 60.0f},
        {"stick", {}, {-0.6f, -0.8f}, Key::PadA, std::atan2(-0.8f, -0.6f) / host::kDegToRad + 360},
    };
    std::vector<std::pair<float, host::Vec2>> shots;
    for (const auto& c : table) {
        SetUp();
        host->input().moveAxis(host::Axis::LeftX, c.stick.x);
        host->input().moveAxis(host::Axis::LeftY, c.stick.y);
        hold(c.turn, 20);
        tap(c.shoot);
        ASSERT_TRUE(launched()) << c.name;
        EXPECT_NEAR(controls.aimDegrees(), c.expectedDegrees, 0.01f) << c.name;
        const float radians = controls.aimDegrees() * host::kDegToRad;
        EXPECT_NEAR(shot().x, 10.6f * std::cos(radians), 1e-3f) << c.name;
        EXPECT_NEAR(shot().y, 10.6f * std::sin(radians), 1e-3f) << c.name;
        EXPECT_FALSE(controls.fingerDown()) << c.name;
        shots.emplace_back(controls.aimDegrees(), shot());
    }
    // The drag the controls describe, made by a finger in a fresh game, gives the very same shot.
    for (const auto& [degrees, keyShot] : shots) {
        SetUp();
        const sharkpack::AimDrag drag = dragFor(degrees, host->screen(), 1);
        host->input().pointerDown(0, drag.from);
        frames(1);
        host->input().pointerMove(0, drag.to);
        frames(1);
        host->input().pointerUp(0, drag.to);
        frames(1);
        ASSERT_TRUE(launched());
        EXPECT_EQ(shot().x, keyShot.x) << degrees;
        EXPECT_EQ(shot().y, keyShot.y) << degrees;
    }
}

TEST_F(AimControlsTest, TurningHoldsTheFingerDownWithTheReticlesUntilTheShot) {
    hold({Key::A}, 10);
    EXPECT_TRUE(controls.fingerDown());
    EXPECT_TRUE(game().aiming().aimReticles()) << "the drag armed the aim as a finger would";
    EXPECT_FALSE(launched());
    tap(Key::Space);
    EXPECT_TRUE(launched());
    EXPECT_FALSE(game().aiming().aimReticles());
}

TEST_F(AimControlsTest, NothingHappensWhileTheGameAwaitsNoShot) {
    tap(Key::Space);
    ASSERT_TRUE(launched());
    const host::Vec2 first = shot();
    hold({Key::Left}, 10);  // the pack is on its way: no new aim
    EXPECT_FALSE(controls.fingerDown());
    tap(Key::Space);
    EXPECT_EQ(shot().x, first.x);
    EXPECT_EQ(shot().y, first.y);
    EXPECT_EQ(host->input().touchCount(), 0);
}

TEST_F(AimControlsTest, StartTapsTheMenuButtonAndTheAimLetsGoWhenTheMenuOpens) {
    tap(Key::PadStart);
    EXPECT_TRUE(game().session().inGamePaused()) << "Start opened the menu";
    hold({Key::Left}, 5);
    EXPECT_FALSE(controls.fingerDown()) << "no aiming behind the menu";
}

// Escape on the uncovered board opens the menu, as Start does; over the menu or a dialog it is the back key, which
// closes the menu and the menu's dialog and leaves the game's own dialog as it is. Neither key quits or shoots:
// an aim turned with the keys is taken back before the menu opens.
TEST_F(AimControlsTest, EscapeOpensTheMenuFromTheBoardAndIsTheBackKeyOverTheMenuOrADialog) {
    const auto turnTheAim = [this] {
        hold({Key::Left}, 20);
        EXPECT_TRUE(controls.fingerDown() && game().aiming().aimReticles()) << "an armed aim";
    };
    const auto openTheConfirmation = [this] {
        tap(Key::PadStart);
        host->scene()->find("RestartButt")->get<host::Button>()->click();
        runFor(0.6f);
        EXPECT_TRUE(menuDialog().IsShowing());
    };
    const auto missTheFirstTurn = [this] {
        for (int out = 0; out < game().pack().sharkCount(); ++out) game().SharkLeftMap(false);
        runFor(1.5f);
        EXPECT_TRUE(dialog().IsShowing()) << "the first turn's hint";
    };
    const struct {
        const char* name;
        std::function<void()> situation;
        Key key;
        bool menuAfter, menuDialogAfter, gameDialogAfter;
    } table[] = {
        {"the board", [] {}, Key::Escape, true, false, false},
        {"an aim turned with the keys", turnTheAim, Key::Escape, true, false, false},
        {"Start with an aim turned", turnTheAim, Key::PadStart, true, false, false},
        {"the menu", [this] { tap(Key::PadStart); }, Key::Escape, false, false, false},
        {"the restart confirmation", openTheConfirmation, Key::Escape, true, false, false},
        {"the game's hint dialog", missTheFirstTurn, Key::Escape, false, false, true},
    };
    for (const auto& c : table) {
        SetUp();
        c.situation();
        tap(c.key);
        play(5);
        EXPECT_EQ(menuOpen(), c.menuAfter) << c.name;
        if (menuOpen()) {
            EXPECT_EQ(menuDialog().IsShowing(), c.menuDialogAfter) << c.name;
        }
        EXPECT_EQ(dialog().IsShowing(), c.gameDialogAfter) << c.name;
        EXPECT_FALSE(launched()) << c.name;
        EXPECT_FALSE(host->quitRequested()) << c.name;
    }
}

TEST(AimDrag, StartsMidScreenAndPullsAwayFromTheShotAtAFixedLength) {
    const struct {
        float degrees;
        host::ScreenInfo screen;
        float density;
        host::Vec2 to;
    } table[] = {
        {90, {540, 960, 160}, 1, {270, 400}},
        {0, {540, 960, 160}, 1, {190, 480}},
        {180, {540, 960, 320}, 2, {430, 480}},
        {-90, {200, 300, 480}, 3, {100, 220}},  // the pull stays within the screen
    };
    for (const auto& c : table) {
        const sharkpack::AimDrag drag = dragFor(c.degrees, c.screen, c.density);
        EXPECT_FLOAT_EQ(drag.from.x, c.screen.width * 0.5f);
        EXPECT_FLOAT_EQ(drag.from.y, c.screen.height * 0.5f);
        EXPECT_NEAR(drag.to.x, c.to.x, 1e-3f) << c.degrees;
        EXPECT_NEAR(drag.to.y, c.to.y, 1e-3f) << c.degrees;
    }
}

}  // namespace
