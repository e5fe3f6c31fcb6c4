#pragma once

namespace sharkpack {

// The game service client (leaderboard, achievements). There is no platform
// game service on the desktop yet, so the player never signs in and every
// submission is dropped, as it is for a phone player who is signed out.
class GameConnectManager {
public:
    static GameConnectManager& getInstance();
    static void resetInstance();

    // Starts the sign-in of the local player.
    void connect();
    bool isSignedIn() const { return signedIn_; }
    // Reports a score to the leaderboard; dropped while signed out.
    void submitNewScore(int score);

private:
    bool signedIn_ = false;
};

}  // namespace sharkpack
