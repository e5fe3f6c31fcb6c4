/*
 * Supplies a game service that is never available: sign-in and reports answer false through their
 * callback before the call returns, and activation and the screens do nothing, so a manager over
 * it stays signed out.
 */
#include "services/GameServiceClient.h"

namespace sharkpack {

namespace {

class OfflineGameServiceClient : public GameServiceClient {
public:
    void activate() override {}
    void signIn(Completion done) override { done(false); }
    void reportScore(const std::string&, int64_t, Completion done) override { done(false); }
    void reportProgress(const std::string&, double, Completion done) override { done(false); }
    void showLeaderboardUI() override {}
    void showAchievementsUI() override {}
};

}  // namespace

std::unique_ptr<GameServiceClient> makeOfflineGameServiceClient() {
    return std::make_unique<OfflineGameServiceClient>();
}

}  // namespace sharkpack
