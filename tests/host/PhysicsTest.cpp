/*
 * Puts moving circles and static boxes into an empty scene, runs a set number of fixed steps and
 * checks where things end up and which contacts were reported. mover() builds a frictionless,
 * fully elastic circle with a body, wall() a box without one, and steps() runs one fixed step per
 * frame at time scale 1. A ContactLog on an object records its callbacks, which are compared with
 * distances worked out from speed × step. Loops over several cases destroy their objects at the
 * end of each, so the next case finds the same places empty.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "host/Physics.h"
#include "support/ContactLog.h"
#include "support/HostFixture.h"

namespace {

using host::Behaviour;
using host::BoxCollider2D;
using host::CircleCollider2D;
using host::Collider2D;
using host::Collision2D;
using host::GameObject;
using host::Rigidbody2D;
using host::Scene;
using host::Vec2;
using host::Vec3;

// At 0.02 s a step, a mover at speed 5 covers 0.1 units per step, the figure behind most step
// counts below.
constexpr float kStep = host::Time::fixedDeltaTime;

using testing_support::ContactLog;

class PhysicsTest : public testing_support::HostTest {
protected:
    // Asks the host on each call instead of keeping a reference, so it still gives the current
    // scene after a load has replaced the first one.
    Scene& scene() { return *host->scene(); }
    void SetUp() override { load([](Scene&) {}); }

    // Restitution 1 and friction 0 make a bounce off a static collider keep the speed, which
    // several tests compare exactly. The position is the circle's centre, so with the default
    // radius its front edge is 0.5 ahead.
    GameObject& mover(Vec2 position, Vec2 velocity, float radius = 0.5f) {
        GameObject& o = scene().create("mover");
        o.setPosition(position);
        auto& rb = o.add<Rigidbody2D>();
        rb.setVelocity(velocity);
        auto& circle = o.add<CircleCollider2D>();
        circle.setRadius(radius);
        circle.setRestitution(1);
        circle.setFriction(0);
        return o;
    }
    // Has no Rigidbody2D and is therefore static. The position is the centre of the box: at x = 2
    // with width 1 its near face is at 1.5.
    GameObject& wall(Vec2 position, Vec2 size, const std::string& name = "wall") {
        GameObject& o = scene().create(name);
        o.setPosition(position);
        o.add<BoxCollider2D>().setSize(size);
        return o;
    }
    // Frames of one fixed step each at time scale 1.
    void steps(int n) { frames(n, kStep); }
    static float x(const GameObject& o) { return o.position().x; }
};

TEST_F(PhysicsTest, MovesByVelocityOncePerFixedStepOfGameTime) {
    struct Case {
        float timeScale;
        int expectedSteps;
    };
    for (const Case& c : {Case{1, 10}, Case{2, 20}, Case{0, 0}, Case{0.5f, 5}}) {
        SCOPED_TRACE("time scale " + std::to_string(c.timeScale));
        GameObject& o = mover({0, 0}, {3, 0});
        host->time().timeScale = c.timeScale;
        steps(10);
        // Time scale 0.5 gives 5 steps in 10 frames, so x is 3 × 0.02 × 5 = 0.3. One step more or
        // less would shift it by 0.06, far beyond the tolerance.
        EXPECT_NEAR(x(o), 3 * kStep * c.expectedSteps, 1e-4f);
        EXPECT_FLOAT_EQ(o.position().y, 0);
        o.destroy();
    }
}

TEST_F(PhysicsTest, CollisionEnterAndExitReachBothObjectsAfterTheStep) {
    GameObject& ball = mover({0, 0}, {5, 0});
    auto& ballLog = ball.add<ContactLog>();
    GameObject& block = wall({2, 0}, {1, 4}, "block");
    auto& blockLog = block.add<ContactLog>();
    // The ball's edge has 1 unit to go from 0.5 to the face at 1.5, which takes about 10 steps;
    // the other 20 let it leave again so that the exit is reported too.
    steps(30);

    ASSERT_EQ(ballLog.count("enter"), 1);
    ASSERT_EQ(blockLog.count("enter"), 1);
    const auto& hit = ballLog.first("enter")->collision;
    EXPECT_EQ(hit.gameObject, &block);
    EXPECT_EQ(hit.collider, block.get<BoxCollider2D>());
    EXPECT_EQ(hit.otherCollider, ball.get<CircleCollider2D>());
    EXPECT_EQ(hit.rigidbody, nullptr) << "a static collider has no body";
    EXPECT_NEAR(hit.point.x, 1.5f, 0.05f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4f) << "points from the block toward the ball";
    // The other side's velocity minus one's own, as it was before the bounce: 0 - 5 = -5 for the
    // ball and 5 - 0 = 5 for the block. Taken after the bounce, the signs would be swapped.
    EXPECT_NEAR(hit.relativeVelocity.x, -5, 1e-3f);
    EXPECT_LT(ballLog.first("enter")->ownVelocity.x, 0) << "told after the step has bounced the ball";

    const auto& seen = blockLog.first("enter")->collision;
    EXPECT_EQ(seen.gameObject, &ball);
    EXPECT_EQ(seen.rigidbody, ball.get<Rigidbody2D>());
    EXPECT_NEAR(seen.normal.x, 1, 1e-4f);
    EXPECT_NEAR(seen.relativeVelocity.x, 5, 1e-3f);

    EXPECT_EQ(ballLog.count("exit"), 1);
    ASSERT_EQ(blockLog.count("exit"), 1);
    EXPECT_EQ(blockLog.first("exit")->collision.gameObject, &ball);
    EXPECT_EQ(ballLog.count("trigger"), 0);
}

TEST_F(PhysicsTest, TriggerReportsOverlapWithoutDeflecting) {
    GameObject& ball = mover({0, 0}, {5, 0});
    auto& ballLog = ball.add<ContactLog>();
    GameObject& zone = wall({2, 0}, {1, 4}, "zone");
    zone.get<BoxCollider2D>()->setTrigger(true);
    auto& zoneLog = zone.add<ContactLog>();
    steps(40);

    ASSERT_EQ(ballLog.count("trigger"), 1);
    ASSERT_EQ(zoneLog.count("trigger"), 1);
    EXPECT_EQ(ballLog.first("trigger")->trigger, zone.get<BoxCollider2D>());
    EXPECT_EQ(zoneLog.first("trigger")->trigger, ball.get<CircleCollider2D>());
    EXPECT_EQ(ballLog.count("enter") + zoneLog.count("enter"), 0);
    // 5 × 0.02 × 40 = 4 units, which takes the ball right through the zone between 1.5 and 2.5
    // with no loss of speed.
    EXPECT_NEAR(x(ball), 5 * kStep * 40, 1e-3f);
    EXPECT_FLOAT_EQ(ball.get<Rigidbody2D>()->velocity().x, 5);
}

// An overlap that a step ends reaches both sides as a trigger exit after its enter, whichever side carries the
// trigger and however the two part; one whose object goes between steps ends untold, as a solid contact does.
TEST_F(PhysicsTest, LeavingATriggerIsToldToBothSidesAfterItsEnter) {
    using Leave = std::function<void(GameObject& visitor, GameObject& zone)>;
    // At x = 6 the visitor's edge is at 5.5, well clear of the zone's right face at 2.5.
    const Leave moveAway = [](GameObject& v, GameObject&) { v.setPosition(Vec2{6, 0}); };
    const Leave switchOff = [](GameObject&, GameObject& z) { z.get<BoxCollider2D>()->setEnabled(false); };
    // Takes the collider but leaves the object and its ContactLog, so the zone can still be told
    // of the exit, unlike when the whole zone is destroyed.
    const Leave removeCollider = [](GameObject&, GameObject& z) { z.get<BoxCollider2D>()->destroy(); };
    const Leave destroyZone = [](GameObject&, GameObject& z) { z.destroy(); };
    struct Case {
        const char* name;
        bool swept;             // the visitor moves as a swept circle rather than through Box2D
        bool visitorIsTrigger;  // the trigger rides on the visitor over a solid zone, as the aim guide does
        float speed;            // toward the zone from the left; 0: rests in it until `leave`
        Leave leave;
        bool told;
    };
    // At speed 200 one step covers 200 × 0.02 = 4 units, from x = 0 to 4, so the circle is outside
    // the zone both before and after the step. Both the enter and the exit must come out of the
    // path between.
    const Case cases[] = {
        {"a body swims out", false, false, 5, nullptr, true},
        {"a swept circle swims out", true, false, 5, nullptr, true},
        {"a swept circle crosses within one step", true, false, 200, nullptr, true},
        {"a body moved out by code", false, false, 0, moveAway, true},
        {"a swept circle moved out by code", true, false, 0, moveAway, true},
        {"a trigger body moved off a solid by code", false, true, 0, moveAway, true},
        {"a swept trigger moved off a solid by code", true, true, 0, moveAway, true},
        {"the zone's collider switched off", false, false, 0, switchOff, true},
        {"the zone's collider switched off around a swept circle", true, false, 0, switchOff, true},
        {"the zone's collider removed", false, false, 0, removeCollider, true},
        {"the zone's collider removed around a swept circle", true, false, 0, removeCollider, true},
        {"the zone destroyed", false, false, 0, destroyZone, false},
        {"the zone destroyed around a swept circle", true, false, 0, destroyZone, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& zone = wall({2, 0}, {1, 4}, "zone");
        zone.get<BoxCollider2D>()->setTrigger(!c.visitorIsTrigger);
        auto& zoneLog = zone.add<ContactLog>();
        // A visitor with a speed starts clear of the zone at x = 0; one without starts at its
        // centre and overlaps it from the first step.
        GameObject& visitor = mover({c.speed > 0 ? 0.0f : 2.0f, 0}, {c.speed, 0});
        visitor.get<Rigidbody2D>()->setSweptCircle(c.swept);
        visitor.get<CircleCollider2D>()->setTrigger(c.visitorIsTrigger);
        auto& log = visitor.add<ContactLog>();
        // Tells later whether the zone still exists. In the cases that destroy it, `zone` and
        // `zoneLog` must not be touched after the steps.
        host::Ref<GameObject> zoneRef(zone);
        steps(1);
        if (c.leave) {
            EXPECT_EQ(log.count("trigger"), 1) << "resting in the zone";
            c.leave(visitor, zone);
        }
        // Speed 5 brings the visitor to about x = 4.1 after 41 steps, past x = 3, where a circle
        // of radius 0.5 leaves the right face at 2.5.
        steps(40);

        std::vector<std::string> kinds;
        for (const auto& e : log.entries) kinds.push_back(e.kind);
        const std::vector<std::string> expected =
            c.told ? std::vector<std::string>{"trigger", "trigger exit"} : std::vector<std::string>{"trigger"};
        EXPECT_EQ(kinds, expected);
        // first() gives null for a kind that was never logged, so the entries are read only once
        // the list of kinds is known to match.
        if (c.told && kinds == expected) {
            EXPECT_EQ(log.first("trigger exit")->trigger, log.first("trigger")->trigger) << "names what it left";
            EXPECT_EQ(log.first("trigger exit")->ownVelocity, (Vec2{c.speed, 0})) << "not deflected";
        }
        if (zoneRef) {
            EXPECT_EQ(zoneLog.count("trigger"), 1);
            EXPECT_EQ(zoneLog.count("trigger exit"), c.told ? 1 : 0);
            if (const auto* exit = zoneLog.first("trigger exit")) {
                EXPECT_EQ(exit->trigger, visitor.get<CircleCollider2D>());
            }
            zone.destroy();
        }
        visitor.destroy();
        // Runs a step with the case's objects destroyed before the next case puts new ones in the
        // same place.
        steps(1);
    }
}

TEST_F(PhysicsTest, LayerMatrixDecidesWhichLayersMeet) {
    auto& world = scene().physics();
    EXPECT_TRUE(world.layersCollide(8, 10));
    // Stays off for the rest of the test: in the cases below the raft is on layer 8, so it passes
    // walls on layer 10 and meets those on 11.
    world.setLayersCollide(8, 10, false);
    EXPECT_FALSE(world.layersCollide(10, 8)) << "the matrix is symmetric";
    EXPECT_TRUE(world.layersCollide(8, 11));
    EXPECT_TRUE(world.layersCollide(10, 10));
    // Layer 32 is out of range. The death is expected in debug builds; with NDEBUG defined, this
    // macro just runs the statement.
    EXPECT_DEBUG_DEATH(world.setLayersCollide(8, 32, false), "physics layers are 0");

    struct Case {
        const char* name;
        int wallLayer;
        int laterLayer;  // set after the bodies exist
        bool bounces;
    };
    const Case cases[] = {
        {"rope layer meets rafts", 11, 11, true},
        {"pickup layer passes rafts", 10, 10, false},
        {"moved into the pickup layer", 11, 10, false},
        {"moved out of the pickup layer", 10, 11, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& raft = mover({0, 0}, {5, 0});
        raft.setLayer(8);
        GameObject& other = wall({2, 0}, {1, 4});
        other.setLayer(c.wallLayer);
        steps(1);
        other.setLayer(c.laterLayer);
        steps(30);
        // A bounce turns the raft's centre back at x = 1, half a unit short of the face at 1.5,
        // and leaves it near -1. Passing through takes it to about 3.1 after 31 steps.
        EXPECT_EQ(x(raft) < 1, c.bounces) << "x " << x(raft);
        raft.destroy();
        other.destroy();
    }
}

TEST_F(PhysicsTest, BouncyBallKeepsItsSpeedOffAStaticBox) {
    struct Case {
        const char* name;
        Vec2 velocity;
        float wallRotation;
    };
    const Case cases[] = {
        {"head on", {6, 0}, 0},
        {"slow", {0.2f, 0}, 0},
        {"oblique", {4, 3}, 0},
        {"rotated wall", {5, 0}, 30},
        {"fast", {60, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& ball = mover({0, 0}, c.velocity);
        ball.add<ContactLog>();
        GameObject& block = wall({1.2f, 0}, {0.4f, 20});
        block.setRotation(c.wallRotation);
        const float speed = c.velocity.length();
        // Enough steps to travel about 4 units, where the gap to the wall's face at x = 1 is 0.5.
        // Speed 0.2 needs some 1000 steps, while speed 60 needs about 5 and covers 1.2 units in
        // each, three times the wall's thickness.
        steps(static_cast<int>(4 / (speed * kStep)) + 2);  // long enough to reach the wall and leave it
        ASSERT_EQ(ball.get<ContactLog>()->count("exit"), 1);
        const Vec2 after = ball.get<Rigidbody2D>()->velocity();
        EXPECT_NEAR(after.length(), speed, 1e-3f);
        // Holds for the wall turned by 30 degrees as well: reflecting {5, 0} there gives x = 5 - 2
        // × 5 × cos²30° = -2.5.
        EXPECT_LT(after.x, 0);
        ball.destroy();
        block.destroy();
    }
}

TEST_F(PhysicsTest, DestroyingInsideCollisionCallbacksIsSafe) {
    // The first behaviour destroys its own object; the second must not hear of the hit.
    struct SelfDestruct : Behaviour {
        void OnCollisionEnter2D(const Collision2D&) override { object().destroy(); }
    };
    struct DestroyOther : Behaviour {
        void OnCollisionEnter2D(const Collision2D& c) override { c.gameObject->destroy(); }
    };
    struct CountEnters : Behaviour {
        // Points to a local of the test, because the component goes with the block before the
        // count is read.
        int* count;
        explicit CountEnters(int* n) : count(n) {}
        void OnCollisionEnter2D(const Collision2D&) override { ++*count; }
    };
    GameObject& ball = mover({0, 0}, {5, 0});
    // Comes before the ContactLog, so the log shows that the ball's later behaviours still hear of
    // a hit whose other object has just been destroyed.
    ball.add<DestroyOther>();
    auto& ballLog = ball.add<ContactLog>();
    GameObject& block = wall({2, 0}, {1, 4}, "block");
    // Has to be added before CountEnters: the test relies on behaviours being told in the order
    // they were added.
    block.add<SelfDestruct>();
    int blockEnters = 0;
    block.add<CountEnters>(&blockEnters);
    host::Ref<GameObject> blockRef(block);
    steps(30);

    EXPECT_FALSE(blockRef);
    EXPECT_EQ(scene().find("block"), nullptr);
    EXPECT_EQ(blockEnters, 0) << "whichever side hears first, the block is gone before its second behaviour";
    EXPECT_EQ(ballLog.count("enter"), 1) << "the ball's own behaviours are all told";
    EXPECT_EQ(ballLog.count("exit"), 0) << "no exit for a destroyed object";
}

TEST_F(PhysicsTest, RemovedCollidersStopCollidingWithinTheFrame) {
    struct Case {
        const char* name;
        std::function<void(GameObject& wall)> remove;
        std::function<void(GameObject& wall)> restore;  // null: gone for good
    };
    const Case cases[] = {
        {"inactive object", [](GameObject& w) { w.setActive(false); }, [](GameObject& w) { w.setActive(true); }},
        {"inactive parent", [](GameObject& w) { w.parent()->setActive(false); },
         [](GameObject& w) { w.parent()->setActive(true); }},
        {"disabled collider", [](GameObject& w) { w.get<BoxCollider2D>()->setEnabled(false); },
         [](GameObject& w) { w.get<BoxCollider2D>()->setEnabled(true); }},
        {"destroyed object", [](GameObject& w) { w.destroy(); }, nullptr},
        {"destroyed collider", [](GameObject& w) { w.get<BoxCollider2D>()->destroy(); }, nullptr},
    };
    host->time().timeScale = 10;  // one frame of ten steps: removal must act before the frame ends
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& holder = scene().create("holder");
        GameObject& ball = mover({0, 0}, {10, 0});
        auto& log = ball.add<ContactLog>();
        GameObject& block = wall({1.2f, 0}, {0.4f, 4});
        block.setParent(&holder);
        // At time scale 10 a tenth of a step of real time is one whole step of game time, which
        // moves the ball to 0.2.
        frames(1, kStep / 10);  // one step with everything in place
        c.remove(block);
        frames(1, kStep);
        // The second frame holds ten steps of 10 × 0.02 = 0.2 units, so an unhindered ball goes
        // from 0.2 to 2.2. A wall still in place would turn it back at x = 0.5.
        EXPECT_NEAR(x(ball), 2.2f, 1e-3f) << "passed straight through";
        EXPECT_EQ(log.count("enter"), 0);
        if (c.restore) {
            c.restore(block);
            // Back at the start with its velocity of 10 kept, the ball would reach x = 2 in this
            // frame if the block were still missing.
            ball.setPosition(Vec3{0, 0, 0});
            frames(1, kStep);
            EXPECT_LT(x(ball), 1) << "collides again once restored";
        }
        ball.destroy();
        // The block is not named here, since in the destroyed object case its reference is no
        // longer valid.
        holder.destroy();
    }
}

TEST_F(PhysicsTest, BoundsFollowOffsetRotationAndLossyScale) {
    struct Case {
        const char* name;
        Vec3 parentScale;
        Vec3 scale;
        float rotation;
        bool circle;
        Vec2 center, size;
    };
    // The offset of 0.5 scales and turns with the object. At scale 3 it is 1.5, giving x = 11.5;
    // turned by 90 degrees it points up, giving y = 6.5 and a 1 × 3 extent. For the circle the
    // offset follows the x scale, 0.5 × 2 = 1, while the diameter takes the larger scale, 1 × 3 =
    // 3.
    const Case cases[] = {
        {"scaled box", {1, 1, 1}, {3, 1, 1}, 0, false, {11.5f, 5}, {3, 1}},
        {"box under a scaled parent", {3, 1, 1}, {1, 1, 1}, 0, false, {11.5f, 5}, {3, 1}},
        {"rotated scaled box", {1, 1, 1}, {3, 1, 1}, 90, false, {10, 6.5f}, {1, 3}},
        {"circle takes the larger scale", {1, 1, 1}, {2, 3, 1}, 0, true, {11, 5}, {3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& parent = scene().create("parent");
        parent.setLocalScale(c.parentScale);
        GameObject& o = scene().create("shape", &parent);
        o.setLocalScale(c.scale);
        // Set in world space after parenting, so a parent scaled by 3 does not move the object
        // away from {10, 5}.
        o.setPosition(Vec2{10, 5});
        o.setRotation(c.rotation);
        Collider2D* collider = nullptr;
        if (c.circle)
            collider = &o.add<CircleCollider2D>();
        else
            collider = &o.add<BoxCollider2D>();
        collider->setOffset({0.5f, 0});
        const auto bounds = collider->bounds();
        EXPECT_NEAR(bounds.center().x, c.center.x, 1e-4f);
        EXPECT_NEAR(bounds.center().y, c.center.y, 1e-4f);
        EXPECT_NEAR(bounds.size().x, c.size.x, 1e-4f);
        EXPECT_NEAR(bounds.size().y, c.size.y, 1e-4f);
        parent.destroy();
    }
}

TEST_F(PhysicsTest, BodiesTakeTheScaleTheyHaveWhenTheyCollide) {
    // A unit box scaled 3 wide at x = 5 has its face at 3.5, whether scaled before or after its body exists.
    for (bool scaleLater : {false, true}) {
        SCOPED_TRACE(scaleLater ? "scaled later" : "scaled first");
        GameObject& block = scene().create("block");
        block.setPosition(Vec2{5, 0});
        if (!scaleLater) block.setLocalScale({3, 1, 1});
        block.add<BoxCollider2D>();
        GameObject& ball = mover({0, 0}, {5, 0});
        auto& log = ball.add<ContactLog>();
        // Gives the block a body at its present scale, so in the second round the new scale has to
        // reach a body that already exists. Left unscaled, its face would be at 4.5 instead of
        // 3.5.
        steps(1);
        if (scaleLater) block.setLocalScale({3, 1, 1});
        steps(60);
        ASSERT_EQ(log.count("enter"), 1);
        EXPECT_NEAR(log.first("enter")->collision.point.x, 3.5f, 0.05f);
        ball.destroy();
        block.destroy();
    }
}

TEST_F(PhysicsTest, BodiesFollowObjectsMovedByCode) {
    GameObject& block = wall({10, 0}, {0.4f, 4});
    GameObject& ball = mover({0, 0}, {5, 0});
    // Creates the bodies at the old places first; otherwise the moves below would merely set where
    // the bodies start.
    steps(1);
    block.setPosition(Vec2{2, 0});  // as a tween would
    ball.setPosition(Vec2{-1, 0});
    steps(1);
    EXPECT_NEAR(x(ball), -1 + 5 * kStep, 1e-4f) << "the body was teleported, keeping its velocity";
    steps(40);
    // The moved block's face is at 1.8, which turns the ball's centre back at 1.3, and it ends
    // near -0.5. Had the block's body stayed at x = 10, the ball would be at about 3.1.
    EXPECT_LT(x(ball), 1) << "bounced off the moved block";
}

TEST_F(PhysicsTest, DestroyedRigidbodyLeavesAStaticCollider) {
    GameObject& raft = mover({5, 0}, {0, 1});
    steps(5);
    const float y = raft.position().y;
    raft.get<Rigidbody2D>()->destroy();
    steps(5);
    EXPECT_FLOAT_EQ(raft.position().y, y) << "stops at once, though the component is released at frame end";
    auto* collider = raft.get<CircleCollider2D>();
    ASSERT_NE(collider, nullptr);
    EXPECT_EQ(collider->attachedRigidbody(), nullptr);

    GameObject& ball = mover({5, -3}, {0, 5});
    auto& log = ball.add<ContactLog>();
    // The raft stopped at y = 0.1, so the two circles of radius 0.5 touch when the ball's centre
    // is at -0.9. That is 2.1 units or 21 steps away, which leaves time to bounce.
    steps(40);
    EXPECT_FLOAT_EQ(raft.position().y, y);
    ASSERT_EQ(log.count("enter"), 1);
    EXPECT_EQ(log.first("enter")->collision.rigidbody, nullptr);
    EXPECT_LT(ball.get<Rigidbody2D>()->velocity().y, 0) << "bounced off what is left";
}

TEST_F(PhysicsTest, MassForceAndGravityScaleShapeTheMotion) {
    scene().physics().setGravity({0, -10});
    GameObject& o = mover({0, 0}, {0, 0});
    auto& rb = *o.get<Rigidbody2D>();
    rb.setMass(2);
    rb.setGravityScale(0.5f);
    rb.addForce({10, 0});
    steps(1);
    // Force over mass times the step: 10 / 2 × 0.02 = 0.1. Gravity below leaves the mass out and
    // uses the gravity scale: -10 × 0.5 × 0.02 = -0.1.
    EXPECT_NEAR(rb.velocity().x, 10 / 2.0f * kStep, 1e-5f);
    EXPECT_NEAR(rb.velocity().y, -10 * 0.5f * kStep, 1e-5f);
    steps(1);
    // Still 0.1 after a second step; a force that went on acting would have made it 0.2.
    EXPECT_NEAR(rb.velocity().x, 10 / 2.0f * kStep, 1e-5f) << "a force acts for one step";
}

TEST_F(PhysicsTest, KeptObjectsCarryTheirBodiesIntoTheNextScene) {
    GameObject& ball = mover({0, 0}, {5, 0});
    // Must come before the load, which otherwise would take the ball away with the old scene.
    ball.keepAcrossScenes();
    ball.add<ContactLog>();
    load([](Scene& s) {
        GameObject& block = s.create("block");
        block.setPosition(Vec2{3, 0});
        block.add<BoxCollider2D>().setSize({0.4f, 4});
    }, "Next");
    steps(1);  // the load happens as this frame begins
    ASSERT_EQ(scene().name(), "Next");
    // The new block's face is at 2.8, so the ball's centre turns back at 2.3, after about 23
    // steps. The block exists in the new scene alone, so the hit shows that the ball's body now
    // moves in that scene's physics.
    steps(40);
    EXPECT_EQ(ball.get<ContactLog>()->count("enter"), 1);
    EXPECT_NEAR(ball.get<Rigidbody2D>()->velocity().x, -5, 1e-3f);
}

}  // namespace
