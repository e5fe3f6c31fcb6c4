#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <iosfwd>
#include <optional>

#include "host/GameObject.h"
#include "host/Math.h"
#include "host/Random.h"
#include "host/Ref.h"

namespace host {
class Host;
}

namespace sharkpack {
class GameSceneScript;
}

namespace app {

// Something that plays the game through the host's input, as a person would, one frame at a time.
class Driver {
public:
    virtual ~Driver() = default;
    // Looks at the frame that just ran and queues the input of the next one.
    virtual void beforeFrame(host::Host& host) = 0;
    // Nothing more to do: the run may end.
    virtual bool finished() const = 0;
    // The closing summary, one line.
    virtual void report(const host::Host& host) = 0;
};

// Input steps for the coming frames, each a number of frames after the one before it.
class InputQueue {
public:
    using Step = std::function<void(host::Host&)>;

    void then(int framesLater, Step step);
    // Finger down, held for `holdFrames`, up at the same place.
    void tap(int finger, host::Vec2 at, int holdFrames = 1);
    // Finger down at `from`, moved in even steps over `frames` frames to `to`, up there.
    void drag(int finger, host::Vec2 from, host::Vec2 to, int frames);
    // Runs the steps due in this frame.
    void deliverDue(host::Host& host);
    bool empty() const { return steps_.empty(); }

private:
    std::deque<std::pair<int, Step>> steps_;
};

// What a player sees of the game between frames: whether a shot is awaited, the shots fired and the games
// ended. One watch follows one run, across scene reloads.
class GameWatch {
public:
    // Call once after each frame.
    void observe(const host::Host& host);

    // The started game controller of the loaded scene, if any.
    sharkpack::GameSceneScript* game() const { return game_; }
    bool aiming() const;
    // A modal dialog (hint, final score, next objective) is up with its buttons ready; the first button.
    host::GameObject* dialogButton() const;
    bool inMenu() const;

    int turns() const { return turns_; }
    int gamesEnded() const { return gamesEnded_; }
    // Games seen starting, fresh or resumed, including those left by a restart from the menu.
    int gamesStarted() const { return gamesStarted_; }
    // Set for the one observation in which a game ended (its final or win dialog opened).
    bool gameJustEnded() const { return justEnded_; }
    int turnsThisGame() const { return turnsThisGame_; }
    int raftsSunkThisGame() const;

private:
    sharkpack::GameSceneScript* game_ = nullptr;
    host::Ref<host::GameObject> gameObject_;
    double lastLaunch_ = 0;
    bool endSeen_ = false;
    bool justEnded_ = false;
    int turns_ = 0;
    int turnsThisGame_ = 0;
    int gamesEnded_ = 0;
    int gamesStarted_ = 0;
    int sunkAtStart_ = 0;
};

// A point on the screen at an object's centre, in pixels.
host::Vec2 screenCentreOf(const host::GameObject& object);
// Whether a button is there to be pressed: live, active and interactable.
bool pressable(const host::GameObject& object);

struct AutoplayLimits {
    std::optional<int> games;  // stop after this many games
};

// A competent player: aims at the raft nearest the cave (a little off, by a generator of its own seeded from the
// run's seed, so that the game's draws are the game's alone and a recorded run replays), waits for the shot to
// end, dismisses hints and presses "play again". Prints a line per game to `out`.
class Autoplay : public Driver {
public:
    Autoplay(std::ostream& out, AutoplayLimits limits, uint64_t seed);

    void beforeFrame(host::Host& host) override;
    bool finished() const override { return finished_; }
    void report(const host::Host& host) override;

    const GameWatch& watch() const { return watch_; }

private:
    void recordEnd(host::Host& host);
    void act(host::Host& host);
    void shoot(host::Host& host);

    std::ostream& out_;
    AutoplayLimits limits_;
    GameWatch watch_;
    InputQueue input_;
    host::Random rng_;
    int aimingFrames_ = 0;
    long long scoreSum_ = 0;
    int bestScore_ = 0;
    bool finished_ = false;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
};

}  // namespace app
