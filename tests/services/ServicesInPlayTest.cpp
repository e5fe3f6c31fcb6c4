/*
 * Plays the real game over the file-based analytics and game service, and checks both what lands
 * in the files and that an unwritable folder makes no difference to play. The same scripted game
 * is played twice, in the fixture's folder and then under a new host on a folder that cannot be
 * made. Each run returns a list of numbers, and the two lists must match. The first run's results
 * are checked before the new process replaces the host.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/Chum.h"
#include "services/FileAnalyticsClients.h"
#include "services/GameConnectManager.h"
#include "services/LocalGameService.h"
#include "services/ServiceTestSupport.h"
#include "support/GameFixture.h"

namespace sharkpack {
namespace {

using namespace services_testing;

// The real game over the desktop's services.
class ServicesInPlayTest : public testing_support::GameTest {
protected:
    // Three turns, then a loss at 12 and Play again; returns what the player would see at each step.
    std::vector<int> playAGame() {
        std::vector<int> seen;
        GameSceneScript* g = &startGame();
        runFor(0.6f);
        for (int turn = 0; turn < 3; ++turn) {
            g->AdvanceRound();
            runFor(0.6f);
            const int rafts = static_cast<int>(g->board().enemySquares().size());
            seen.insert(seen.end(), {g->score().round(), rafts, g->score().roundOver()});
        }
        // Jumps to 12 without playing the turns in between. It is higher than the scores before
        // it, so the leaderboard still sees one game.
        g->score().resumeAt(12);
        // This raft makes the next AdvanceRound() end the round.
        raftAt(*g, 5, 4, 3);
        g->AdvanceRound();
        seen.insert(seen.end(), {g->score().round(), g->score().roundOver()});
        seen.push_back(playAgain());
        // Asks for game() again, because `g` was taken before Play again.
        seen.insert(seen.end(), {game().score().round(), game().score().roundOver()});
        return seen;
    }
    // The next process, on `folder`.
    void newProcessOn(const std::string& folder) {
        // The old host goes before the session is reset, and the platform gets its folder before
        // the new host is built on it. The two runs can only match if this host plays like the
        // fixture's own.
        host.reset();
        testing_support::resetSession();
        platform.dir = folder;
        host = std::make_unique<host::Host>(platform, audio, host::ScreenInfo{540, 960, 160}, 1);
        scenes::registerScenes(*host);
    }
    std::vector<std::string> actionsIn(std::string_view fileName, const std::string& key) const {
        std::vector<std::string> actions;
        // Reads from dataDir whatever folder the current process uses.
        for (const std::string& line : readLines(dataDir / std::string(fileName))) {
            // Each line must be a JSON object with a text under `key`, as the result is
            // dereferenced directly.
            actions.push_back(*json::as<std::string>(json::member(objectOf(line), key)));
        }
        return actions;
    }
};

TEST_F(ServicesInPlayTest, TheGameReportsToTheFilesAndAnUnwritableFolderChangesNothingInPlay) {
    const std::vector<int> played = playAGame();
    const LocalGameServiceClient* service = GameConnectManager::getInstance().localService();
    ASSERT_NE(service, nullptr) << "the desktop uses the local service";
    std::vector<int64_t> scores;
    for (const LeaderboardEntry& entry : service->leaderboardEntries()) scores.push_back(entry.score);
    // 12 is where the first game was lost, and 1 is the game begun by Play again.
    EXPECT_EQ(scores, (std::vector<int64_t>{12, 1})) << "each game once, with its latest score (the new one's first)";
    const std::vector<std::string> events = actionsIn(kAnalyticsEventsFile, "event");
    EXPECT_EQ(std::ranges::count(events, "No Continues Available"), 1);
    EXPECT_EQ(actionsIn(kAnalyticsHitsFile, "action"), events) << "every event also as a hit";

    newProcessOn(folderUnderAFile(dataDir.str()).string());
    // Starts after the new process is up, so it holds only what is logged during play.
    LogCapture log;
    EXPECT_EQ(playAGame(), played);
    EXPECT_TRUE(GameConnectManager::getInstance().isSignedIn());
    std::vector<std::string> failures = log.with("not written");
    // Sorted because the order in which the files fail is not what is tested. Each of the three
    // files gives one line, however many reports the game makes.
    std::ranges::sort(failures);
    EXPECT_EQ(failures, (std::vector<std::string>{
                                           "analytics not written: " + platform.dir +
                                               "/analytics-events.jsonl: Not a directory",
                                           "analytics not written: " + platform.dir +
                                               "/analytics-hits.jsonl: Not a directory",
                                           "game service file not written: " + platform.dir +
                                               "/gameService.json: temporary file not made: Not a directory",
                                       }));
}

}  // namespace
}  // namespace sharkpack
