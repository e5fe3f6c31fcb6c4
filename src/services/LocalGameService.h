#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/Ref.h"
#include "services/GameServiceClient.h"
#include "services/LocalServiceState.h"
#include "services/UtcTime.h"

namespace sharkpack {

struct LocalGameServiceConfig {
    std::string dataDir;
    // False plays a player who refuses the sign-in (tests).
    bool signInSucceeds = true;
    WallClock clock = std::chrono::system_clock::now;
};

// The desktop's game service, kept on this machine: the best-score leaderboard and the achievement progress in
// "gameService.json" in the data folder, read at sign-in and replaced atomically after every change. There are
// no service screens; their requests are counted for the game's own overlay to show.
//
// The sign-in completes asynchronously, as a platform's would: through the current host's waits at their next
// update (on the real clock, so a paused game still signs in), and never after this client is gone; without a
// host it completes at once. Reports before the sign-in has succeeded, or to unknown identifiers, fail and
// change nothing. Reports land in memory at once; the file is written once for all the reports of a frame (a
// turn's end reports a dozen), handed at the host's next waits update to the data folder's writer
// (host/BackgroundWrites.h), and their completions follow that write, at the next frame after it; a client
// going away writes what is pending and waits for its writes. A damaged file starts afresh; a failed write keeps the change in memory and writes one line
// to the debug log, once per client.
class LocalGameServiceClient : public GameServiceClient {
public:
    static constexpr std::string_view kFileName = "gameService.json";
    // Far above what 20 entries and the achievements take; a bigger file is damage.
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;

    explicit LocalGameServiceClient(LocalGameServiceConfig config);
    ~LocalGameServiceClient() override;

    void activate() override {}
    void signIn(Completion done) override;
    void reportScore(const std::string& leaderboardId, int64_t score, Completion done) override;
    void reportProgress(const std::string& achievementId, double percent, Completion done) override;
    void showLeaderboardUI() override { ++leaderboardScreenRequests_; }
    void showAchievementsUI() override { ++achievementScreenRequests_; }

    bool isSignedIn() const { return signedIn_; }
    // Best first; among equal scores the newest first.
    const std::vector<LeaderboardEntry>& leaderboardEntries() const { return state_.leaderboard; }
    // Achievement identifier → whole percent; only achievements with progress are listed.
    const std::map<std::string, int>& achievementProgress() const { return state_.achievements; }
    bool isUnlocked(const std::string& achievementId) const;
    // How often each screen was asked for; the overlay shows one when its count goes up.
    int leaderboardScreenRequests() const { return leaderboardScreenRequests_; }
    int achievementScreenRequests() const { return achievementScreenRequests_; }

private:
    std::string filePath() const { return config_.dataDir + '/' + std::string(kFileName); }
    void completeSignIn(const Completion& done);
    void load();
    // Hands the state to the data folder's writer; `completions` run once it is on disk, or not.
    void store(std::vector<Completion> completions);
    void stored(const std::vector<Completion>& completions, const std::string& failure);
    // Runs `done` once the change just made in memory is on disk.
    void storeSoon(Completion done);
    void storePending();

    LocalGameServiceConfig config_;
    LocalServiceState state_;
    bool signInDecided_ = false;
    bool signedIn_ = false;
    bool writeFailureReported_ = false;
    std::vector<Completion> awaitingStore_;
    int leaderboardScreenRequests_ = 0;
    int achievementScreenRequests_ = 0;
    // A sign-in still waiting in the host's waits is dropped when the client goes.
    host::Lifetime lifetime_;
};

}  // namespace sharkpack
