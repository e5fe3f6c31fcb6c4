#include "persistence/SavedData.h"

#include <utility>

#include "host/Host.h"
#include "host/Singleton.h"
#include "host/Platform.h"
#include "persistence/AtomicFile.h"
#include "persistence/SaveCodec.h"

namespace sharkpack {

namespace {
host::SingletonSlot<SavedData> slot;
}

SavedData& SavedData::getInstance() {
    return slot.get([] { return std::make_unique<SavedData>(host::Host::current().platform().dataDir()); });
}

void SavedData::resetInstance() { slot.reset(); }

SavedData::SavedData(std::string dataDir) : dataDir_(std::move(dataDir)) { loadData(); }

std::string SavedData::getSaveFileName() const { return dataDir_ + "/gameData.gd"; }

void SavedData::loadData() {
    try {
        std::string failure;
        const auto bytes = readWholeFile(getSaveFileName(), kSaveMaxFileBytes, failure);
        if (!failure.empty()) host::debuglog::write("save not read, starting afresh: " + failure);
        auto loaded = bytes ? decodeSave(*bytes) : std::nullopt;
        save_ = loaded ? std::move(*loaded) : SaveObject{};
    } catch (...) {
        // Out of memory while reading: start afresh rather than stop the game.
        save_ = SaveObject{};
    }
}

void SavedData::saveData() {
    std::string failure;
    try {
        if (achievementsSource_ && achievementsSource_->AchievementsNotSaved()) {
            save_.achieves = achievementsSource_->GatherAchievesForSave();
        }
        if (const auto bytes = encodeSave(save_))
            replaceFileAtomically(getSaveFileName(), *bytes, failure);
        else
            failure = getSaveFileName() + ": the record holds what the file's format cannot";
    } catch (...) {
        // Out of memory or a throwing achievements source: the record in memory still stands.
        failure = getSaveFileName() + ": out of memory, or the achievements could not be gathered";
    }
    if (failure.empty()) {
        ++writeCount_;
    } else if (failure != reportedFailure_) {
        host::debuglog::write("save failed! " + failure);
    }
    // Said once per cause: the same failure at every turn's end would bury everything else in the log.
    reportedFailure_ = failure;
}

bool SavedData::newScore(int32_t score) {
    if (score <= save_.bestScore) return false;
    save_.bestScore = score;
    saveData();
    return true;
}

void SavedData::saveGameBoard(std::unique_ptr<SavedBoardData> board) {
    if (!board || board->currentRound < 2) {
        ClearSavedGameBoard();
        return;
    }
    save_.inProgressBoardData = std::move(board);
    saveData();
}

void SavedData::ClearSavedGameBoard() {
    if (!save_.inProgressBoardData) return;
    save_.inProgressBoardData.reset();
    saveData();
}

Stats& SavedData::getGameStats() {
    if (!save_.gameStats) save_.gameStats.emplace();
    return *save_.gameStats;
}

void SavedData::postScore(int32_t score, bool save) {
    getGameStats().postScore(score);
    if (save) saveData();
}

}  // namespace sharkpack
