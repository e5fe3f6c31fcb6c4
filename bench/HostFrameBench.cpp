// One host frame of a busy scene against the same physics run on bare Box2D,
// to keep the host's per-step bookkeeping small next to the simulation itself.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <string>
#include <vector>

#include "host/Audio.h"
#include "host/Host.h"
#include "host/Physics.h"

namespace {

constexpr int kIdleObjects = 1000;
constexpr int kBalls = 500;
// Must divide kBalls evenly for full rows: 500 balls make 20 rows of 25.
constexpr int kBallColumns = 25;
constexpr float kBallRadius = 0.25f;
constexpr float kBallSpacing = 1.2f;
constexpr float kArenaHalf = 20;
constexpr float kWallThickness = 1;
constexpr int kStepsPerFrame = 10;
constexpr float kRealDelta = host::Time::fixedDeltaTime;
constexpr float kTimeScale = kStepsPerFrame;  // 0.02 s real x 10 = ten fixed steps of game time
// The host's own Box2D settings, for the bare run.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kBounceThreshold = 0.01f;

struct Ball {
    host::Vec2 position, velocity;
};

// A grid of balls heading every which way at a spread of speeds.
Ball ball(int i) {
    const float angle = static_cast<float>(i) * 2.39996f;  // golden angle: no two alike
    const float speed = 4.0f + static_cast<float>(i % 7);
    // Centres the grid on the arena: the first ball sits at (-14.4, -11.4) and ball 26, in column
    // 1 of row 1, at (-13.2, -10.2). The grid stays well inside the walls at 20, and the 1.2
    // spacing keeps balls of 0.5 diameter from touching at the start.
    const host::Vec2 origin{-(kBallColumns - 1) * kBallSpacing / 2, -(kBalls / kBallColumns - 1) * kBallSpacing / 2};
    const host::Vec2 cell{static_cast<float>(i % kBallColumns), static_cast<float>(i / kBallColumns)};
    return {origin + cell * kBallSpacing, host::Vec2{std::cos(angle), std::sin(angle)} * speed};
}

struct Wall {
    host::Vec2 center, size;
};

const std::vector<Wall>& walls() {
    // The walls' centres lie at 20.5, so their inner faces are exactly at 20. A length of 41 makes
    // neighbouring walls overlap at the corners and leaves no gap for a ball.
    constexpr float span = 2 * kArenaHalf + kWallThickness;
    constexpr float at = kArenaHalf + kWallThickness / 2;
    static const std::vector<Wall> all{
        {{0, at}, {span, kWallThickness}},
        {{0, -at}, {span, kWallThickness}},
        {{at, 0}, {kWallThickness, span}},
        {{-at, 0}, {kWallThickness, span}},
    };
    return all;
}

// --- Through the host ---

struct BenchPlatform : host::Platform {
    // Kept as a member because dataDir returns a reference, which must not refer to a temporary.
    std::string dir = "/tmp";
    const std::string& dataDir() const override { return dir; }
    std::string systemLanguage() const override { return "en"; }
    bool openUrl(const std::string&) override { return false; }
    bool hasStorePage() const override { return false; }
};

struct Idle : host::Behaviour {
    void Update() override {}
};

// Sits on one object only, so the counter goes up once per fixed step rather than once per object.
struct StepCounter : host::Behaviour {
    long long* steps;
    explicit StepCounter(long long* counter) : steps(counter) {}
    void FixedUpdate() override { ++*steps; }
};

void buildScene(host::Scene& scene, long long* steps) {
    // Idle objects in small families: a root with up to three generations below it.
    host::GameObject* parent = nullptr;
    for (int i = 0; i < kIdleObjects; ++i) {
        // Every fourth object is a root and the others hang below the one just made: 0 holds 1,
        // which holds 2, which holds 3, and 4 starts anew. That gives 250 chains.
        host::GameObject& o = scene.create("idle" + std::to_string(i), i % 4 == 0 ? nullptr : parent);
        o.setPosition(host::Vec2{static_cast<float>(i % 10), 0});
        if (i == 0)
            o.add<StepCounter>(steps);
        else
            o.add<Idle>();
        parent = &o;
    }
    for (int i = 0; i < kBalls; ++i) {
        const Ball b = ball(i);
        host::GameObject& o = scene.create("ball" + std::to_string(i));
        o.setPosition(b.position);
        auto& rb = o.add<host::Rigidbody2D>();
        rb.setVelocity(b.velocity);
        auto& circle = o.add<host::CircleCollider2D>();
        circle.setRadius(kBallRadius);
        circle.setRestitution(1);
        circle.setFriction(0);
    }
    for (const Wall& w : walls()) {
        host::GameObject& o = scene.create("wall");
        o.setPosition(w.center);
        // No Rigidbody2D is added, unlike for the balls, since the walls are not meant to move;
        // the bare run uses static bodies for them.
        o.add<host::BoxCollider2D>().setSize(w.size);
    }
}

void BM_HostFrame(benchmark::State& state) {
    BenchPlatform platform;
    host::SilentAudio audio;
    host::Host h(platform, audio, host::ScreenInfo{540, 960, 160}, 1);
    long long steps = 0;
    h.registerScene("Bench", [&](host::Scene& s) { buildScene(s, &steps); });
    h.loadScene("Bench");
    h.time().timeScale = kTimeScale;
    h.frame(kRealDelta);  // starts the behaviours
    // Drops the steps of the warm-up frame, which would otherwise raise the average reported
    // below.
    steps = 0;
    for (auto _ : state) h.frame(kRealDelta);
    state.counters["steps_per_frame"] = static_cast<double>(steps) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HostFrame)->Unit(benchmark::kMicrosecond);

// --- Bare Box2D ---

void BM_RawBox2D(benchmark::State& state) {
    b2World world(b2Vec2(0, 0));
    // Sleeping bodies are skipped by the solver, so this keeps every ball in the simulation for
    // the whole run.
    world.SetAllowSleeping(false);
    for (int i = 0; i < kBalls; ++i) {
        const Ball b = ball(i);
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(b.position.x, b.position.y);
        def.linearVelocity.Set(b.velocity.x, b.velocity.y);
        b2Body* body = world.CreateBody(&def);
        b2CircleShape circle;
        circle.m_radius = kBallRadius;
        b2FixtureDef fixture;
        fixture.shape = &circle;
        // The area is about 0.196, so the density comes to about 5.09.
        fixture.density = 1 / (b2_pi * kBallRadius * kBallRadius);  // unit mass, as the host sets it
        fixture.restitution = 1;
        fixture.friction = 0;
        // Box2D treats impacts slower than this as inelastic; a low value lets slow balls keep
        // bouncing.
        fixture.restitutionThreshold = kBounceThreshold;
        body->CreateFixture(&fixture);
    }
    for (const Wall& w : walls()) {
        b2BodyDef def;
        // The body type is left at Box2D's default, static.
        def.position.Set(w.center.x, w.center.y);
        b2Body* body = world.CreateBody(&def);
        b2PolygonShape box;
        // SetAsBox takes half extents, so a wall of 41 by 1 is passed as 20.5 by 0.5.
        box.SetAsBox(w.size.x / 2, w.size.y / 2);
        b2FixtureDef fixture;
        // Restitution and friction can stay at their defaults: Box2D uses the larger restitution
        // of a pair, here the ball's 1, and the geometric mean of the frictions, here 0.
        fixture.shape = &box;
        fixture.restitutionThreshold = kBounceThreshold;
        body->CreateFixture(&fixture);
    }
    // One iteration is ten steps, the same game time as one host frame, so the two benchmarks'
    // times compare directly.
    for (auto _ : state)
        for (int i = 0; i < kStepsPerFrame; ++i)
            world.Step(host::Time::fixedDeltaTime, kVelocityIterations, kPositionIterations);
}
BENCHMARK(BM_RawBox2D)->Unit(benchmark::kMicrosecond);

}  // namespace
