/*
 * Starts real headless game processes on one shared data folder and checks that a process finding
 * the folder taken exits with an error, and that the saved record stays readable without losing
 * ground. autoplayOn describes a launch, StartedGame runs it beside the test, and finish gives
 * back the exit code and error text for refusedForThe to judge. The first test waits for a save
 * before launching rivals, then ends the holder and reuses the folder. The second kills processes
 * at seeded moments while reading the save in the same loop.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "support/GameProcess.h"
#include "support/SavedRecord.h"

namespace {

using namespace std::chrono_literals;
using testing_support::GameLaunch;
using testing_support::GameProcess;
using testing_support::RecordTotals;
using testing_support::StartedGame;
using Clock = std::chrono::steady_clock;

// 137, the shell's convention for a process ended by signal 9 (SIGKILL), which tells a killed run
// from a refused one.
constexpr int kKilled = 128 + 9;
constexpr int kRefused = 1;

GameLaunch autoplayOn(const std::string& data, int seed, const char* seconds) {
    return {{"--headless", "--autoplay", "--skip-intro", "--seed", std::to_string(seed), "--seconds", seconds,
             "--data-dir", data},
            {},
            std::nullopt};
}

// The exit code alone could come from another failure, so the message must also give the reason
// and name this very folder.
bool refusedForThe(const GameProcess& run, const std::string& data) {
    return run.exitCode == kRefused && run.err.find("already running") != std::string::npos &&
           run.err.find(data) != std::string::npos;
}

// Polls for the save's existence, not its contents. The file is looked for before the clock, so
// one that appears during the last sleep still counts.
bool savedWithin(const std::string& data, std::chrono::milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    while (!std::filesystem::exists(std::filesystem::path(data) / "gameData.gd")) {
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

TEST(ConcurrentInstances, ASecondAndAThirdAreRefusedWhileTheFirstRuns) {
    testing_support::TempDir dir;
    const std::string data = (dir / "data").string();
    StartedGame first(autoplayOn(data, 1, "100000"));
    // The save shows that the first instance is up and using the folder. Launched earlier, a rival
    // could get there first and the wrong process would be refused.
    ASSERT_TRUE(savedWithin(data, 30s)) << "the first instance plays and saves";
    {
        // Both are launched before either is waited for, so they meet the first instance together.
        StartedGame second(autoplayOn(data, 2, "30")), third(autoplayOn(data, 3, "30"));
        for (StartedGame* other : {&second, &third}) {
            const GameProcess run = other->finish(Clock::now() + 60s);
            EXPECT_TRUE(refusedForThe(run, data)) << "exit " << run.exitCode << ": " << run.err;
        }
    }
    // SIGTERM can be handled, so the run is expected to end with 0, not the 137 of a SIGKILL.
    first.signal(SIGTERM);
    const GameProcess ended = first.finish(Clock::now() + 60s);
    EXPECT_EQ(ended.exitCode, 0) << ended.err;
    const auto record = testing_support::savedRecord(data);
    ASSERT_TRUE(record) << "the first instance's save is whole";
    EXPECT_GT(record->bestScore, 0);

    const GameProcess next = StartedGame(autoplayOn(data, 4, "30")).finish(Clock::now() + 60s);
    EXPECT_EQ(next.exitCode, 0) << "the folder is free once the first has gone: " << next.err;
}

// Text that is not a number becomes 0 through atoi, and then no trial runs.
int trialsAsked() {
    const char* value = std::getenv("SHARKPACK_CONCURRENCY_TRIALS");
    return value ? std::atoi(value) : 12;
}

// One instance of a trial: started and SIGKILLed at seeded moments from the trial's start.
struct Instance {
    std::chrono::milliseconds startAt, killAt;
    // Null until startAt has passed.
    std::unique_ptr<StartedGame> game;
    // Set when the signal is sent, even if the process had already exited after being refused; the
    // trial's loop ends on this flag.
    bool killed = false;
};

// Trials of three instances on one folder, each started and killed at its own moment (starts within 150 ms of
// each other, so they overlap), while the test reads the save over and over: every read decodes and what it
// holds never shrinks. Between trials the folder is kept, so every trial starts from the last one's record.
// SHARKPACK_CONCURRENCY_TRIALS sets the number of trials (./test --long runs more).
TEST(ConcurrentInstances, InstancesStartedAndKilledTogetherNeverLoseTheRecord) {
    testing_support::TempDir dir;
    const std::string data = (dir / "data").string();
    std::mt19937 random(20260117);
    const auto between = [&](int from, int to) {
        return std::chrono::milliseconds(std::uniform_int_distribution<int>(from, to)(random));
    };
    // Kept outside the trial loop, so a record lost between two trials is noticed too.
    RecordTotals seen;
    int trials = trialsAsked(), reads = 0, refused = 0, kills = 0;
    for (int trial = 0; trial < trials; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        std::vector<Instance> instances(3);
        for (Instance& i : instances) {
            i.startAt = between(0, 150);
            // Counted from the instance's own start: a start at 120 ms and a draw of 300 give a
            // kill at 420 ms. A draw near 5 kills it barely after launch.
            i.killAt = i.startAt + between(5, 400);
        }
        const auto start = Clock::now();
        // Gives each instance its own seed: 1 to 3 in trial 0, 4 to 6 in trial 1.
        int seed = trial * 3;
        while (std::ranges::any_of(instances, [](const Instance& i) { return !i.killed; })) {
            const auto elapsed = Clock::now() - start;
            for (Instance& i : instances) {
                if (!i.game && elapsed >= i.startAt) i.game = std::make_unique<StartedGame>(autoplayOn(data, ++seed, "100000"));
                if (i.game && !i.killed && elapsed >= i.killAt) i.game->signal(SIGKILL), i.killed = true;
            }
            // Read while instances may be writing. The first reads of trial 0 can come before any
            // save exists, and they too must give a record.
            const auto record = testing_support::savedRecord(data);
            ASSERT_TRUE(record) << "read " << reads << ": the save always decodes";
            const RecordTotals now = RecordTotals::of(*record);
            ASSERT_TRUE(now.covers(seen)) << "best " << seen.best << " -> " << now.best;
            seen = now;
            ++reads;
        }
        // The loop above ends only once every instance was started and signalled, so game is set
        // here. An exit code other than 137 must be a refusal that came before the kill.
        for (Instance& i : instances) {
            const GameProcess run = i.game->finish();
            if (run.exitCode == kKilled) {
                ++kills;
                continue;
            }
            EXPECT_TRUE(refusedForThe(run, data)) << "exit " << run.exitCode << ": " << run.err;
            ++refused;
        }
        // Read again now that all three have ended, as a write may have landed after the loop's
        // last read.
        const auto record = testing_support::savedRecord(data);
        ASSERT_TRUE(record) << "the save decodes after the kills";
        ASSERT_TRUE(RecordTotals::of(*record).covers(seen));
    }
    EXPECT_GT(seen.best, 0) << "the instances played between the kills";
    std::cout << "concurrent instances: " << trials << " trials, " << kills << " killed, " << refused
              << " refused, " << reads << " reads of the save, best " << seen.best << "\n";
}

}  // namespace
