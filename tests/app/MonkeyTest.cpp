/*
 * Lets a random player loose on the game, first inside the test process, where the rules are
 * checked after every frame, then as whole headless runs whose printed reports are compared. The
 * first test shows that random input gets into real play and on to a quit; the second that equal
 * seeds repeat a run.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "app/Monkey.h"
#include "game/GameInvariants.h"
#include "support/GameFixture.h"
#include "support/GameProcess.h"

namespace {

class MonkeyTest : public testing_support::GameTest {};

TEST_F(MonkeyTest, RandomInputKeepsEveryRuleAndReachesTheGame) {
    std::ostringstream out;
    app::Monkey monkey(out, 4, 4000);
    sharkpack::GameInvariants invariants;
    host->loadScene("IntroScene");
    // The cap of 108000 frames stops a monkey that never finishes from looping forever. Each turn
    // feeds input, runs one frame, then checks, so a violation is reported at the frame where it
    // appears.
    for (int i = 0; i < 60 * 60 * 30 && !monkey.finished(); ++i) {
        monkey.beforeFrame(*host);
        frames(1);
        const auto bad = invariants.violation(*host);
        ASSERT_FALSE(bad) << *bad << " at frame " << i;
    }
    ASSERT_TRUE(monkey.finished());
    EXPECT_TRUE(host->quitRequested()) << "the monkey ends its run the way a player leaves";
    monkey.report(*host);
    long long events = 0, turns = 0, games = 0;
    ASSERT_EQ(std::sscanf(out.str().c_str(), "monkey: %lld events, %lld turns, %lld games", &events, &turns, &games), 3)
        << out.str();
    EXPECT_EQ(events, 4000);
    EXPECT_GE(turns, 20) << "between the menus, pauses and dialogs, shots keep coming";
    EXPECT_GE(games, 2) << "restarts from the menu and lost games";
}

TEST(MonkeyRun, TheSameSeedGivesTheSameRunAndOtherSeedsAnother) {
    std::string outputs[3];
    const char* seeds[] = {"21", "21", "22"};
    for (int i = 0; i < 3; ++i) {
        // A fresh folder for each run keeps one run's save out of the next, and the game's own
        // seed stays 1, so only the monkey's seed varies.
        testing_support::TempDir dir;
        const auto run = testing_support::runSharkpack({"--headless", "--monkey", seeds[i], "--events", "3000", "--seed",
                                                        "1", "--frame-step", "0.05", "--data-dir", dir.str()});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out.rfind("monkey: 3000 events, ", 0), 0u) << run.out;
        outputs[i] = run.out;
    }
    EXPECT_EQ(outputs[0], outputs[1]);
    EXPECT_NE(outputs[0], outputs[2]);
}

}  // namespace
