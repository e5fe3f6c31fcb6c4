#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace sharkpack {

// The platform's game service as the game uses it: sign-in, leaderboard and achievement reports, and the
// service's own screens. Every request completes through a callback with a success flag, possibly later.
class GameServiceClient {
public:
    using Completion = std::function<void(bool success)>;

    virtual ~GameServiceClient() = default;

    // Configures the client with its defaults, initializes it and makes it the platform's active service.
    virtual void activate() = 0;
    virtual void signIn(Completion done) = 0;
    virtual void reportScore(const std::string& leaderboardId, int64_t score, Completion done) = 0;
    virtual void reportProgress(const std::string& achievementId, double percent, Completion done) = 0;
    virtual void showLeaderboardUI() = 0;
    virtual void showAchievementsUI() = 0;
};

}  // namespace sharkpack
