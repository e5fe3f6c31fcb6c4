#include <string>
#include <vector>

#include "Allocations.h"
#include "support/HostFixture.h"

namespace {

struct FixedCounter : host::Behaviour {
    int steps = 0;
    std::vector<double> stepTimes;  // the game clock as each step saw it
    void FixedUpdate() override {
        ++steps;
        stepTimes.push_back(host().time().time);
    }
};

class ClockTest : public testing_support::HostTest {
protected:
    FixedCounter* counter = nullptr;
    void SetUp() override {
        load([this](host::Scene& s) { counter = &s.create("counter").add<FixedCounter>(); });
        frames(1, 0);  // starts the counter without advancing time
    }
};

struct Cadence {
    float timeScale;
    int frames;
    int expectedSteps;
};

TEST_F(ClockTest, FixedStepsFollowTheScaledGameClock) {
    // One second of 60 Hz frames gives 50 steps of 0.02 s of game time per unit of time scale.
    const Cadence table[] = {{1, 60, 50}, {2, 60, 100}, {4, 60, 200}, {8, 60, 400}, {10, 60, 500}, {0, 60, 0}};
    for (const auto& c : table) {
        counter->steps = 0;
        host->time().timeScale = c.timeScale;
        frames(c.frames);
        EXPECT_NEAR(counter->steps, c.expectedSteps, 1) << "time scale " << c.timeScale;
    }
}

// A frame of several steps shows each step the game time it brings the world to, as if each had a frame of its
// own; the frame's update sees the frame's time again.
TEST_F(ClockTest, EachFixedStepSeesTheGameTimeOfThatStep) {
    // Here `expectedSteps` is the fewest a frame may hold; a 20 Hz frame at time scale 8 is capped at 1/3 s.
    const Cadence table[] = {{1, 60, 0}, {4, 60, 3}, {10, 60, 8}, {1, 20, 2}, {8, 20, 16}};
    double last = host->time().time;
    for (const auto& c : table) {
        SCOPED_TRACE("time scale " + std::to_string(c.timeScale) + ", " + std::to_string(c.frames) + " frames a second");
        host->time().timeScale = c.timeScale;
        for (int i = 0; i < 10; ++i) {
            counter->stepTimes.clear();
            frames(1, 1.0f / static_cast<float>(c.frames));
            const double frameTime = host->time().time;
            ASSERT_GE(counter->stepTimes.size(), static_cast<size_t>(c.expectedSteps));
            for (const double t : counter->stepTimes) {
                EXPECT_NEAR(t - last, host::Time::fixedDeltaTime, 1e-6) << "one step of game time after the last";
                last = t;
            }
            EXPECT_LE(last, frameTime + 1e-6);
            EXPECT_GT(last, frameTime - host::Time::fixedDeltaTime) << "the steps catch up with the frame";
        }
    }
}

TEST_F(ClockTest, TimeScaleTenRunsAboutEightStepsAFrame) {
    host->time().timeScale = 10;
    for (int i = 0; i < 30; ++i) {
        counter->steps = 0;
        frames(1);
        EXPECT_GE(counter->steps, 8);
        EXPECT_LE(counter->steps, 9);
    }
}

TEST_F(ClockTest, AStallAdvancesGameTimeByAtMostAThirdOfASecond) {
    const double before = host->time().time;
    frames(1, 5.0f);
    EXPECT_NEAR(host->time().time - before, 1.0 / 3.0, 1e-6);
    EXPECT_NEAR(counter->steps, 16, 1);
    EXPECT_NEAR(host->time().unscaledDeltaTime, 5.0, 1e-6) << "real time is not capped";
}

TEST_F(ClockTest, WaitsRunOnTheirClockAndDieWithTheirOwner) {
    host::GameObject& owner = *host->scene()->find("counter");
    int gameCalls = 0, realCalls = 0, orphanCalls = 0;
    host->waits().after(owner, 0.5f, [&] { ++gameCalls; });
    host->waits().after(owner, 0.5f, [&] { ++realCalls; }, host::Clock::Real);
    host::GameObject& doomed = host->scene()->create("doomed");
    host->waits().after(doomed, 0.1f, [&] { ++orphanCalls; });
    doomed.destroy();

    host->time().timeScale = 0;
    runFor(1);
    EXPECT_EQ(gameCalls, 0) << "time scale 0 freezes game-time waits";
    EXPECT_EQ(realCalls, 1);
    host->time().timeScale = 1;
    runFor(0.49f);
    EXPECT_EQ(gameCalls, 0);
    runFor(0.05f);
    EXPECT_EQ(gameCalls, 1);
    EXPECT_EQ(orphanCalls, 0);
    EXPECT_EQ(host->waits().count(), 0u);
}

TEST_F(ClockTest, SequencesRunStepsInOrderAcrossFrames) {
    host::GameObject& owner = *host->scene()->find("counter");
    std::vector<std::string> log;
    host->waits()
        .start(owner)
        .then([&] { log.push_back("now"); })
        .wait(0.5f)
        .then([&] { log.push_back("half"); })
        .then([&] { log.push_back("right after"); })
        .wait(0.25f)
        .then([&] { log.push_back("end"); });
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"now"}));
    runFor(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"now", "half", "right after"}));
    runFor(0.25f);
    EXPECT_EQ(log.back(), "end");
}

TEST_F(ClockTest, CancelledWaitNeverRuns) {
    host::GameObject& owner = *host->scene()->find("counter");
    bool ran = false;
    const auto id = host->waits().after(owner, 0.1f, [&] { ran = true; });
    EXPECT_TRUE(host->waits().running(id));
    host->waits().cancel(id);
    runFor(0.5f);
    EXPECT_FALSE(ran);
}

// A raft's splash is recouped by a wait on a shot's frames: a finished wait's storage serves the next one.
TEST_F(ClockTest, AWaitAfterOneFinishedAllocatesNothingAndRunsAsAFreshOne) {
    if (!bench::allocationsCounted())
        GTEST_SKIP() << "AddressSanitizer replaces operator new: allocations are not counted in this build";
    host::GameObject& owner = *host->scene()->find("counter");
    int calls = 0;
    const auto first = host->waits().after(owner, 0.1f, [&calls] { ++calls; });
    runFor(0.2f);
    ASSERT_EQ(calls, 1);

    const long long before = bench::allocationCount();
    const auto second = host->waits().after(owner, 0.1f, [&calls] { ++calls; });
    EXPECT_EQ(bench::allocationCount() - before, 0);
    EXPECT_NE(second, first);
    EXPECT_FALSE(host->waits().running(first));
    runFor(0.05f);
    EXPECT_EQ(calls, 1) << "it waits its own time";
    runFor(0.1f);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(host->waits().count(), 0u);
}

}  // namespace
