/*
 * Turns the running game into a stored board and back. buildSaveBoardData takes the snapshot, and
 * saveProgress chooses between clearing the store, keeping the board of a shot in flight and
 * writing a fresh snapshot. resumeStoredGame hands the stored values back to the same parts and
 * then goes on to the next round.
 */
#include "game/Chum.h"
#include "game/GameSceneScript.h"
#include "host/Host.h"
#include "persistence/SavedData.h"

namespace sharkpack {

namespace {

// The square is worked out from the piece itself, so its move has to be finished before a
// snapshot.
SavedBoardItem itemAt(BoardItemType type, const host::GameObject& piece) {
    const rules::Square at = GameBoard::squareOf(piece);
    return SavedBoardItem(type, at.row, at.col);
}

}  // namespace

std::unique_ptr<SavedBoardData> GameSceneScript::buildSaveBoardData() const {
    auto board = std::make_unique<SavedBoardData>();
    board->currentRound = score_.round();
    board->sharkCount = pack_.sharkCount();
    board->achievingBestScore = score_.achievingBestScore();
    board->hasSeenApproachInstruct = hints_.hasSeenApproachInstruct();
    board->hasSeenCloseApproachInstruct = hints_.hasSeenCloseApproachInstruct();
    for (const auto& raft : board_.enemySquares()) {
        if (!raft) continue;
        SavedBoardItem item = itemAt(BoardItemType::Chum, *raft);
        const Chum& c = *raft->get<Chum>();
        item.chumLife = c.chumLife;
        item.chumPerson = c.chumPerson;
        item.chumRotation = c.chumRotation;
        item.chumTopLayer = c.chumTopLayer;
        board->boardItems.push_back(item);
    }
    for (const auto& pickup : board_.sharkIncreasers())
        if (pickup) board->boardItems.push_back(itemAt(BoardItemType::SharkIncreaser, *pickup));
    return board;
}

void GameSceneScript::saveProgress() {
    SavedData& saved = SavedData::getInstance();
    // A finished game leaves nothing to resume, so its board is removed instead of saved.
    if (score_.roundOver()) {
        saved.ClearSavedGameBoard();
        return;
    }
    // A shot in flight stores the board it was launched from, once.
    if (shot_.saveKept()) return;
    CompleteBoardPieceMovementsIfNeeded();
    saved.saveGameBoard(buildSaveBoardData());
}

void GameSceneScript::CompleteBoardPieceMovementsIfNeeded() {
    // The flag is up from the start of the round transition until its wait ends; outside it this
    // does nothing.
    if (transitioningRound_) board_.completeMovements();
}

void GameSceneScript::resumeStoredGame() {
    // Needs a stored board to exist, as the pointer is used directly.
    const SavedBoardData& board = *SavedData::getInstance().getSavedBoardData();
    score_.resumeAt(board.currentRound, board.achievingBestScore);
    pack_.resumeWith(board.sharkCount);
    // Reads the round, so the score has to be resumed first.
    backdrop_.AdvanceBackground(score_.round(), false);
    for (const SavedBoardItem& item : board.boardItems) {
        if (item.getItemType() == BoardItemType::SharkIncreaser)
            pack_.restorePickup({item.getBoardRow(), item.getBoardCol()});
        else
            rafts_.restore(item);
    }
    hints_.restore(board.hasSeenApproachInstruct, board.hasSeenCloseApproachInstruct);
    shot_.resumeFrom(board);
    PrepareNewRoundIfAppropriate();
}

}  // namespace sharkpack
