/*
 * Drives a started game with simulated touches and follows a shot from first contact to launch.
 * The fixture brings the game to the point where the aiming shark is ready; its touch helpers then
 * feed one pointer event at a time and run a frame, so the checks see the game's answer to that
 * event. Drags set the reticles, the shark's facing and the guide, and letting go launches if the
 * shot is armed. Further tests cover the first raft's highlight and the conversion from pixels to
 * points.
 */
#include <cmath>

#include "host/Physics.h"
#include "host/Tween.h"
#include "ui/Utilities.h"
#include "support/GameFixture.h"

namespace {

using sharkpack::GameSceneScript;

// Touches in pixels on a 540 × 960 screen of density 1 (160 dpi), so pixels are points.
class AimingTest : public testing_support::GameTest {
protected:
    // Set again by every SetUp() call, so a test that restarts the game must not keep an older
    // pointer.
    GameSceneScript* g = nullptr;
    void SetUp() override {
        GameTest::SetUp();
        g = &startGame();
        runFor(0.6f);  // the round start hands over the aiming shark
        // A fatal failure in SetUp() makes GoogleTest skip the test body, so the tests can rely on
        // a shark being ready.
        ASSERT_TRUE(g->aiming().aimingShark());
    }
    void down(host::Vec2 p) {
        host->input().pointerDown(0, p);
        frames(1);
    }
    void move(host::Vec2 p) {
        host->input().pointerMove(0, p);
        frames(1);
    }
    void up(host::Vec2 p) {
        host->input().pointerUp(0, p);
        frames(1);
    }
    // Takes the running speed-up as the sign of a launch, so ask right after the release.
    bool launched() const { return g->speedUp().running(); }
};

TEST_F(AimingTest, ATapFiresNothing) {
    down({270, 400});
    up({270, 400});
    EXPECT_FALSE(launched());
    EXPECT_TRUE(g->aiming().aimingShark());
}

// The two starts lie 49 points from their own edge, since 960 - 911 = 49. The drags that follow
// measure 29 and then about 177 points, enough to arm a shot begun elsewhere, so the starting
// place alone must be what prevents aiming.
TEST_F(AimingTest, TouchesInTheEdgeBandsNeverAim) {
    for (const float y : {49.0f, 911.0f}) {
        down({270, y});
        move({270, y == 49 ? 20.0f : 940.0f});
        move({100, y == 49 ? 0.0f : 960.0f});
        EXPECT_FALSE(g->aiming().aimReticles()) << y;
        up({100, 0});
        EXPECT_FALSE(launched()) << y;
    }
}

// The same 25-point drag is tried twice with opposite results: it arms on the way out, but after
// the drag has reached 30 it falls under the higher limit of 28 and disarms.
TEST_F(AimingTest, TheShotArmsAt22PointsAndOnceStrongDisarmsBelow28) {
    down({270, 400});
    move({270, 379});  // 21 points
    EXPECT_FALSE(g->aiming().aimReticles());
    move({270, 375});  // 25 points
    ASSERT_TRUE(g->aiming().aimReticles());
    EXPECT_EQ(g->aiming().aimReticles()->size(), 10u);
    move({270, 370});  // 30 points: strong
    move({270, 375});  // back to 25: below 28 now disarms
    EXPECT_FALSE(g->aiming().aimReticles());
    up({270, 375});
    EXPECT_FALSE(launched()) << "released unarmed: no shot";
}

TEST_F(AimingTest, ReticlesGrowAndSpreadUpToTheirLimits) {
    const struct {
        float points;
        float size, spacing;
    } table[] = {{22, 0.6f, 0.18f}, {44, 0.8f, 0.36f}, {61.2f, 0.956364f, 0.5f}, {66, 1.0f, 0.5f}, {200, 1.0f, 0.5f}};
    down({270, 600});
    for (const auto& c : table) {
        move({270, 600 - c.points});
        ASSERT_TRUE(g->aiming().aimReticles()) << c.points;
        const auto& reticles = *g->aiming().aimReticles();
        EXPECT_NEAR(reticles[0]->localScale().x, c.size, 1e-4) << c.points;
        EXPECT_NEAR(reticles[0]->position().y, 0.6f, 1e-4) << "the first reticle always sits 0.6 from the cave";
        EXPECT_NEAR(reticles[1]->position().y - reticles[0]->position().y, c.spacing, 1e-4) << c.points;
    }
}

// The drags are 40, 300, 30 and 100 points long, yet the speed is the same. For {-60, 80} the unit
// drag is {-0.6, 0.8}, which reversed and scaled by 10.6 gives a velocity of {6.36, -8.48}.
TEST_F(AimingTest, TheShotGoesOppositeTheDragAtOneSpeed) {
    const struct {
        host::Vec2 drag;
        host::Vec2 direction;
    } table[] = {{{40, 0}, {-1, 0}}, {{300, 0}, {-1, 0}}, {{0, -30}, {0, 1}}, {{-60, 80}, {0.6f, -0.8f}}};
    for (const auto& c : table) {
        // Starts the game over for each row, because the previous launch has used up the aiming
        // shark.
        SetUp();
        down({270, 480});
        move(host::Vec2{270, 480} + c.drag);
        up(host::Vec2{270, 480} + c.drag);
        ASSERT_TRUE(launched());
        EXPECT_NEAR(g->launcher().currentLaunchVel().length(), 10.6f, 1e-4);
        EXPECT_NEAR(g->launcher().currentLaunchVel().x, c.direction.x * 10.6f, 1e-4);
        EXPECT_NEAR(g->launcher().currentLaunchVel().y, c.direction.y * 10.6f, 1e-4);
        EXPECT_FALSE(g->aiming().aimingShark()) << "the launch takes the aiming shark";
        frames(2, 0.02f);
        // The checks above read the launcher's own figure; this one confirms that the shark's body
        // really moves at that speed.
        auto& shark = *host->scene()->find("SharksParent")->child(0);
        EXPECT_NEAR(shark.get<host::Rigidbody2D>()->velocity().length(), 10.6f, 1e-3);
    }
}

TEST_F(AimingTest, TheAimingSharkFacesTheDragAndTheFirstTurnShowsTheProjection) {
    down({270, 480});
    move({330, 480});
    EXPECT_EQ(g->aiming().aimingShark()->localScale().x, 1);
    ASSERT_TRUE(g->aiming().aimProjection());
    // Comparing cosine and sine accepts 180 and -180 degrees alike.
    const float turned = g->aiming().aimProjection()->rotation() * host::kDegToRad;
    EXPECT_NEAR(std::cos(turned), -1, 1e-5) << "its x axis runs along the shot, to the left";
    EXPECT_NEAR(std::sin(turned), 0, 1e-5);
    move({210, 480});
    EXPECT_EQ(g->aiming().aimingShark()->localScale().x, -1);
    move({270, 420});  // a vertical drag keeps the facing
    EXPECT_EQ(g->aiming().aimingShark()->localScale().x, -1);
}

// In the first turn the lone raft blinks while the finger is down, except while the aim guide lies on it.
TEST_F(AimingTest, TheFirstTurnsRaftBlinksAgainOnceTheGuideLeavesIt) {
    ASSERT_EQ(g->board().enemySquares().size(), 1u);
    // The raft's position serves as a direction from the origin, where the cave is.
    const host::Vec2 raft = g->board().enemySquares().front()->position().xy().normalized();
    // A quarter turn from the raft's direction: {0, 1} would give {-1, 0}.
    const host::Vec2 beside{-raft.y, raft.x};
    const host::Vec2 start{270, 480};
    const struct {
        const char* name;
        host::Vec2 shot;
        bool blinks;
    } table[] = {
        {"aimed beside the raft", beside, true}, {"aimed at it", raft, false},
        {"aimed away again", beside, true},      {"aimed back at it", raft, false},
        {"aimed to its other side", -beside, true},
    };
    down(start);
    EXPECT_TRUE(host->tweens().isPlaying("enemyHighlight")) << "the touch starts the blinking";
    for (const auto& c : table) {
        // Subtracted because the shot goes opposite the drag. At 100 points every row is well past
        // the arming limits.
        move(start - c.shot * 100);
        runFor(0.05f);  // the guide turns in the frame's update; the next fixed steps find what it lies on
        ASSERT_TRUE(g->aiming().aimProjection());
        EXPECT_EQ(host->tweens().isPlaying("enemyHighlight"), c.blinks) << c.name;
    }
}

// Had the second finger taken over, its drag of {300, 600} would aim down and to the left and put
// the first reticle at a y of about -0.54 instead of 0.6.
TEST_F(AimingTest, OnlyTheFirstTouchAims) {
    down({270, 480});
    host->input().pointerDown(1, {100, 100});
    move({270, 420});
    host->input().pointerMove(1, {400, 700});
    frames(1);
    ASSERT_TRUE(g->aiming().aimReticles());
    EXPECT_NEAR((*g->aiming().aimReticles())[0]->position().y, 0.6f, 1e-4) << "the second finger changes nothing";
}

TEST_F(AimingTest, ScreenDensityIsLoggedAndTurnsPixelsIntoPoints) {
    std::vector<std::string> log;
    const int handle = host::debuglog::listen([&](const std::string& line) { log.push_back(line); });
    // The old instance has to go first, so that the next getInstance() builds one for the new
    // screen and logs its density: 480 / 160 = 3.
    sharkpack::Utilities::resetInstance();
    host->setScreen({1080, 1920, 480});
    sharkpack::Utilities& u = sharkpack::Utilities::getInstance();
    host::debuglog::unlisten(handle);
    EXPECT_EQ(log, (std::vector<std::string>{"screen dens 3"}));
    EXPECT_FLOAT_EQ(u.screenScale(66), 22);
    EXPECT_FALSE(u.isSquatDevice());
    host->setScreen({1536, 2048, 320});
    // Asked of the same instance, so the answer must follow the later screen: 1536 / 2048 is 0.75,
    // against 0.5625 before.
    EXPECT_TRUE(u.isSquatDevice());
}

// The first raft blinks while the first touch lasts, and afterwards every layer looks as before: the
// under-outline, transparent on the regular sea, stays transparent throughout.
TEST_F(AimingTest, TheFirstRaftsHighlightLeavesEachLayerAsItWas) {
    ASSERT_EQ(g->board().enemySquares().size(), 1u);
    host::GameObject& raft = *g->board().enemySquares().front();
    auto alphas = [&] {
        std::vector<float> out;
        for (const host::SpriteRenderer* sprite : raft.getAllInChildren<host::SpriteRenderer>())
            out.push_back(sprite->color().a);
        return out;
    };
    const std::vector<float> before = alphas();
    const host::SpriteRenderer& underOutline = *raft.child(1)->get<host::SpriteRenderer>();
    // Guards the child index used above; a reordered raft should fail here rather than check the
    // wrong layer.
    ASSERT_EQ(raft.child(1)->name(), "underOutline");
    ASSERT_EQ(underOutline.color().a, 0);
    down({270, 400});
    bool blinked = false;
    for (int i = 0; i < 20; ++i) {
        frames(1);
        // Gathered over all 20 frames, so the test does not depend on which frame the blink is at
        // its faintest.
        blinked |= raft.get<host::SpriteRenderer>()->color().a < 0.9f;
        EXPECT_EQ(underOutline.color().a, 0) << "frame " << i << " of the highlight";
    }
    EXPECT_TRUE(blinked) << "the highlight runs";
    up({270, 400});
    EXPECT_EQ(alphas(), before);
}

}  // namespace
