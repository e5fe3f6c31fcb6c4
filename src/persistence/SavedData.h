#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/AchieveId.h"
#include "persistence/SaveObject.h"

namespace sharkpack {

// Where saving learns about achievements earned since the last save. The achievements code implements it;
// persistence only sees this interface.
struct UnsavedAchievementsSource {
    virtual ~UnsavedAchievementsSource() = default;
    virtual bool AchievementsNotSaved() = 0;
    // Every earned achievement; also marks them as saved.
    virtual std::vector<AchieveId> GatherAchievesForSave() = 0;
};

// The game's saved state: one record held in memory and written to "gameData.gd" in the data folder, which
// keeps the good file it replaces as a previous generation. The record in memory is authoritative: a failed
// write is logged and play goes on.
class SavedData {
public:
    // The game's instance, loaded from the platform's data folder on first use.
    static SavedData& getInstance();
    // Drops the instance; the next getInstance reads the file again, as a new process would.
    static void resetInstance();

    // Loads from `dataDir` at once.
    explicit SavedData(std::string dataDir);
    // Waits for its writes still under way, with their reports.
    ~SavedData();
    SavedData(const SavedData&) = delete;
    SavedData& operator=(const SavedData&) = delete;

    std::string getSaveFileName() const;
    // Replaces the record with the file's, or the previous generation's when the file is missing or
    // damaged, or with a new one when neither is good; holds it to what play can produce (SaveBounds). A
    // damaged file is moved aside and kept; a newer game's file is left alone, and so is every file from
    // then on (see leaveAlone). Each finding is logged, naming the file.
    void loadData();
    // Writes the whole record, first taking in any unsaved achievements. The record's bytes are taken at
    // once and made durable by the data folder's writer (host/BackgroundWrites.h), in the order of the saves.
    // Never throws; a failure is logged as "save failed! " with the file and why, at the first frame after
    // the write (or at once when the record cannot be encoded), once until the cause changes or a write goes
    // through. Does nothing while leaveAlone() holds a reason.
    void saveData();
    // Why this run must not write the save (a newer game's file, or a damaged one that could not be moved
    // aside), or none.
    const std::optional<std::string>& leaveAlone() const { return leaveAlone_; }

    // Stores and writes `score` when it beats the best; an equal score is not a new best.
    bool newScore(int32_t score);
    int32_t getBestScore() const { return save_.bestScore; }

    void setSoundOn(bool on) { save_.soundOff = !on; }
    bool isSoundOn() const { return !save_.soundOff; }

    // Keeps a game to resume and writes it. A game before round 2 is not worth resuming (nor is a null
    // board): that only clears, as ClearSavedGameBoard does.
    void saveGameBoard(std::unique_ptr<SavedBoardData> board);
    bool hasSavedGame() const { return save_.inProgressBoardData != nullptr; }
    SavedBoardData* getSavedBoardData() const { return save_.inProgressBoardData.get(); }
    void ClearSavedGameBoard();

    // Created empty on first use, without a write.
    Stats& getGameStats();
    void postScore(int32_t score) { postScore(score, true); }
    void postScore(int32_t score, bool save);

    const std::vector<AchieveId>* getSavedAchieves() const { return save_.achieves ? &*save_.achieves : nullptr; }

    void hitPlayBenchmarkOne() { save_.playBenchmarkOne = true; }
    void hitPlayBenchmarkTwo() { save_.playBenchmarkTwo = true; }
    void hitPlayBenchmarkThree() { save_.playBenchmarkThree = true; }
    bool hasHitPlayBenchmarkOne() const { return save_.playBenchmarkOne; }
    bool hasHitPlayBenchmarkTwo() const { return save_.playBenchmarkTwo; }
    bool hasHitPlayBenchmarkThree() const { return save_.playBenchmarkThree; }

    // The rules taught so far. In memory only, like the markers: the next write keeps them.
    bool hasSeenLesson(Lesson lesson) const { return (save_.lessonsSeen & lessonBit(lesson)) != 0; }
    void sawLesson(Lesson lesson) { save_.lessonsSeen |= lessonBit(lesson); }

    void setSpecialThemeActive(bool active) { save_.regularThemeActive = !active; }
    bool lastActiveThemeWasSpecial() const { return !save_.regularThemeActive; }

    // Not owned; null stops saves from asking.
    void setAchievementsSource(UnsavedAchievementsSource* source) { achievementsSource_ = source; }

    // Successful writes so far, once the writes handed over are done (it waits for them).
    int writeCount() const;
    const SaveObject& saveObject() const { return save_; }

private:
    void write(std::vector<uint8_t> bytes);
    void noteOutcome(const std::string& failure);
    void notePreviousGeneration(bool kept);

    std::string dataDir_;
    SaveObject save_;
    std::optional<std::vector<uint8_t>> goodBytes_;  // the save file as it is on disk, known good
    std::optional<std::string> leaveAlone_;
    bool previousFailureSaid_ = false;
    UnsavedAchievementsSource* achievementsSource_ = nullptr;
    int writeCount_ = 0;
    std::string reportedFailure_;
};

}  // namespace sharkpack
