#pragma once

namespace sharkpack {

// Awards achievements from game events and lifetime statistics.
class AchievementsManager {
public:
    static AchievementsManager& getInstance();
    static void resetInstance();

    // A new game begins: per-game progress starts over.
    void NewGameStarted();
};

}  // namespace sharkpack
