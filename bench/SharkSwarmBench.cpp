// A pack of sharks on a closed board of ropes and rafts: swept circles stepped through the host against the
// same board on plain Box2D dynamic bodies. One iteration is one frame at time scale 10 (eight fixed steps);
// counters give the time per step, the 99th percentile of a frame and how much of their speed the sharks kept.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "host/Audio.h"
#include "host/Host.h"
#include "host/Physics.h"
#include "host/Random.h"

namespace {

constexpr float kBoardHalf = 4.6f;
constexpr float kWallThickness = 0.4f;
// A 7 × 7 grid has 49 cells, of which makeBoard empties 9 to leave kRafts.
constexpr int kRaftColumns = 7;
constexpr int kRafts = 40;
constexpr float kRaftPitch = 1.3f;
constexpr float kRaftSize = 0.86f;
constexpr float kRopeLength = 3;
constexpr float kRopeThickness = 0.14f;
// Ropes reach from 4.38 to 4.52, so the slit of 0.08 to the wall at 4.6 is too narrow for a shark.
constexpr float kRopeInset = 4.45f;
constexpr float kSharkRadius = 0.15f;
constexpr float kSharkSpeed = 10.6f;
constexpr float kRealDelta = 0.016f;
constexpr float kTimeScale = 10;
constexpr int kStepsPerFrame = 8;  // 0.016 s real at time scale 10, in 0.02 s steps; what the bare run takes
constexpr int kWarmUpFrames = 20;
constexpr uint64_t kSeed = 7;
constexpr int kRaftLayer = 8;
constexpr int kRopeLayer = 11;
constexpr int kSharkLayer = 12;
// The host's own Box2D settings, for the bare run.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Box2D does not bounce contacts that close more slowly than this, so a low value keeps grazing
// hits elastic.
constexpr float kBounceThreshold = 0.01f;
constexpr uint16 kSharkCategory = 0x0002;

// A box for either run. The rotation is in degrees, and the layer matters only to the host, as the
// bare run filters by category bits.
struct Block {
    host::Vec2 center, size;
    float rotation;
    int layer;
};

struct Shark {
    host::Vec2 position, velocity;
};

struct Board {
    std::vector<Block> walls, ropes, rafts;
    std::vector<Shark> sharks;
};

// Tells whether p lies more than margin outside the block along at least one axis. Only rotations
// of 0 and 90 are handled: for any other than 0 the sides are swapped, so a 3 × 0.14 rope counts
// as 0.14 × 3. For a raft with the margin of 0.17 used below, p must be over 0.60 from its centre
// in x or y.
bool clearOf(const Block& b, host::Vec2 p, float margin) {
    const bool upright = b.rotation != 0;
    const host::Vec2 half = (upright ? host::Vec2{b.size.y, b.size.x} : b.size) * 0.5f;
    return std::abs(p.x - b.center.x) > half.x + margin || std::abs(p.y - b.center.y) > half.y + margin;
}

// The same board for both runs, from a fixed seed.
Board makeBoard(int sharkCount) {
    // The draws come in a fixed order, rafts first and then sharks, so every pack size meets the
    // same rafts, and a pack of 100 is the first 100 sharks of a pack of 1000.
    host::Random random(kSeed);
    Board board;
    // Each wall is 10 long and centred at 4.8, which puts its inner face at kBoardHalf and makes
    // the walls overlap in the corners, leaving no gap to escape through.
    constexpr float span = 2 * (kBoardHalf + kWallThickness);
    constexpr float at = kBoardHalf + kWallThickness / 2;
    board.walls = {{{0, at}, {span, kWallThickness}, 0, 0},
                   {{0, -at}, {span, kWallThickness}, 0, 0},
                   {{at, 0}, {kWallThickness, span}, 0, 0},
                   {{-at, 0}, {kWallThickness, span}, 0, 0}};
    // Two ropes to a side, each covering 0.7 to 3.7 from the middle; the wall is bare between and
    // beyond them.
    for (float along : {-2.2f, 2.2f}) {
        for (float side : {-kRopeInset, kRopeInset}) {
            board.ropes.push_back({{along, side}, {kRopeLength, kRopeThickness}, 0, kRopeLayer});
            board.ropes.push_back({{side, along}, {kRopeLength, kRopeThickness}, 90, kRopeLayer});
        }
    }
    std::vector<host::Vec2> cells;
    // The first column is centred at -1.3 * 6 / 2 = -3.9 and the last at 3.9, so the grid sits in
    // the middle of the board.
    const float first = -kRaftPitch * (kRaftColumns - 1) / 2;
    for (int row = 0; row < kRaftColumns; ++row)
        for (int column = 0; column < kRaftColumns; ++column)
            cells.push_back({first + kRaftPitch * static_cast<float>(column), first + kRaftPitch * static_cast<float>(row)});
    while (static_cast<int>(cells.size()) > kRafts) cells.erase(cells.begin() + random.range(0, static_cast<int>(cells.size())));
    for (host::Vec2 cell : cells) board.rafts.push_back({cell, {kRaftSize, kRaftSize}, 0, kRaftLayer});

    while (static_cast<int>(board.sharks.size()) < sharkCount) {
        // At most 4.3 from the middle, a shark's edge reaches 4.45, short of the walls; they
        // therefore need no test below.
        const float limit = kBoardHalf - 2 * kSharkRadius;
        const host::Vec2 p{random.range(-limit, limit), random.range(-limit, limit)};
        const auto clear = [&](const Block& b) { return clearOf(b, p, kSharkRadius + 0.02f); };
        // A spot that touches a raft or rope is dropped and drawn again. Other sharks are not
        // tested, since sharks pass through each other in both runs.
        if (!std::all_of(board.rafts.begin(), board.rafts.end(), clear) ||
            !std::all_of(board.ropes.begin(), board.ropes.end(), clear))
            continue;
        // Directions vary but the speed is the same for all, which lets speedKept divide by one
        // constant.
        const float angle = random.range(0.0f, 6.2831853f);
        board.sharks.push_back({p, host::Vec2{std::cos(angle), std::sin(angle)} * kSharkSpeed});
    }
    return board;
}

// Manual timing of each iteration, so that the slowest frames show next to the typical one. `frame` runs one
// frame and returns how many steps it took.
template <class Frame>
void timeFrames(benchmark::State& state, Frame&& frame) {
    std::vector<double> seconds;
    seconds.reserve(1 << 16);
    long long steps = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        steps += frame();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        // Counts only because both benchmarks are registered with UseManualTime.
        state.SetIterationTime(took.count());
        seconds.push_back(took.count());
    }
    double total = 0;
    for (double s : seconds) total += s;
    std::sort(seconds.begin(), seconds.end());
    // With 1000 frames this is index 990, which leaves nine slower ones above it.
    const size_t p99 = std::min(seconds.size() - 1, seconds.size() * 99 / 100);
    // Weighted by steps rather than frames: 100 frames of 800 µs with eight steps each give 100
    // µs.
    state.counters["step_us"] = total / static_cast<double>(steps) * 1e6;
    state.counters["steps_per_frame"] = static_cast<double>(steps) / static_cast<double>(seconds.size());
    state.counters["p99_frame_us"] = seconds[p99] * 1e6;
}

// --- Swept circles through the host ---

struct BenchPlatform : host::Platform {
    std::string dir = "/tmp";
    const std::string& dataDir() const override { return dir; }
    std::string systemLanguage() const override { return "en"; }
    bool openUrl(const std::string&) override { return false; }
    bool hasStorePage() const override { return false; }
};

// Counts the fixed steps the host really takes, instead of trusting kStepsPerFrame. The counter is
// borrowed and must live as long as the host steps the scene.
struct StepCounter : host::Behaviour {
    long long* steps;
    explicit StepCounter(long long* counter) : steps(counter) {}
    void FixedUpdate() override { ++*steps; }
};

// Only rafts are given a body, a kinematic one that hits do not push; walls and ropes are bare
// colliders.
void addBlock(host::Scene& scene, const Block& b, bool kinematic) {
    host::GameObject& o = scene.create("block");
    o.setLayer(b.layer);
    o.setPosition(b.center);
    o.setRotation(b.rotation);
    if (kinematic) o.add<host::Rigidbody2D>().setBodyType(host::Rigidbody2D::BodyType::Kinematic);
    o.add<host::BoxCollider2D>().setSize(b.size);
}

void buildScene(host::Scene& scene, const Board& board, std::vector<host::Rigidbody2D*>& bodies) {
    // The bare run gets the same effect from its category and mask bits.
    scene.physics().setLayersCollide(kSharkLayer, kSharkLayer, false);
    for (const Block& b : board.walls) addBlock(scene, b, false);
    for (const Block& b : board.ropes) addBlock(scene, b, false);
    for (const Block& b : board.rafts) addBlock(scene, b, true);
    for (const Shark& s : board.sharks) {
        host::GameObject& o = scene.create("shark");
        o.setLayer(kSharkLayer);
        o.setPosition(s.position);
        auto& rb = o.add<host::Rigidbody2D>();
        rb.setSweptCircle(true);
        rb.setVelocity(s.velocity);
        auto& circle = o.add<host::CircleCollider2D>();
        circle.setRadius(kSharkRadius);
        // Full restitution without friction should leave the speed unchanged at every bounce, so
        // speed_kept shows what the solver loses.
        circle.setRestitution(1);
        circle.setFriction(0);
        // The scene owns the body; the pointer holds only while the scene stays loaded.
        bodies.push_back(&rb);
    }
}

// Mean speed over the starting speed: 1 means nothing was lost, and a mean of 5.3 gives 0.5. The
// list must not be empty, as its size is a divisor.
template <class Speeds>
double speedKept(const Speeds& speeds) {
    double sum = 0;
    for (float s : speeds) sum += s;
    return sum / static_cast<double>(speeds.size()) / kSharkSpeed;
}

void BM_SweptStep(benchmark::State& state) {
    const Board board = makeBoard(static_cast<int>(state.range(0)));
    BenchPlatform platform;
    host::SilentAudio audio;
    host::Host h(platform, audio, host::ScreenInfo{540, 960, 160}, kSeed);
    std::vector<host::Rigidbody2D*> bodies;
    long long steps = 0;
    // The builder holds references to board, bodies and steps and runs when the host loads the
    // scene, so bodies is read only after frames have run.
    h.registerScene("Board", [&](host::Scene& s) {
        buildScene(s, board, bodies);
        s.create("counter").add<StepCounter>(&steps);
    });
    h.loadScene("Board");
    h.time().timeScale = kTimeScale;
    for (int i = 0; i < kWarmUpFrames; ++i) h.frame(kRealDelta);
    timeFrames(state, [&] {
        // The difference leaves out the warm-up steps, which the same counter has already taken
        // in.
        const long long before = steps;
        h.frame(kRealDelta);
        return steps - before;
    });
    std::vector<float> speeds;
    for (auto* rb : bodies) speeds.push_back(rb->velocity().length());
    state.counters["speed_kept"] = speedKept(speeds);
}
BENCHMARK(BM_SweptStep)->Arg(100)->Arg(200)->Arg(500)->Arg(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// --- The same board on plain Box2D ---

void addBox2DBlock(b2World& world, const Block& b, b2BodyType type) {
    b2BodyDef def;
    def.type = type;
    def.position.Set(b.center.x, b.center.y);
    def.angle = b.rotation * host::kDegToRad;
    b2Body* body = world.CreateBody(&def);
    b2PolygonShape box;
    // SetAsBox takes half sizes. Restitution is left at zero because Box2D uses the larger value
    // of the two fixtures, here the shark's 1.
    box.SetAsBox(b.size.x / 2, b.size.y / 2);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.friction = 0;
    fixture.restitutionThreshold = kBounceThreshold;
    body->CreateFixture(&fixture);
}

void BM_Box2DStep(benchmark::State& state) {
    const Board board = makeBoard(static_cast<int>(state.range(0)));
    b2World world(b2Vec2(0, 0));
    // Keeps every body in the solver, so that the time per step covers the whole pack.
    world.SetAllowSleeping(false);
    for (const Block& b : board.walls) addBox2DBlock(world, b, b2_staticBody);
    for (const Block& b : board.ropes) addBox2DBlock(world, b, b2_staticBody);
    for (const Block& b : board.rafts) addBox2DBlock(world, b, b2_kinematicBody);
    std::vector<b2Body*> sharks;
    for (const Shark& s : board.sharks) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        // Keeps bounces from turning any of the motion into spin.
        def.fixedRotation = true;
        def.position.Set(s.position.x, s.position.y);
        def.linearVelocity.Set(s.velocity.x, s.velocity.y);
        b2Body* body = world.CreateBody(&def);
        b2CircleShape circle;
        circle.m_radius = kSharkRadius;
        b2FixtureDef fixture;
        fixture.shape = &circle;
        fixture.density = 1 / (b2_pi * kSharkRadius * kSharkRadius);  // unit mass, as the host sets it
        fixture.restitution = 1;
        fixture.friction = 0;
        fixture.restitutionThreshold = kBounceThreshold;
        fixture.filter.categoryBits = kSharkCategory;
        // Clears only the sharks' own bit. Blocks keep Box2D's default category 0x0001, so they
        // still collide with sharks.
        fixture.filter.maskBits = static_cast<uint16>(~kSharkCategory);
        body->CreateFixture(&fixture);
        sharks.push_back(body);
    }
    const auto frame = [&] {
        for (int i = 0; i < kStepsPerFrame; ++i)
            world.Step(host::Time::fixedDeltaTime, kVelocityIterations, kPositionIterations);
        // A constant here, as nothing but this loop steps the world; steps_per_frame of the swept
        // run shows whether the two match.
        return kStepsPerFrame;
    };
    // Twenty frames of eight 0.02 s steps are 3.2 s, in which a shark covers about 34 units, so
    // timing starts with the pack well mixed.
    for (int i = 0; i < kWarmUpFrames; ++i) frame();
    timeFrames(state, frame);
    std::vector<float> speeds;
    for (b2Body* body : sharks) speeds.push_back(body->GetLinearVelocity().Length());
    state.counters["speed_kept"] = speedKept(speeds);
}
// The same pack sizes as BM_SweptStep, so that the rows compare one to one.
BENCHMARK(BM_Box2DStep)->Arg(100)->Arg(200)->Arg(500)->Arg(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
