/*
 * Keeps separate pause flags for the app and the in-game menu, and treats time with either one set
 * as a single pause. Played time is the current time minus a start time that moves forward when a
 * pause ends, so the goals need only a subtraction.
 */
#include "game/Session.h"

#include "host/Time.h"
#include "persistence/SavedData.h"
#include "services/AnalyticsManager.h"

namespace sharkpack {

namespace {

constexpr double kLongPause = 180;  // a longer pause starts a new play session

struct PlayGoal {
    double seconds;
    bool (SavedData::*reached)() const;
    void (SavedData::*reach)();
    const char* event;
};
constexpr PlayGoal kPlayGoals[] = {
    {45, &SavedData::hasHitPlayBenchmarkOne, &SavedData::hitPlayBenchmarkOne, "Session Play Goal 1"},
    {120, &SavedData::hasHitPlayBenchmarkTwo, &SavedData::hitPlayBenchmarkTwo, "Session Play Goal 2"},
    {300, &SavedData::hasHitPlayBenchmarkThree, &SavedData::hitPlayBenchmarkThree, "Session Play Goal 3"},
};

}  // namespace

bool Session::setPaused(bool paused) {
    if (paused == isPaused_) return false;
    isPaused_ = paused;
    return paused;
}

void Session::freezeUnderMenu(host::Time& time) {
    timeScaleToResume_ = time.timeScale;
    time.timeScale = 0;
    inGamePaused_ = true;
}

void Session::thawFromMenu(host::Time& time) {
    inGamePaused_ = false;
    time.timeScale = timeScaleToResume_;
}

// Writing to the clock under the open menu would unfreeze the game, so the 1 goes into the scale
// that thawFromMenu puts back.
void Session::normalSpeed(host::Time& time) { (inGamePaused_ ? timeScaleToResume_ : time.timeScale) = 1; }

bool Session::keepPauseBookkeeping(double now, const std::function<void(double seconds)>& pauseEnded) {
    if (isPaused_ || inGamePaused_) {
        if (pauseTime_ == 0) pauseTime_ = now;
        return false;
    }
    if (pauseTime_ == 0) return true;
    const double length = now - pauseTime_;
    pauseEnded(length);
    // With a start at 100 and a pause from 130 to 160, the start becomes 130, so 30 seconds still
    // count as played.
    currentSessionPlayStartTime_ = length > kLongPause ? now : currentSessionPlayStartTime_ + length;
    pauseTime_ = 0;
    return true;
}

void Session::checkSessionPlayGoals(double now) const {
    SavedData& saved = SavedData::getInstance();
    const double elapsed = now - currentSessionPlayStartTime_;
    for (const PlayGoal& goal : kPlayGoals) {
        // One goal per call: at 130 seconds with none reached, this call takes the first and the
        // next call the second.
        if (elapsed < goal.seconds || (saved.*goal.reached)()) continue;
        (saved.*goal.reach)();
        AnalyticsManager::getInstance().logEvent(goal.event);
        return;
    }
}

}  // namespace sharkpack
