/*
 * Checks how a circle body flagged with setSweptCircle flies, bounces and reports its contacts.
 * The fixture loads an empty scene, shark() and box() put bodies into it, and steps() advances it
 * one fixed step per frame. A ContactLog added to an object records what its callbacks were told,
 * and the tests compare those records with the body's velocity and position. Many tests walk a
 * table of cases within a single scene, so those that reuse the same place destroy their objects
 * before the next case begins.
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

// Expected positions are computed from the engine's own step, so they follow it. The literal step
// and loop counts in the tests do not, and have to be looked at again if the step's length
// changes.
constexpr float kStep = host::Time::fixedDeltaTime;
constexpr float kSharkSpeed = 10.6f;
constexpr float kSharkRadius = 0.15f;
// SetUp switches off collisions of this layer with itself, so whatever is put on it lets sharks
// through.
constexpr int kSharkLayer = 12;
constexpr int kPickupLayer = 10;

// A shark's velocity at an awkward angle, so that neither component is a round number.
Vec2 heading(float radians, float speed = kSharkSpeed) { return Vec2{std::cos(radians), std::sin(radians)} * speed; }

using testing_support::ContactLog;

class SweptCircleTest : public testing_support::HostTest {
protected:
    // Dereferences the current scene without a check, so it can be used only once SetUp has loaded
    // one.
    Scene& scene() { return *host->scene(); }
    void SetUp() override {
        load([](Scene&) {});
        // Gtest builds a new fixture for each test, so this is set afresh every time. The crossing
        // sharks and the "filtered shark layer" case depend on it.
        scene().physics().setLayersCollide(kSharkLayer, kSharkLayer, false);
    }

    // The returned reference holds until the shark is destroyed. The body has its flag and its
    // velocity before the circle is added, so a test that changes the circle later changes a body
    // that is already set up.
    GameObject& shark(Vec2 position, Vec2 velocity, float radius = kSharkRadius) {
        GameObject& o = scene().create("shark");
        o.setLayer(kSharkLayer);
        o.setPosition(position);
        auto& rb = o.add<Rigidbody2D>();
        rb.setSweptCircle(true);
        rb.setVelocity(velocity);
        o.add<CircleCollider2D>().setRadius(radius);
        return o;
    }
    // The box gets no Rigidbody2D, so it stands still and a collision with it reports a null
    // rigidbody. A test that wants to move one as a body adds the component itself. The rotation
    // is in degrees.
    GameObject& box(Vec2 position, Vec2 size, float rotation = 0, const std::string& name = "box") {
        GameObject& o = scene().create(name);
        o.setPosition(position);
        o.setRotation(rotation);
        o.add<BoxCollider2D>().setSize(size);
        return o;
    }
    // Four walls around centre ± half, overlapping at the corners.
    void closedBox(Vec2 centre, Vec2 half) {
        constexpr float thickness = 0.5f;
        // Each wall spans the inner size plus a thickness at both ends, which leaves no gap at the
        // corners. With half {1.5, 1} the span is {4, 3}: the top wall covers x -2 to 2 with its
        // inner face at y = 1, and the side walls reach y 1.5.
        const Vec2 span = half * 2 + Vec2{2 * thickness, 2 * thickness};
        box(centre + Vec2{0, half.y + thickness / 2}, {span.x, thickness});
        box(centre - Vec2{0, half.y + thickness / 2}, {span.x, thickness});
        box(centre + Vec2{half.x + thickness / 2, 0}, {thickness, span.y});
        box(centre - Vec2{half.x + thickness / 2, 0}, {thickness, span.y});
    }
    // Frames of one fixed step each at time scale 1.
    void steps(int n) { frames(n, kStep); }
    static Vec2 at(const GameObject& o) { return o.position().xy(); }
    // The object must carry a Rigidbody2D, as the pointer is used unchecked.
    static Vec2 velocity(const GameObject& o) { return o.get<Rigidbody2D>()->velocity(); }
};

TEST_F(SweptCircleTest, KeepsItsSpeedThroughAThousandBounces) {
    struct Case {
        const char* name;
        bool pillars;     // free-standing boxes whose corners turn the shark by any angle
        float tolerance;  // upright walls only negate components: the speed stays bit for bit
    };
    const Vec2 half{1.5f, 1.0f};
    // A frame of kStep now runs sixteen steps, so the cap of 2000 frames below allows 32000 steps
    // for the thousand bounces.
    host->time().timeScale = 16;
    for (const Case& c : {Case{"upright walls", false, 0}, Case{"pillar corners", true, 1e-5f}}) {
        SCOPED_TRACE(c.name);
        // The boxes reach 2 units out from their centres, walls included, so 20 units apart they
        // cannot touch. The first shark is not destroyed and keeps flying in its own box during
        // the second case.
        const Vec2 centre{c.pillars ? 20.0f : 0.0f, 0};  // each case in its own box
        closedBox(centre, half);
        if (c.pillars) {
            box(centre + Vec2{-0.7f, 0.3f}, {0.3f, 0.3f});
            box(centre + Vec2{0.6f, -0.4f}, {0.25f, 0.4f}, 45);
            box(centre + Vec2{0.2f, 0.5f}, {0.2f, 0.2f}, 20);
        }
        const Vec2 start = heading(0.61f);
        GameObject& s = shark(centre + Vec2{0.05f, -0.1f}, start);
        auto& log = s.add<ContactLog>();
        float worst = 0;
        for (int frame = 0; frame < 2000 && log.count("enter") < 1000; ++frame) {
            frames(1, kStep);
            // Keeps the largest drift seen in any frame, not just the last one, so errors that
            // cancel out later still count. Against upright walls the tolerance is 0: flipping a
            // float's sign leaves its magnitude, and so the length, unchanged.
            worst = std::max(worst, std::abs(velocity(s).length() - start.length()));
            // The centre must stay within the inner faces. One leak would send the shark away for
            // good, so the test stops here instead of running on to the frame cap.
            ASSERT_LT(std::abs(at(s).x - centre.x), half.x);
            ASSERT_LT(std::abs(at(s).y - centre.y), half.y);
        }
        ASSERT_GE(log.count("enter"), 1000);
        EXPECT_LE(worst, c.tolerance);
        if (!c.pillars) {
            EXPECT_EQ(std::abs(velocity(s).x), std::abs(start.x));
            EXPECT_EQ(std::abs(velocity(s).y), std::abs(start.y));
        }
    }
}

TEST_F(SweptCircleTest, UprightFacesNegateExactlyOneComponent) {
    struct Case {
        const char* name;
        Vec2 position, size;
        float rotation;
        Vec2 velocity;
        Vec2 normal;  // as the shark is told, from the face toward it
    };
    // About {8.1, 6.8}. The cases flip its signs so that the shark heads for the wall in question.
    // For the right wall, whose face is at x = 0.9, the centre touches at x = 0.75 and y near
    // 0.63, well short of the wall's ends.
    const Vec2 v = heading(0.7f);
    const Vec2 rope{3, 0.14f};
    const Case cases[] = {
        {"right wall", {1, 0}, {0.2f, 6}, 0, v, {-1, 0}},
        {"left wall", {-1, 0}, {0.2f, 6}, 0, {-v.x, v.y}, {1, 0}},
        {"ceiling", {0, 1}, {6, 0.2f}, 0, v, {0, -1}},
        {"floor", {0, -1}, {6, 0.2f}, 0, {v.x, -v.y}, {0, 1}},
        {"rope turned upright", {1, 0}, rope, 90, v, {-1, 0}},
        {"rope turned the other way", {-1, 0}, rope, -90, {-v.x, v.y}, {1, 0}},
        {"rope turned three quarters", {1, 0}, rope, 270, v, {-1, 0}},
        {"rope upside down", {0, 1}, rope, 180, v, {0, -1}},
        {"rope a hair off upright", {1, 0}, rope, 90.00005f, v, {-1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& wall = box(c.position, c.size, c.rotation);
        GameObject& s = shark({0, 0}, c.velocity);
        auto& log = s.add<ContactLog>();
        // Stops at the first contact so that the velocity read below is the result of a single
        // bounce. The limit of 20 keeps a missed wall from looping for ever.
        for (int i = 0; i < 20 && log.count("enter") == 0; ++i) steps(1);
        ASSERT_EQ(log.count("enter"), 1);
        const Vec2 after = velocity(s);
        // The comparisons are exact on purpose, for the turned ropes too. The sine and cosine of
        // 90 degrees are not exact in floats, so a normal taken straight from them would leak a
        // little of one component into the other.
        const bool flipsX = c.normal.x != 0;
        EXPECT_EQ(after.x, flipsX ? -c.velocity.x : c.velocity.x);
        EXPECT_EQ(after.y, flipsX ? c.velocity.y : -c.velocity.y);
        EXPECT_EQ(log.first("enter")->collision.normal, c.normal);
        // Both go before the next case, which starts its shark at the origin again and would
        // otherwise share the space with this wall.
        s.destroy();
        wall.destroy();
    }
}

TEST_F(SweptCircleTest, CornerHitsTurnByTheCornerAndKeepTheSpeed) {
    // A unit box with its lower-left corner at the origin, met by sharks heading up the diagonal.
    const Vec2 along{std::sqrt(0.5f), std::sqrt(0.5f)}, across{-along.y, along.x};
    // The offset must stay below radius / sqrt(2), about 0.106. Beyond that the circle would meet
    // a flat face before the corner, and the expected values below would no longer apply.
    for (float aside : {0.0f, 0.08f, -0.05f}) {  // how far the path passes beside the corner
        SCOPED_TRACE("aside " + std::to_string(aside));
        GameObject& block = box({0.5f, 0.5f}, {1, 1});
        const Vec2 v = along * kSharkSpeed;
        // Starts one unit back along the diagonal and shifted sideways by the offset, so that the
        // path runs parallel to the diagonal.
        GameObject& s = shark(along * -1.0f + across * aside, v);
        auto& log = s.add<ContactLog>();
        for (int i = 0; i < 30 && log.count("enter") == 0; ++i) steps(1);
        ASSERT_EQ(log.count("enter"), 1);
        // Where the centre is one radius from the corner, and the mirror image about that direction.
        const Vec2 touching = along * -std::sqrt(kSharkRadius * kSharkRadius - aside * aside) + across * aside;
        const Vec2 n = touching / kSharkRadius;
        // Mirrors the velocity about the normal: v - 2(v.n)n. With an offset of 0.08 the normal is
        // -0.846 along and 0.533 across, so 10.6 along becomes about -4.57 along and 9.56 across,
        // which is still 10.6 long. With an offset of 0 the shark goes straight back.
        const Vec2 expected = v - n * (2 * (v.x * n.x + v.y * n.y));
        const Collision2D& hit = log.first("enter")->collision;
        EXPECT_NEAR(hit.normal.x, n.x, 1e-4f);
        EXPECT_NEAR(hit.normal.y, n.y, 1e-4f);
        EXPECT_NEAR(hit.point.x, 0, 1e-6f) << "met at the corner itself";
        EXPECT_NEAR(hit.point.y, 0, 1e-6f);
        EXPECT_NEAR(velocity(s).x, expected.x, 1e-3f);
        EXPECT_NEAR(velocity(s).y, expected.y, 1e-3f);
        EXPECT_NEAR(velocity(s).length(), v.length(), 1e-5f);
        s.destroy();
        block.destroy();
    }
}

TEST_F(SweptCircleTest, FastCirclesDoNotTunnelThroughThinWalls) {
    struct Case {
        const char* name;
        float speed;
        float rotation;
        Vec2 size;
    };
    const Case cases[] = {
        {"upright wall", 200, 0, {0.05f, 4}},
        {"rope turned upright", 200, 90, {4, 0.05f}},
        {"slanted wall", 200, 30, {0.05f, 4}},
        {"far faster", 2000, 0, {0.05f, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& wall = box({1, 0}, c.size, c.rotation);
        // The shark starts with its centre one unit from the wall's, and at these speeds it could
        // clear a 0.05 thick wall between two steps. A check of end positions alone would miss the
        // wall.
        GameObject& s = shark({0, 0}, {c.speed, 0});
        auto& log = s.add<ContactLog>();
        steps(3);
        EXPECT_LT(at(s).x, 1) << "still on the near side";
        // This holds for the slanted wall too. Turned by 30 degrees it sends {200, 0} off with x =
        // -100 and the rest of the speed in y, so the shark still leaves on the side it came from.
        EXPECT_LT(velocity(s).x, 0);
        // The tolerance grows with the speed, as float rounding does: 0.0002 at 200 and 0.002 at
        // 2000.
        EXPECT_NEAR(velocity(s).length(), c.speed, c.speed * 1e-6f);
        EXPECT_EQ(log.count("enter"), 1);
        s.destroy();
        wall.destroy();
    }
}

TEST_F(SweptCircleTest, BounceIsToldAsEnterThenExitAfterTheReflection) {
    GameObject& s = shark({0, 0}, {kSharkSpeed, 0});
    auto& sharkLog = s.add<ContactLog>();
    // The near face is at x = 1, so the shark's centre touches at 0.85 and the reported point lies
    // on the face, not at the centre.
    GameObject& wall = box({1.2f, 0}, {0.4f, 4}, 0, "wall");
    auto& wallLog = wall.add<ContactLog>();
    steps(20);

    ASSERT_EQ(sharkLog.count("enter"), 1);
    ASSERT_EQ(sharkLog.count("exit"), 1);
    const auto& enter = *sharkLog.first("enter");
    EXPECT_EQ(enter.collision.gameObject, &wall);
    EXPECT_EQ(enter.collision.collider, wall.get<BoxCollider2D>());
    EXPECT_EQ(enter.collision.otherCollider, s.get<CircleCollider2D>());
    // The wall has no body, so this side sees none, while the wall's own record further down names
    // the shark's body.
    EXPECT_EQ(enter.collision.rigidbody, nullptr);
    EXPECT_EQ(enter.collision.normal, (Vec2{-1, 0}));
    EXPECT_FLOAT_EQ(enter.collision.point.x, 1);
    // The other side's velocity minus one's own, from before the bounce: 0 - 10.6. The wall sees
    // the same meeting as +10.6, and at the exit the shark, now flying at -10.6, sees 0 - (-10.6).
    EXPECT_FLOAT_EQ(enter.collision.relativeVelocity.x, -kSharkSpeed) << "as they met";
    EXPECT_EQ(enter.ownVelocity.x, -kSharkSpeed) << "told after the step has bounced the shark";

    const auto& exit = *sharkLog.first("exit");
    // The frames here are one step long, so a later frame means a later step. Code that reacts to
    // an exit can count on the enter having come a step before.
    EXPECT_GT(exit.frame, enter.frame) << "the contact lasts into the next step";
    EXPECT_EQ(exit.ownVelocity.x, -kSharkSpeed);
    EXPECT_EQ(exit.collision.relativeVelocity.x, kSharkSpeed) << "as they parted";
    // An exit carries no geometry: the point and the normal are left at zero and must not be used
    // by a listener.
    EXPECT_EQ(exit.collision.point, Vec2{});
    EXPECT_EQ(exit.collision.normal, Vec2{});

    ASSERT_EQ(wallLog.count("enter"), 1);
    ASSERT_EQ(wallLog.count("exit"), 1);
    const auto& seen = wallLog.first("enter")->collision;
    EXPECT_EQ(seen.gameObject, &s);
    EXPECT_EQ(seen.rigidbody, s.get<Rigidbody2D>());
    EXPECT_EQ(seen.normal, (Vec2{1, 0}));
    EXPECT_FLOAT_EQ(seen.relativeVelocity.x, kSharkSpeed);
}

TEST_F(SweptCircleTest, SharksPassThroughEachOtherButBounceOffWalls) {
    // The near faces are at 2 and -2, so a shark turns at 1.85. It flies 2.85 to its first wall
    // and another 3.7 to the opposite one. The 30 steps in total have to end between those two for
    // the count of one enter to hold.
    box({2.2f, 0}, {0.4f, 4});
    box({-2.2f, 0}, {0.4f, 4});
    GameObject& a = shark({-1, 0}, {kSharkSpeed, 0});
    GameObject& b = shark({1, 0}, {-kSharkSpeed, 0});
    auto& logA = a.add<ContactLog>();
    auto& logB = b.add<ContactLog>();
    steps(10);
    // Checked before the walls come into play, because after their bounces the positions alone
    // would no longer show that the two had passed each other.
    EXPECT_GT(at(a).x, at(b).x) << "crossed";
    steps(20);
    for (const ContactLog* log : {&logA, &logB}) {
        ASSERT_EQ(log->count("enter"), 1);
        EXPECT_EQ(log->first("enter")->collision.gameObject->name(), "box") << "met only a wall";
        EXPECT_EQ(log->count("trigger"), 0);
    }
    EXPECT_EQ(velocity(a).x, -kSharkSpeed);
    EXPECT_EQ(velocity(b).x, kSharkSpeed);
}

TEST_F(SweptCircleTest, TriggersAreEnteredOncePerOverlapAndNeverDeflect) {
    struct Case {
        const char* name;
        bool circle;
        float speed;  // slow ones linger inside for many steps; fast ones cross within a step
    };
    const Case cases[] = {
        {"lingering in a pickup", true, 1},
        {"through a pickup within a step", true, 100},
        {"lingering in a box", false, 1},
        {"through a thin box within a step", false, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& pickup = scene().create("pickup");
        pickup.setLayer(kPickupLayer);
        pickup.setPosition(Vec2{1, 0});
        Collider2D* trigger = nullptr;
        if (c.circle)
            trigger = &pickup.add<CircleCollider2D>();
        else
            trigger = &pickup.add<BoxCollider2D>();
        // The object and its components change nothing else: the flag alone decides that overlaps
        // are told as triggers and leave the velocity untouched.
        trigger->setTrigger(true);
        if (c.circle)
            static_cast<CircleCollider2D*>(trigger)->setRadius(0.3f);
        else
            static_cast<BoxCollider2D*>(trigger)->setSize({c.speed > 10 ? 0.05f : 0.6f, 2});
        auto& pickupLog = pickup.add<ContactLog>();
        GameObject& s = shark({0, 0}, {c.speed, 0});
        auto& log = s.add<ContactLog>();
        // Enough steps to cover two units, plus one to make up for the truncation. The shark ends
        // beyond x = 2, clear of the pickup, whose far edge is at 1.3 at most, so the way back
        // begins outside it.
        const int across = static_cast<int>(2 / (c.speed * kStep)) + 1;
        steps(across);
        ASSERT_EQ(log.count("trigger"), 1);
        ASSERT_EQ(pickupLog.count("trigger"), 1);
        EXPECT_EQ(log.first("trigger")->trigger, trigger);
        // Both sides are told, and each is given the other's collider rather than its own.
        EXPECT_EQ(pickupLog.first("trigger")->trigger, s.get<CircleCollider2D>());
        EXPECT_EQ(log.count("enter") + pickupLog.count("enter"), 0);
        EXPECT_EQ(velocity(s), (Vec2{c.speed, 0})) << "not deflected";
        EXPECT_NEAR(at(s).x, c.speed * kStep * static_cast<float>(across), 1e-3f);

        // The same number of steps takes the shark back to about its start, through the pickup
        // once more. A second count here shows that the first overlap was ended when the shark
        // left.
        s.get<Rigidbody2D>()->setVelocity({-c.speed, 0});
        steps(across);
        EXPECT_EQ(log.count("trigger"), 2) << "coming back is a new overlap";
        s.destroy();
        pickup.destroy();
    }
}

TEST_F(SweptCircleTest, LayerMatrixDecidesWhatItMeets) {
    struct Case {
        const char* name;
        int wallLayer;
        int laterLayer;  // set after the bodies exist
        bool bounces;
    };
    const Case cases[] = {
        {"rope layer", 11, 11, true},
        {"filtered layer", 13, 13, false},
        {"moved into the filtered layer", 11, 13, false},
        {"moved out of the filtered layer", 13, 11, true},
        {"filtered shark layer", kSharkLayer, kSharkLayer, false},
    };
    // This comes on top of the pair switched off in SetUp, so layers 12 and 13 are both closed to
    // sharks while 11 stays open.
    scene().physics().setLayersCollide(kSharkLayer, 13, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& s = shark({0, 0}, {kSharkSpeed, 0});
        GameObject& wall = box({2, 0}, {0.4f, 4});
        wall.setLayer(c.wallLayer);
        // One step lets the wall take part under its first layer. The change after it has to reach
        // a wall already in use, not just one being created.
        steps(1);
        wall.setLayer(c.laterLayer);
        steps(20);
        // The near face is at 1.8, so a shark that bounces turns at 1.65 and is back below 1 by
        // now, while one that passes is beyond the wall.
        EXPECT_EQ(at(s).x < 1, c.bounces) << "x " << at(s).x;
        s.destroy();
        wall.destroy();
    }
}

TEST_F(SweptCircleTest, KinematicBoxTeleportedOntoACircleShovesItOut) {
    struct Case {
        const char* name;
        Vec2 velocity;
        Vec2 after;  // pushed out of the raft's left face; one moving in bounces back
    };
    const Case cases[] = {
        {"resting", {0, 0}, {0, 0}},
        {"moving in", {kSharkSpeed, 0}, {-kSharkSpeed, 0}},
        {"moving away", {-kSharkSpeed, 0}, {-kSharkSpeed, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& raft = box({3, 0}, {0.86f, 0.86f}, 0, "raft");
        raft.add<Rigidbody2D>().setBodyType(Rigidbody2D::BodyType::Kinematic);
        auto& raftLog = raft.add<ContactLog>();
        GameObject& s = shark({0, 0}, c.velocity);
        auto& log = s.add<ContactLog>();
        steps(1);
        const float x = at(s).x;
        raft.setPosition(Vec2{x + 0.3f, 0});  // as a tween would: its left face now 0.13 past the shark's centre
        steps(1);
        ASSERT_EQ(log.count("enter"), 1);
        EXPECT_EQ(raftLog.count("enter"), 1);
        EXPECT_EQ(log.first("enter")->collision.normal, (Vec2{-1, 0}));
        EXPECT_EQ(velocity(s), c.after);
        // The shark's centre is 0.13 inside the raft, with 0.43 to the top and bottom and 0.73 to
        // the right face. Left is the shortest way out, and clearing it by a radius makes a shove
        // of 0.28.
        const float leftFace = x + 0.3f - 0.43f;
        EXPECT_LE(at(s).x, leftFace - kSharkRadius + 1e-5f) << "clear of the raft";
        // The shove and the move share one step: the shark is first put against the face and then
        // travels a full step at its new velocity. A shark at rest ends touching the raft.
        EXPECT_NEAR(at(s).x, leftFace - kSharkRadius + c.after.x * kStep, 1e-4f);
        // The resting shark still touches the raft during these steps, and a contact that lasts
        // must not be told as a new one.
        steps(5);
        EXPECT_EQ(log.count("enter"), 1) << "one contact";
        s.destroy();
        raft.destroy();
    }
}

TEST_F(SweptCircleTest, ForcesActForOneStepAndGravityAlways) {
    scene().physics().setGravity({0, -10});
    GameObject& s = shark({0, 0}, {0, 0});
    auto& rb = *s.get<Rigidbody2D>();
    rb.setMass(2);
    rb.setGravityScale(0.5f);
    rb.addForce({10, 0});
    steps(1);
    // A force is divided by the mass, 10 / 2 = 5 per second squared, while gravity is not: it is
    // -10 times the scale 0.5, whatever the mass.
    EXPECT_FLOAT_EQ(rb.velocity().x, 10 / 2.0f * kStep);
    EXPECT_FLOAT_EQ(rb.velocity().y, -10 * 0.5f * kStep);
    // The velocity is updated before the position, so the first step already moves the shark by 5
    // * kStep * kStep. With the other order it would still be at 0.
    EXPECT_FLOAT_EQ(at(s).x, 10 / 2.0f * kStep * kStep);
    steps(1);
    EXPECT_FLOAT_EQ(rb.velocity().x, 10 / 2.0f * kStep) << "a force acts for one step";
    EXPECT_FLOAT_EQ(rb.velocity().y, -10 * 0.5f * kStep * 2);
}

TEST_F(SweptCircleTest, DestroyingInsideCollisionCallbacksIsSafe) {
    struct DestroyOther : Behaviour {
        void OnCollisionEnter2D(const Collision2D& c) override { c.gameObject->destroy(); }
    };
    struct DestroySelf : Behaviour {
        void OnCollisionEnter2D(const Collision2D&) override { object().destroy(); }
    };
    // Outlives the objects it counts for.
    struct Counts {
        int enters = 0, exits = 0;
    };
    // Holds a borrowed pointer, so the counts must live until the object carrying this component
    // is released.
    struct Count : Behaviour {
        Counts* counts;
        explicit Count(Counts* c) : counts(c) {}
        void OnCollisionEnter2D(const Collision2D&) override { ++counts->enters; }
        void OnCollisionExit2D(const Collision2D&) override { ++counts->exits; }
    };
    for (bool sharkGoes : {false, true}) {
        SCOPED_TRACE(sharkGoes ? "the shark destroys itself" : "the shark destroys the wall");
        GameObject& s = shark({0, 0}, {kSharkSpeed, 0});
        if (sharkGoes)
            s.add<DestroySelf>();
        else
            s.add<DestroyOther>();
        Counts counts;
        // Added after the behaviour that destroys, and on the wall as well. Both sides add to the
        // same counts, so a wall that was still told would make the total two.
        s.add<Count>(&counts);
        GameObject& wall = box({1.2f, 0}, {0.4f, 4}, 0, "wall");
        wall.add<Count>(&counts);
        // One of the two objects is gone after the steps, and its plain reference must not be used
        // then. The refs turn false when their object goes, which makes them fit for the checks
        // and the clean-up.
        host::Ref<GameObject> sharkRef(s), wallRef(wall);
        steps(30);
        // The side told first destroys; the other side's behaviours are gone before they hear of it.
        EXPECT_EQ(counts.enters, 1);
        EXPECT_EQ(counts.exits, 0) << "no exit once either side is gone";
        EXPECT_EQ(static_cast<bool>(sharkRef), !sharkGoes);
        EXPECT_EQ(static_cast<bool>(wallRef), sharkGoes);
        if (sharkRef) sharkRef->destroy();
        if (wallRef) wallRef->destroy();
        // The counts end with this pass of the loop. The survivor, which still points at them, is
        // destroyed and given a frame to be released in before that.
        steps(1);
    }
}

TEST_F(SweptCircleTest, RemovedCollidersStopMeetingWithinTheFrame) {
    struct Case {
        const char* name;
        std::function<void(GameObject& wall, GameObject& shark)> remove;
        bool toldExit;  // an active object's collider switched off ends its contacts told
        bool sharkMoves;
    };
    const Case cases[] = {
        {"inactive wall", [](GameObject& w, GameObject&) { w.setActive(false); }, false, true},
        {"inactive parent", [](GameObject& w, GameObject&) { w.parent()->setActive(false); }, false, true},
        {"disabled wall collider", [](GameObject& w, GameObject&) { w.get<BoxCollider2D>()->setEnabled(false); },
         true, true},
        {"destroyed wall", [](GameObject& w, GameObject&) { w.destroy(); }, false, true},
        {"destroyed wall collider", [](GameObject& w, GameObject&) { w.get<BoxCollider2D>()->destroy(); }, true, true},
        {"disabled shark collider",
         [](GameObject&, GameObject& s) { s.get<CircleCollider2D>()->setEnabled(false); }, true, true},
        {"inactive shark", [](GameObject&, GameObject& s) { s.setActive(false); }, false, false},
    };
    host->time().timeScale = 10;  // one frame of ten steps: removal must act before the frame ends
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& holder = scene().create("holder");
        // Resting a little into the wall: shoved out against it, so that there is a contact to end.
        GameObject& s = shark({1 - kSharkRadius + 0.01f, 0}, {0, 0});
        auto& log = s.add<ContactLog>();
        GameObject& wall = box({1.2f, 0}, {0.4f, 4});
        // The parent is there for the "inactive parent" case, which switches the wall off without
        // touching the wall itself.
        wall.setParent(&holder);
        // At time scale 10 a tenth of kStep makes exactly one step. It pushes the shark from 0.86
        // back to 0.85, where it touches the face at x = 1, and begins the contact.
        frames(1, kStep / 10);
        ASSERT_EQ(log.count("enter"), 1);
        c.remove(wall, s);
        // Set after the removal and aimed at the wall, so that a collider lingering for even one
        // of the next ten steps would stop the shark and fail the position check.
        s.get<Rigidbody2D>()->setVelocity({5, 0});
        frames(1, kStep);
        EXPECT_EQ(log.count("exit"), c.toldExit ? 1 : 0);
        EXPECT_EQ(log.count("enter"), 1);
        // Ten unhindered steps at speed 5 from 0.85. An inactive shark does not move at all and
        // stays at 0.85, although its velocity was set.
        EXPECT_NEAR(at(s).x, c.sharkMoves ? 1 - kSharkRadius + 5 * kStep * 10 : 1 - kSharkRadius, 1e-4f)
            << "passed straight through";
        s.destroy();
        // The holder is destroyed rather than the wall, since one of the cases has already
        // destroyed the wall and its reference can no longer be used.
        holder.destroy();
    }
}

TEST_F(SweptCircleTest, ContactsWithWhatIsReleasedBetweenStepsEndUntold) {
    struct Case {
        const char* name;
        std::function<void(GameObject& wall)> remove;
    };
    const Case cases[] = {
        {"destroyed wall", [](GameObject& w) { w.destroy(); }},
        {"destroyed wall collider", [](GameObject& w) { w.get<BoxCollider2D>()->destroy(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& s = shark({1 - kSharkRadius + 0.01f, 0}, {0, 0});
        auto& log = s.add<ContactLog>();
        GameObject& wall = box({1.2f, 0}, {0.4f, 4});
        host::Ref<GameObject> wallRef(wall);
        steps(1);
        ASSERT_EQ(log.count("enter"), 1);
        c.remove(wall);
        // With no time passing, the frame runs no step but still releases what was destroyed. The
        // next step then finds the collider gone, so even the destroyed collider, whose exit is
        // told when a step runs in the same frame, ends its contact silently here.
        host->time().timeScale = 0;
        frames(1);  // released at the end of a frame without a step
        host->time().timeScale = 1;
        s.get<Rigidbody2D>()->setVelocity({5, 0});
        steps(3);
        EXPECT_EQ(log.count("exit"), 0);
        EXPECT_GT(at(s).x, 1) << "on through where the wall was";
        s.destroy();
        // In the first case the wall itself was destroyed and the ref is empty. In the second just
        // its collider went, and the object is still there to clear away.
        if (wallRef) wallRef->destroy();
        steps(1);
    }
}

TEST_F(SweptCircleTest, CirclesBounceAtTheSizeAndPlaceTheyHaveNow) {
    struct Case {
        const char* name;
        std::function<void(GameObject& shark)> change;  // after the first step
        // May be negative. An offset of 0.3 turned by 180 degrees puts the circle 0.3 behind the
        // object, so its leading edge is at -0.3 + 0.15 = -0.15 and the object gets to x = 1.95,
        // past the wall's face at 1.8.
        float reach;  // from the object's position to the circle's leading edge
    };
    const Case cases[] = {
        {"radius set later", [](GameObject& o) { o.get<CircleCollider2D>()->setRadius(0.5f); }, 0.5f},
        {"scaled later", [](GameObject& o) { o.setLocalScale({2, 2, 1}); }, 2 * kSharkRadius},
        {"offset, turned later",
         [](GameObject& o) {
             o.get<CircleCollider2D>()->setOffset({0.3f, 0});
             o.setRotation(180);
         },
         kSharkRadius - 0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& wall = box({2, 0}, {0.4f, 4});
        GameObject& s = shark({0, 0}, {2, 0});
        auto& log = s.add<ContactLog>();
        // The change comes after a step, so a size or place remembered from that step would make
        // the shark turn at the wrong distance.
        steps(1);
        c.change(s);
        for (int i = 0; i < 100 && log.count("enter") == 0; ++i) steps(1);
        ASSERT_EQ(log.count("enter"), 1);
        // The tolerance is the way covered in two steps at speed 2, because the position is read
        // after the step that bounced, when the shark may already be on its way back.
        EXPECT_NEAR(at(s).x, 1.8f - c.reach, 2 * kStep * 2) << "within a step of the touch";
        EXPECT_LT(velocity(s).x, 0);
        s.destroy();
        wall.destroy();
    }
}

TEST_F(SweptCircleTest, SwitchingModesKeepsPlaceAndVelocity) {
    GameObject& s = shark({0, 0}, {3, 4});
    s.setRotation(30);
    auto& rb = *s.get<Rigidbody2D>();
    steps(5);
    // Positions are checked against the total number of steps since the start, 5, 10 and then 15,
    // so a jump or a lost step at either switch would show up in the later checks.
    EXPECT_FLOAT_EQ(at(s).x, 3 * 5 * kStep);
    EXPECT_FLOAT_EQ(s.rotation(), 30) << "rotation is left to code";
    rb.setSweptCircle(false);
    EXPECT_EQ(rb.velocity(), (Vec2{3, 4}));
    steps(5);
    EXPECT_NEAR(at(s).x, 3 * 10 * kStep, 1e-4f);
    rb.setSweptCircle(true);
    EXPECT_NEAR(rb.velocity().y, 4, 1e-5f);
    steps(5);
    EXPECT_NEAR(at(s).y, 4 * 15 * kStep, 1e-4f);

    // Teleported by code, it goes on from there with its velocity.
    s.setPosition(Vec2{-5, 0});
    steps(1);
    EXPECT_NEAR(at(s).x, -5 + rb.velocity().x * kStep, 1e-5f);
}

TEST_F(SweptCircleTest, OnlyALoneCircleMovesSwept) {
    // Swept circles never meet each other, so one that bounces off a flagged body shows it stayed with Box2D.
    struct Case {
        const char* name;
        std::function<void(GameObject&)> shape;
        Rigidbody2D::BodyType type;
    };
    const Case cases[] = {
        {"a box", [](GameObject& o) { o.add<BoxCollider2D>().setSize({0.4f, 4}); }, Rigidbody2D::BodyType::Dynamic},
        {"two circles",
         [](GameObject& o) {
             o.add<CircleCollider2D>().setRadius(0.5f);
             o.add<CircleCollider2D>().setRadius(0.3f);
         },
         Rigidbody2D::BodyType::Dynamic},
        {"a kinematic circle", [](GameObject& o) { o.add<CircleCollider2D>().setRadius(0.5f); },
         Rigidbody2D::BodyType::Kinematic},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& other = scene().create("other");
        other.setPosition(Vec2{1.5f, 0});
        auto& rb = other.add<Rigidbody2D>();
        // The flag is set before the body has any shape and stays set. What the body turns out to
        // carry, and its type, decide whether it is swept.
        rb.setSweptCircle(true);
        rb.setBodyType(c.type);
        // Far heavier than the shark, so that the dynamic bodies throw it back instead of being
        // pushed along. Without that, the sign of the shark's velocity would say little.
        rb.setMass(1000);
        c.shape(other);
        GameObject& s = shark({0, 0}, {kSharkSpeed, 0});
        steps(15);
        EXPECT_LT(velocity(s).x, 0) << "bounced";
        s.destroy();
        other.destroy();
    }
}

}  // namespace
