/*
 * Checks the frame-pacing logic on made-up numbers, so no window or real clock is involved. One
 * half decides whether presents wait for the display, first by judging a whole window of intervals
 * at once, then by feeding a PresentPacing object one interval per frame. The other half checks
 * the arithmetic of the program's own frame clock: how long to wait now and when the next frame is
 * due.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "host/sdl/PresentPacing.h"

namespace host {
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the enum's own
// namespace. A verdict added later would print as PaceOurselves until it gets a branch here.
void PrintTo(PresentVerdict verdict, std::ostream* out) {
    *out << (verdict == PresentVerdict::Undecided    ? "Undecided"
             : verdict == PresentVerdict::VsyncWaits ? "VsyncWaits"
                                                     : "PaceOurselves");
}
}  // namespace host

namespace {

using host::PresentVerdict;

// Intervals and refresh periods are in seconds; the tables write milliseconds and scale them by
// this.
constexpr double kMs = 0.001;
constexpr double k60Hz = 1.0 / 60;

// A window of intervals from a repeating pattern of milliseconds.
std::vector<double> window(std::vector<double> patternMs) {
    std::vector<double> intervals;
    // Stops at kWindow intervals, cutting a pattern that does not divide it evenly. The pattern
    // must not be empty, since its size is the divisor.
    for (size_t i = 0; intervals.size() < host::PresentPacing::kWindow; ++i)
        intervals.push_back(patternMs[i % patternMs.size()] * kMs);
    return intervals;
}

struct PacingCase {
    std::string name;
    std::vector<double> intervals;
    double refreshPeriod;
    PresentVerdict expected;
};

TEST(PresentPacingTest, JudgesFromTheIntervalsBetweenPresents) {
    // The mean alone cannot settle these: 2 and 30 ms average 16 ms, close to the 16.7 ms period,
    // yet must be paced. Nor can one short interval: 13.1 ms passes amid jitter, while a steady
    // 14.5 ms does not.
    const PacingCase table[] = {
        {"vsync that waits", window({16.7}), k60Hz, PresentVerdict::VsyncWaits},
        {"vsync that waits, the display slightly slower than it says", window({16.9}), k60Hz,
         PresentVerdict::VsyncWaits},
        {"claimed vsync handing frames back at once", window({1.2}), k60Hz, PresentVerdict::PaceOurselves},
        {"frames a little faster than the display", window({14.5}), k60Hz, PresentVerdict::PaceOurselves},
        {"jittery wake-ups around a waiting vsync", window({16.7, 13.1, 20.3, 15.0, 18.4}), k60Hz,
         PresentVerdict::VsyncWaits},
        {"a waiting vsync that missed refreshes", window({16.7, 33.3, 16.7, 50.0}), k60Hz, PresentVerdict::VsyncWaits},
        {"a queued frame now and then after a missed refresh", window({30.0, 3.0, 16.7, 16.7, 16.7}), k60Hz,
         PresentVerdict::VsyncWaits},
        {"jittery frames that do not wait, averaging the period", window({2.0, 30.0}), k60Hz,
         PresentVerdict::PaceOurselves},
        {"slow frames: nothing to hold back", window({43.0}), k60Hz, PresentVerdict::VsyncWaits},
        {"refresh unknown: taken as 60 Hz", window({5.0}), host::refreshPeriodOf(0), PresentVerdict::PaceOurselves},
        {"refresh unknown, waiting at 60 Hz", window({16.7}), host::refreshPeriodOf(0), PresentVerdict::VsyncWaits},
        {"120 Hz display whose vsync waits", window({8.3}), host::refreshPeriodOf(120), PresentVerdict::VsyncWaits},
        {"120 Hz display, frames back at once", window({1.0}), host::refreshPeriodOf(120),
         PresentVerdict::PaceOurselves},
        {"too few presents to tell", std::vector<double>(5, 1.0 * kMs), k60Hz, PresentVerdict::Undecided},
    };
    for (const PacingCase& c : table)
        EXPECT_EQ(host::judgePresentIntervals(c.intervals, c.refreshPeriod), c.expected) << c.name;
}

TEST(PresentPacingTest, RefreshPeriodFallsBackTo60Hz) {
    EXPECT_DOUBLE_EQ(host::refreshPeriodOf(0), k60Hz);
    EXPECT_DOUBLE_EQ(host::refreshPeriodOf(-1), k60Hz);
    EXPECT_DOUBLE_EQ(host::refreshPeriodOf(144), 1.0 / 144);
}

// The first windows wait; a later one that does not turns pacing on for good.
TEST(PresentPacingTest, StartsPacingOnceAWindowShowsPresentsDoNotWait) {
    host::PresentPacing pacing;
    int decidedAt = -1;
    const int waitingFrames = 2 * static_cast<int>(host::PresentPacing::kWindow);
    // The fourth window repeats the short intervals, so a second report of the decision would be
    // caught.
    for (int frame = 0; frame < 4 * static_cast<int>(host::PresentPacing::kWindow); ++frame) {
        const double interval = frame < waitingFrames ? 16.7 * kMs : 1.0 * kMs;
        if (pacing.presented(interval, k60Hz)) {
            EXPECT_EQ(decidedAt, -1) << "decided twice";
            decidedAt = frame;
        }
        EXPECT_EQ(pacing.paceOurselves(), decidedAt >= 0) << "frame " << frame;
    }
    // Frames count from 0: were kWindow 10, frames 0 to 19 would wait and the decision would fall
    // on frame 29, which completes the third window.
    EXPECT_EQ(decidedAt, waitingFrames + static_cast<int>(host::PresentPacing::kWindow) - 1);
    // Its own waits make later presents look paced: the decision stays.
    for (size_t i = 0; i < host::PresentPacing::kWindow; ++i) pacing.presented(16.7 * kMs, k60Hz);
    EXPECT_TRUE(pacing.paceOurselves());
}

struct TickCase {
    std::string name;
    std::uint64_t now, due;
    std::uint64_t wait;  // at `now`
    std::uint64_t shown, nextDue;
};

TEST(PresentPacingTest, OwnClockWaitsOnlyForFramesThatAreEarly) {
    constexpr std::uint64_t kPeriod = 100;
    const TickCase table[] = {
        {"early: waits until due, the beat kept", 940, 1000, 60, 1000, 1100},
        {"oversleeping shortens the next wait", 940, 1000, 60, 1004, 1100},
        {"on time", 1000, 1000, 0, 1000, 1100},
        {"late by less than a period: not delayed, the beat kept", 1050, 1000, 0, 1050, 1100},
        {"a frame longer than the period is not delayed further", 1180, 1000, 0, 1180, 1280},
        {"after a long stall the beat starts from the frame shown", 5000, 1000, 0, 5000, 5100},
    };
    for (const TickCase& c : table) {
        // Ticks are unsigned, so a late frame needs an explicit zero: 1000 - 1050 would wrap round
        // to an enormous wait.
        EXPECT_EQ(host::frameWait(c.now, c.due), c.wait) << c.name;
        // A frame shown at 1050 keeps the beat, 1000 + 100 = 1100. One shown at 1180 has already
        // passed 1100, so the beat restarts from it at 1280.
        EXPECT_EQ(host::nextDue(c.shown, c.due, kPeriod), c.nextDue) << c.name;
    }
}

}  // namespace
