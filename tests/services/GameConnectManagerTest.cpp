/*
 * Checks that GameConnectManager lets reports and screens through to its game-service client only
 * after a sign-in has succeeded, and that it does not ask again after a failed one. A scripted
 * client notes the calls in a log that belongs to the fixture and leaves the sign-in completion
 * there too. A test therefore ends the sign-in itself by calling pendingSignIn, which holds
 * something to call only once connect() has run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "services/GameConnectManager.h"
#include "services/GameServiceIds.h"

namespace sharkpack {
namespace {

// What a game-service client was asked to do; it outlives the client, as a platform service would.
struct ServiceLog {
    int activations = 0;
    int signIns = 0;
    GameServiceClient::Completion pendingSignIn;
    std::vector<std::pair<std::string, int64_t>> scores;
    std::vector<std::pair<std::string, double>> progress;
    int leaderboardScreens = 0;
    int achievementScreens = 0;
};

// Signs in only when the test completes the sign-in.
class ScriptedGameService : public GameServiceClient {
public:
    explicit ScriptedGameService(ServiceLog& log) : log_(log) {}
    void activate() override { ++log_.activations; }
    void signIn(Completion done) override {
        ++log_.signIns;
        // Kept, not called, so the manager stays connecting until the test decides.
        log_.pendingSignIn = std::move(done);
    }
    void reportScore(const std::string& id, int64_t score, Completion done) override {
        log_.scores.emplace_back(id, score);
        done(true);
    }
    void reportProgress(const std::string& id, double percent, Completion done) override {
        log_.progress.emplace_back(id, percent);
        done(false);
    }
    void showLeaderboardUI() override { ++log_.leaderboardScreens; }
    void showAchievementsUI() override { ++log_.achievementScreens; }

private:
    ServiceLog& log_;
};

class GameConnectManagerTest : public ::testing::Test {
protected:
    // Declared before the manager so that it is destroyed after it: the client holds a reference
    // to this log.
    ServiceLog log;
    std::unique_ptr<GameConnectManager> manager =
        std::make_unique<GameConnectManager>(std::make_unique<ScriptedGameService>(log));

    void submitEverything() {
        manager->submitNewScore(12);
        // No percentage is given, which arrives at the client as 100.
        manager->submitAchievement("CgkIach");
        manager->showLeaderboards();
        manager->showAchievements();
    }
    bool nothingSent() const {
        return log.scores.empty() && log.progress.empty() && log.leaderboardScreens == 0 && log.achievementScreens == 0;
    }
};

TEST_F(GameConnectManagerTest, CreatingActivatesTheClientWithoutSigningIn) {
    EXPECT_EQ(log.activations, 1);
    EXPECT_EQ(log.signIns, 0);
    EXPECT_FALSE(manager->hasAttemptedConnect());
    submitEverything();
    EXPECT_TRUE(nothingSent());
}

TEST_F(GameConnectManagerTest, EverythingIsDroppedUntilTheSignInSucceeds) {
    manager->connect();
    EXPECT_TRUE(manager->hasAttemptedConnect());
    EXPECT_TRUE(manager->isConnecting());
    submitEverything();
    EXPECT_TRUE(nothingSent()) << "nothing is queued while signing in";

    log.pendingSignIn(true);
    EXPECT_TRUE(manager->isSignedIn());
    EXPECT_FALSE(manager->isConnecting());
    submitEverything();
    // One entry, not two: the 12 submitted while signing in was dropped rather than delayed.
    EXPECT_EQ(
        log.scores,
        (std::vector<std::pair<std::string, int64_t>>{{std::string(game_service_ids::bestScoreLeaderboard), 12}}));
    EXPECT_EQ(log.progress, (std::vector<std::pair<std::string, double>>{{"CgkIach", 100}}));
    EXPECT_EQ(log.leaderboardScreens, 1);
    EXPECT_EQ(log.achievementScreens, 1);
}

TEST_F(GameConnectManagerTest, AFailedSignInIsNeverRetried) {
    manager->connect();
    log.pendingSignIn(false);
    EXPECT_FALSE(manager->isSignedIn());
    EXPECT_FALSE(manager->isConnecting());
    // The second call must not reach the client, so signIns stays at 1.
    manager->connect();
    EXPECT_EQ(log.signIns, 1);
    submitEverything();
    EXPECT_TRUE(nothingSent());
}

TEST_F(GameConnectManagerTest, ProgressIsRoundedDownAndCappedAt100) {
    manager->connect();
    log.pendingSignIn(true);
    // 99.9 becomes 99, not 100, so rounding cannot complete an achievement early. 0.4 becomes 0
    // and is still sent, which the size check below relies on.
    const struct {
        double progress;
        double reported;
    } cases[] = {{150, 100}, {100, 100}, {99.9, 99}, {42.8, 42}, {0.4, 0}};
    for (const auto& c : cases) {
        log.progress.clear();
        manager->submitAchievement("CgkIach", c.progress);
        ASSERT_EQ(log.progress.size(), 1u);
        EXPECT_EQ(log.progress[0].second, c.reported) << c.progress;
    }
}

TEST_F(GameConnectManagerTest, ASignInThatCompletesAfterTheManagerIsGoneIsHarmless) {
    manager->connect();
    // The completion lives on in the log after the manager and its client are destroyed. Calling
    // it must not touch them; the test has no expectation beyond getting through the call.
    manager.reset();
    log.pendingSignIn(true);
}

}  // namespace
}  // namespace sharkpack
