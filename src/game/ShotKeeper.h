#pragma once

#include <memory>
#include <optional>

#include "host/Math.h"
#include "persistence/SaveObject.h"

namespace sharkpack {

// A shot in flight is kept as the board it was launched from, with its velocity: an app paused or killed
// mid-shot resumes from there and fires the same shot again at once.
class ShotKeeper {
public:
    const SavedBoardData* preLaunchBoardData() const { return preLaunchBoardData_.get(); }
    bool preLaunchAlreadySaved() const { return preLaunchAlreadySaved_; }
    bool indicateContinuingLastGame() const { return indicateContinuingLastGame_; }

    // The launch: the board before the shot, to be stored instead of the live one while the shot lasts.
    void keep(std::unique_ptr<SavedBoardData> board, host::Vec2 launchVel);
    // Stores the kept board, once per shot; false when no shot is in flight.
    bool saveKept();
    // The turn advance: the shot is over.
    void endShot();

    // A stored board with a velocity is a shot to fire again when the resumed game's first turn starts.
    void resumeFrom(const SavedBoardData& board);
    // That shot, once.
    std::optional<host::Vec2> takeShotToReplay();

private:
    std::unique_ptr<SavedBoardData> preLaunchBoardData_;
    bool preLaunchAlreadySaved_ = false;
    std::optional<host::Vec2> launchVelToStartTurnWith_;
    bool indicateContinuingLastGame_ = false;
};

}  // namespace sharkpack
