/*
 * Holds the board from before a launch until the shot ends, and separately a velocity read from a
 * stored board until it is taken for replay.
 */
#include "game/ShotKeeper.h"

#include "persistence/SavedData.h"

namespace sharkpack {

void ShotKeeper::keep(std::unique_ptr<SavedBoardData> board, host::Vec2 launchVel) {
    preLaunchAlreadySaved_ = false;
    preLaunchBoardData_ = std::move(board);
    preLaunchBoardData_->launchVelX = launchVel.x;
    preLaunchBoardData_->launchVelY = launchVel.y;
}

bool ShotKeeper::saveKept() {
    if (!preLaunchBoardData_) return false;
    if (preLaunchAlreadySaved_) return true;
    preLaunchAlreadySaved_ = true;
    // A copy is stored, so the kept board stays available here until endShot.
    SavedData::getInstance().saveGameBoard(std::make_unique<SavedBoardData>(*preLaunchBoardData_));
    return true;
}

void ShotKeeper::endShot() {
    // A velocity still waiting in launchVelToStartTurnWith_ is left alone; only takeShotToReplay
    // clears it.
    indicateContinuingLastGame_ = false;
    preLaunchBoardData_.reset();
    preLaunchAlreadySaved_ = false;
}

void ShotKeeper::resumeFrom(const SavedBoardData& board) {
    if (board.launchVelX == 0 || board.launchVelY == 0) return;
    launchVelToStartTurnWith_ = host::Vec2{board.launchVelX, board.launchVelY};
    indicateContinuingLastGame_ = true;
}

std::optional<host::Vec2> ShotKeeper::takeShotToReplay() {
    const std::optional<host::Vec2> shot = launchVelToStartTurnWith_;
    launchVelToStartTurnWith_.reset();
    return shot;
}

}  // namespace sharkpack
