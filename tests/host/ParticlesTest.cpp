/*
 * Checks how a particle system emits, moves, fades and dies as the host's game clock advances. A
 * test builds its system through emitter(), sets the fields in a callback, starts it with play()
 * or on its first frame, and reads particles() after running frames. Lifetimes are ten seconds
 * unless a test shortens them, so until then the particle count equals the number emitted. The
 * systems live in the host's scene, so a reference to one lasts no longer than that host.
 */
#include <functional>
#include <vector>

#include "host/GameObject.h"
#include "host/Particles.h"
#include "Allocations.h"
#include "support/HostFixture.h"

namespace {

using host::Particle;
using host::ParticleSystem;
using host::Vec2;

class ParticlesTest : public testing_support::HostTest {
protected:
    const Vec2 origin{2, 3};

    void SetUp() override { load([](host::Scene&) {}); }

    // An emitter at `origin` that waits for play(), with long-lived particles unless configured otherwise.
    ParticleSystem& emitter(const std::function<void(ParticleSystem&)>& configure = {}) {
        host::GameObject& object = host->scene()->create("splash");
        object.setPosition(origin);
        auto& ps = object.add<ParticleSystem>();
        ps.playOnAwake = false;
        ps.startLifetime = {10, 10};
        // Runs after the defaults above so that a test can override them, as the one that turns
        // playOnAwake back on does.
        if (configure) configure(ps);
        return ps;
    }
};

TEST_F(ParticlesTest, BurstAppearsOnPlayInsideTheEmitterDisc) {
    ParticleSystem& ps = emitter([](ParticleSystem& p) {
        p.burstCount = 25;
        p.shape.radius = 0.5f;
    });
    EXPECT_TRUE(ps.particles().empty());
    EXPECT_FALSE(ps.isPlaying());
    ps.play();
    ASSERT_EQ(ps.particles().size(), 25u);
    EXPECT_TRUE(ps.isPlaying());
    bool spread = false;
    for (const Particle& p : ps.particles()) {
        EXPECT_LE((p.position - origin).length(), 0.5f + 1e-5f);
        // Particles all sitting on one point would pass the radius check too, so at least one must
        // lie apart from the first.
        spread = spread || (p.position - ps.particles().front().position).length() > 1e-3f;
    }
    EXPECT_TRUE(spread);
}

TEST_F(ParticlesTest, PlayOnAwakeBurstsOnTheFirstFrame) {
    ParticleSystem& ps = emitter([](ParticleSystem& p) {
        p.playOnAwake = true;
        p.burstCount = 4;
    });
    // Creating the object emits nothing by itself; the burst waits for the frame.
    EXPECT_TRUE(ps.particles().empty());
    frames(1);
    EXPECT_EQ(ps.particles().size(), 4u);
}

TEST_F(ParticlesTest, AllDieOnceTheLongestLifetimeIsOver) {
    ParticleSystem& ps = emitter([](ParticleSystem& p) {
        p.burstCount = 30;
        // Shorter than the 0.25 s run below, so emission is over by then while all 30 particles
        // are still alive.
        p.duration = 0.1f;
        p.startLifetime = {0.3f, 0.6f};
    });
    ps.play();
    runFor(0.25f);
    EXPECT_EQ(ps.particles().size(), 30u);  // none is shorter-lived than 0.3 s
    EXPECT_FALSE(ps.isEmitting());
    // Brings the total to 0.65 s, past the longest lifetime of 0.6 s.
    runFor(0.4f);
    EXPECT_TRUE(ps.particles().empty());
    EXPECT_FALSE(ps.isPlaying());
}

TEST_F(ParticlesTest, RateEmitsOnlyDuringTheDurationAndLoopsRepeatTheBurst) {
    struct Case {
        bool loop;
        int burst;
        float rate;
        float runSeconds;
        size_t expected;
    };
    const Case cases[] = {
        {false, 0, 40, 2.0f, 20},  // 0.5 s at 40 per second, then nothing
        {true, 5, 0, 1.2f, 15},    // bursts at 0, 0.5 and 1.0 s
    };
    for (const Case& c : cases) {
        ParticleSystem& ps = emitter([&c](ParticleSystem& p) {
            p.duration = 0.5f;
            p.loop = c.loop;
            p.burstCount = c.burst;
            p.emissionRate = c.rate;
        });
        ps.play();
        // Both runs stay well under the ten-second lifetime, so nothing expires and size() counts
        // all that was emitted: 0.5 s × 40 = 20 in the first case, 3 bursts × 5 = 15 in the
        // second.
        runFor(c.runSeconds);
        EXPECT_NEAR(static_cast<double>(ps.particles().size()), static_cast<double>(c.expected), 1.0)
            << (c.loop ? "looping" : "one cycle");
        EXPECT_EQ(ps.isEmitting(), c.loop);
    }
}

TEST_F(ParticlesTest, StopWithClearEmptiesAtOnce) {
    ParticleSystem& ps = emitter([](ParticleSystem& p) {
        p.burstCount = 10;
        // With a rate as well as a burst, a system that went on emitting after stop() would show
        // new particles in the five frames that follow.
        p.emissionRate = 30;
    });
    ps.play();
    frames(5);
    ps.stop(true);
    EXPECT_TRUE(ps.particles().empty());
    EXPECT_FALSE(ps.isPlaying());
    frames(5);
    EXPECT_TRUE(ps.particles().empty());
}

// A raft's splash bursts on a shot's frame: the burst takes its room at once, and a splash played again none.
TEST_F(ParticlesTest, ABurstAllocatesItsRoomOnceAndABurstAgainNothing) {
    if (!bench::allocationsCounted())
        GTEST_SKIP() << "AddressSanitizer replaces operator new: allocations are not counted in this build";
    ParticleSystem& ps = emitter([](ParticleSystem& p) { p.burstCount = 40; });
    const auto allocationsOfABurst = [&] {
        const long long before = bench::allocationCount();
        ps.play();
        const long long made = bench::allocationCount() - before;
        EXPECT_EQ(ps.particles().size(), 40u);
        // Clearing takes the particles away but has to leave their storage in place, or the second
        // burst would allocate again.
        ps.stop(true);
        return made;
    };
    EXPECT_LE(allocationsOfABurst(), 2) << "one for the particles, one for their motion";
    EXPECT_EQ(allocationsOfABurst(), 0);
}

TEST_F(ParticlesTest, StopWithoutClearLetsLiveOnesExpire) {
    ParticleSystem& ps = emitter([](ParticleSystem& p) {
        p.burstCount = 10;
        p.emissionRate = 30;
        p.startLifetime = {0.5f, 0.5f};
    });
    ps.play();
    // Six frames are 0.1 s and the six after stop() bring it to 0.2 s, so the burst is still
    // within its 0.5 s. The last run ends at 0.7 s, when even a particle emitted just before the
    // stop is over 0.5 s old.
    frames(6);
    const size_t live = ps.particles().size();
    ps.stop();
    frames(6);
    EXPECT_EQ(ps.particles().size(), live);  // none emitted, none expired yet
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_FALSE(ps.isEmitting());
    runFor(0.5f);
    EXPECT_TRUE(ps.particles().empty());
    EXPECT_FALSE(ps.isPlaying());
}

TEST_F(ParticlesTest, TimeScaleZeroFreezesThem) {
    ParticleSystem& ps = emitter([](ParticleSystem& p) {
        p.burstCount = 8;
        p.emissionRate = 20;
        // Much shorter than the one second run at time scale 0: particles that aged in real time
        // would all be gone by the end.
        p.startLifetime = {0.2f, 0.2f};
        p.gravity = {0, -9.8f};
    });
    ps.play();
    frames(3);
    const std::vector<Particle> before = ps.particles();
    host->time().timeScale = 0;
    runFor(1.0f);
    ASSERT_EQ(ps.particles().size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(ps.particles()[i].position, before[i].position);
}

TEST_F(ParticlesTest, FastTimeScaleAgesThemFaster) {
    ParticleSystem& ps = emitter([](ParticleSystem& p) {
        p.burstCount = 8;
        p.startLifetime = {1, 1};
    });
    host->time().timeScale = 10;
    ps.play();
    runFor(0.15f);  // 1.5 s of game time
    EXPECT_TRUE(ps.particles().empty());
}

TEST_F(ParticlesTest, MotionFollowsSpeedAndGravityInWorldSpace) {
    const Vec2 gravity{0.5f, -9.8f};
    ParticleSystem& ps = emitter([&gravity](ParticleSystem& p) {
        p.burstCount = 12;
        p.startSpeed = {2, 2};
        p.gravity = gravity;
    });
    ps.play();
    ps.object().setPosition(host::Vec3{-40, 7});  // particles already out stay where they were emitted
    const double start = host->time().time;
    runFor(0.5f, 1.0f / 30);
    // Taken from the clock rather than assumed to be 0.5, so the expected distance matches the
    // time the frames really added up to.
    const float t = static_cast<float>(host->time().time - start);
    for (const Particle& p : ps.particles()) {
        // What is left after gravity's share is the straight flight at the start speed.
        const Vec2 straight = p.position - origin - gravity * (0.5f * t * t);
        // With t = 0.5, gravity accounts for 0.125 × {0.5, -9.8} and the rest must be 2 × 0.5 = 1
        // unit long. The directions differ from particle to particle, so just the length is
        // compared.
        EXPECT_NEAR(straight.length(), 2 * t, 1e-3f);
    }
}

TEST_F(ParticlesTest, ColourAndSizeFadeLinearlyOverLifetime) {
    const host::Color red{1, 0, 0, 1};
    ParticleSystem& ps = emitter([&red](ParticleSystem& p) {
        p.burstCount = 3;
        p.startLifetime = {1, 1};
        p.startSize = {0.4f, 0.4f};
        p.sizeOverLifetime = 0;
        p.startColor = red;
        p.colorOverLifetime = red.withAlpha(0);
    });
    ps.play();
    frames(15, 1.0f / 30);  // half of its life
    for (const Particle& p : ps.particles()) {
        EXPECT_NEAR(p.color.a, 0.5f, 1e-3f);
        // Both ends of the fade have the same red, so it must not drift while alpha falls from 1
        // to 0.5.
        EXPECT_EQ(p.color.r, 1.0f);
        EXPECT_NEAR(p.size, 0.2f, 1e-3f);
    }
}

TEST_F(ParticlesTest, SameSeedGivesTheSameSplash) {
    const auto splash = [this] {
        ParticleSystem& ps = emitter([](ParticleSystem& p) {
            p.burstCount = 6;
            p.startSpeed = {1, 3};
            p.shape.radius = 0.2f;
        });
        ps.play();
        frames(10);
        std::vector<Vec2> positions;
        // Positions are copied out because the system they come from goes away with the old host.
        for (const Particle& p : ps.particles()) positions.push_back(p.position);
        return positions;
    };
    const std::vector<Vec2> first = splash();
    // Destroys the old host first. Assigning the new one directly would build it while the old one
    // still held the same platform and audio.
    host.reset();
    host = std::make_unique<host::Host>(platform, audio, host::ScreenInfo{540, 960, 160}, 1);
    load([](host::Scene&) {});
    EXPECT_EQ(splash(), first);
}

}  // namespace
