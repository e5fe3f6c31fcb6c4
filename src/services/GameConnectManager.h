#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/Ref.h"
#include "services/GameServiceClient.h"

namespace sharkpack {

class LocalGameServiceClient;

// The game's door to the platform's game service. Sign-in is tried once per process; until it succeeds, and
// forever if it fails, every report and screen request is dropped (nothing is queued). Reports are
// fire-and-forget: their results are ignored.
class GameConnectManager {
public:
    // The game's instance, over the desktop's local service with its file in the current host's data folder.
    static GameConnectManager& getInstance();
    static void resetInstance();

    // Activates `client`; no sign-in yet.
    explicit GameConnectManager(std::unique_ptr<GameServiceClient> client);
    GameConnectManager(const GameConnectManager&) = delete;
    GameConnectManager& operator=(const GameConnectManager&) = delete;

    // Starts the sign-in of the local player; only the first call in a process acts, and there is no retry.
    void connect();
    bool isSignedIn() const { return isEnabled; }
    bool isConnecting() const { return connecting; }
    bool hasAttemptedConnect() const { return connectAttempted; }

    // The local service when it is the one in use (the desktop's), for the game's overlay screens to read;
    // null with any other client.
    const LocalGameServiceClient* localService() const;

    void showLeaderboards();
    void showAchievements();
    // Every turn end reports its score; keeping the best is the service's job.
    void submitNewScore(int64_t score);
    void submitAchievement(const std::string& achievementID) { submitAchievement(achievementID, 100); }
    // Reports the percentage rounded down, and 100 for anything above.
    void submitAchievement(const std::string& achievementID, double progress);

private:
    std::unique_ptr<GameServiceClient> client_;
    // The sign-in may complete after this manager is gone; its callback checks this first.
    host::Lifetime lifetime_;
    bool connectAttempted = false;
    bool isEnabled = false;
    bool connecting = false;
};

}  // namespace sharkpack
