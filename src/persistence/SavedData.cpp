#include "persistence/SavedData.h"

#include <memory>
#include <utility>

#include "host/BackgroundWrites.h"
#include "host/Host.h"
#include "host/Singleton.h"
#include "host/Platform.h"
#include "persistence/SaveBounds.h"
#include "persistence/SaveCodec.h"
#include "persistence/SaveGenerations.h"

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
    host::background_writes::drain();  // the file as the writes handed over leave it
    try {
        LoadedSave loaded = loadSaveGenerations(getSaveFileName());
        BoundedSave bounded = boundSave(std::move(loaded.record));
        for (const std::string& line : loaded.log) host::debuglog::warn(line);
        for (const std::string& change : bounded.changes) host::debuglog::warn(loaded.source + ": " + change);
        save_ = std::move(bounded.save);
        goodBytes_ = std::move(loaded.bytes);
        leaveAlone_ = std::move(loaded.leaveAlone);
    } catch (...) {
        // Out of memory while reading: start afresh rather than stop the game, and write nothing over files
        // that were never looked at.
        save_ = SaveObject{};
        goodBytes_.reset();
        leaveAlone_ = getSaveFileName() + " could not be loaded for lack of memory; this run leaves it untouched";
    }
}

SavedData::~SavedData() { host::background_writes::drain(); }

void SavedData::saveData() {
    if (leaveAlone_) return;  // said once, at load
    std::string failure;
    try {
        if (achievementsSource_ && achievementsSource_->AchievementsNotSaved()) {
            save_.achieves = achievementsSource_->GatherAchievesForSave();
        }
        if (auto bytes = encodeSave(save_)) {
            write(std::move(*bytes));
            return;
        }
        failure = getSaveFileName() + ": the record holds what the file's format cannot";
    } catch (...) {
        // Out of memory or a throwing achievements source: the record in memory still stands.
        failure = getSaveFileName() + ": out of memory, or the achievements could not be gathered";
    }
    noteOutcome(failure);
}

// The bytes are taken now; the writer makes them durable. The file it replaces is taken to be the one the
// write before put in place: the previous generation then holds the save before this one, as the game saw it.
void SavedData::write(std::vector<uint8_t> bytes) {
    std::optional<std::vector<uint8_t>> replaced = std::exchange(goodBytes_, bytes);
    auto written = std::make_shared<GenerationsWrite>();
    host::background_writes::submit(
        [path = getSaveFileName(), bytes = std::move(bytes), replaced = std::move(replaced), written] {
            *written = writeSaveGenerations(path, bytes, replaced);
        },
        [this, written] {
            notePreviousGeneration(written->previousKept);
            noteOutcome(written->failure);
        });
}

void SavedData::noteOutcome(const std::string& failure) {
    if (failure.empty()) {
        ++writeCount_;
    } else if (failure != reportedFailure_) {
        host::debuglog::warn("save failed! " + failure);
    }
    // Said once per cause: the same failure at every turn's end would bury everything else in the log.
    reportedFailure_ = failure;
}

int SavedData::writeCount() const {
    host::background_writes::drain();
    return writeCount_;
}

// Said once per run, not at every save: the save itself still goes on.
void SavedData::notePreviousGeneration(bool kept) {
    if (kept || previousFailureSaid_) return;
    previousFailureSaid_ = true;
    host::debuglog::warn("could not keep the previous copy " + previousGenerationPath(getSaveFileName()) +
                          "; the save is written without it");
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
