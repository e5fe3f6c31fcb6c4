#include "game/Chum.h"
#include "game/GameSceneScript.h"
#include "host/Host.h"
#include "host/Tween.h"
#include "persistence/SavedData.h"

namespace sharkpack {

namespace {

SavedBoardItem itemAt(BoardItemType type, const host::GameObject& piece) {
    const host::Vec3 p = piece.position();
    return SavedBoardItem(type, GameSceneScript::EnemyPosToSqIndex(p.y), GameSceneScript::EnemyPosToSqIndex(p.x));
}

}  // namespace

std::unique_ptr<SavedBoardData> GameSceneScript::buildSaveBoardData() const {
    auto board = std::make_unique<SavedBoardData>();
    board->currentRound = round;
    board->sharkCount = sharkCount;
    board->achievingBestScore = achievingBestScore;
    board->hasSeenApproachInstruct = hasSeenApproachInstruct;
    board->hasSeenCloseApproachInstruct = hasSeenCloseApproachInstruct;
    for (const auto& chum : *enemySquares) {
        if (!chum) continue;
        SavedBoardItem item = itemAt(BoardItemType::Chum, *chum);
        const Chum& c = *chum->get<Chum>();
        item.chumLife = c.chumLife;
        item.chumPerson = c.chumPerson;
        item.chumRotation = c.chumRotation;
        item.chumTopLayer = c.chumTopLayer;
        board->boardItems.push_back(item);
    }
    for (const auto& pickup : *sharkIncreasers)
        if (pickup) board->boardItems.push_back(itemAt(BoardItemType::SharkIncreaser, *pickup));
    return board;
}

void GameSceneScript::saveProgress() {
    SavedData& saved = SavedData::getInstance();
    if (roundOver) {
        saved.ClearSavedGameBoard();
        return;
    }
    if (preLaunchBoardData) {
        if (preLaunchAlreadySaved) return;
        preLaunchAlreadySaved = true;
        saved.saveGameBoard(std::make_unique<SavedBoardData>(*preLaunchBoardData));
        return;
    }
    CompleteBoardPieceMovementsIfNeeded();
    saved.saveGameBoard(buildSaveBoardData());
}

void GameSceneScript::CompleteBoardPieceMovementsIfNeeded() {
    if (transitioningRound) completeBoardPieceMovements();
}

void GameSceneScript::completeBoardPieceMovements() {
    if (!enemySquares) return;
    // Moves belong to the piece itself; colour fades belong to its renderers and keep running.
    for (const auto* pieces : {&*enemySquares, &*sharkIncreasers})
        for (const auto& piece : *pieces)
            if (piece) host().tweens().killTweensOf(*piece, true);
}

void GameSceneScript::resumeStoredGame() {
    const SavedBoardData& board = *SavedData::getInstance().getSavedBoardData();
    round = board.currentRound;
    sharkCount = board.sharkCount;
    AdvanceBackground(false);
    for (const SavedBoardItem& item : board.boardItems) {
        const host::Vec3 at{SqIndexToEnemyPos(item.getBoardCol()), SqIndexToEnemyPos(item.getBoardRow()), 0};
        gameBoard[item.getBoardRow()][item.getBoardCol()] = true;
        if (item.getItemType() == BoardItemType::SharkIncreaser) {
            sharkIncreasers->emplace_back(scene().instantiate(assets.sharkIncreaserTemplate, at));
            continue;
        }
        host::GameObject& chum = scene().instantiate(assets.chumTemplate, at);
        Chum& c = *chum.get<Chum>();
        c.chumLife = item.chumLife;
        c.chumPerson = item.chumPerson;
        c.chumRotation = item.chumRotation;
        c.chumTopLayer = item.chumTopLayer;
        enemySquares->emplace_back(chum);
        colorChum(chum, at.x, at.y, true);
    }
    achievingBestScore = board.achievingBestScore;
    hasSeenApproachInstruct = board.hasSeenApproachInstruct;
    hasSeenCloseApproachInstruct = board.hasSeenCloseApproachInstruct;
    if (board.launchVelX != 0 && board.launchVelY != 0) {
        launchVelToStartTurnWith = host::Vec2{board.launchVelX, board.launchVelY};
        indicateContinuingLastGame = true;
    }
    PrepareNewRoundIfAppropriate();
}

}  // namespace sharkpack
