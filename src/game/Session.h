#pragma once

#include <functional>

namespace host {
struct Time;
}

namespace sharkpack {

// The play session around the game: the app paused by the system or out of focus, the game frozen under the
// in-game menu, and the play-time markers, which count real time without the pauses.
class Session {
public:
    bool inGamePaused() const { return inGamePaused_; }

    // The app was paused (or lost focus) or resumed; true when it has just become paused.
    bool setPaused(bool paused);
    // The menu opens: the game clock stands still until it closes.
    void freezeUnderMenu(host::Time& time);
    void thawFromMenu(host::Time& time);
    // The clock back to normal speed at once, or when the menu closes if it is open.
    void normalSpeed(host::Time& time);

    // Every frame after all updates. While paused, remembers when the pause began and answers false. On the first
    // frame after a pause, gives its length to `pauseEnded`; a long one starts a new play session.
    bool keepPauseBookkeeping(double now, const std::function<void(double seconds)>& pauseEnded);
    // Marks each play-time goal the session reaches, once per install.
    void checkSessionPlayGoals(double now) const;

private:
    bool isPaused_ = false;
    bool inGamePaused_ = false;
    float timeScaleToResume_ = 0;
    double pauseTime_ = 0;
    double currentSessionPlayStartTime_ = 0;
};

}  // namespace sharkpack
