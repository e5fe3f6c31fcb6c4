#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>

#include "app/Autoplay.h"
#include "host/Random.h"

namespace app {

// A seeded stream of random input through the host, as a careless crowd would give it: taps, drags of
// every length and direction, touches in the edge bands and off the screen, several fingers at once,
// cancelled touches, the back key, focus and pause changes, the menu and every button on the screen, and
// screen resizes between portrait and landscape. Its randomness is its own, apart from the game's.
class Monkey : public Driver {
public:
    Monkey(std::ostream& out, uint64_t seed, long long events);

    void beforeFrame(host::Host& host) override;
    bool finished() const override { return finished_; }
    // "monkey: E events, T turns, G games, F frames".
    void report(const host::Host& host) override;

private:
    static constexpr int kFingers = 4;
    enum class Act { Tap, Drag, Shot, EdgeBand, Offscreen, TwoFingers, Cancel, Back, Focus, Pause, Menu, Button, Resize };

    void startEvent(host::Host& host);
    bool perform(Act act, host::Host& host);
    bool fingersIdle(host::Host& host) const;
    InputQueue* freeFinger(int& finger);
    host::Vec2 onScreen(const host::Host& host);
    host::Vec2 offScreen(const host::Host& host);
    bool tapRandomButton(host::Host& host);

    std::ostream& out_;
    host::Random rng_;
    long long budget_;
    long long events_ = 0;
    long long frames_ = 0;
    int menuFrames_ = 0;
    int aimFrames_ = 0;
    std::array<InputQueue, kFingers> fingers_;
    InputQueue keys_;
    GameWatch watch_;
    bool finished_ = false;
};

}  // namespace app
