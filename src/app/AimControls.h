#pragma once

#include "host/Math.h"

namespace host {
class Host;
struct ScreenInfo;
}  // namespace host

namespace sharkpack {

// The drag a person makes to shoot the pack towards `shotDegrees` (counter-clockwise from the right): from the
// middle of the screen, pulled the other way, long enough that the aim is armed and strong.
struct AimDrag {
    host::Vec2 from, to;
};
AimDrag dragFor(float shotDegrees, const host::ScreenInfo& screen, float screenDensity);

// Keys and a game controller as one more finger. Left/Right or A/D turn the aim (Shift held turns it slowly),
// the left stick points it, Space, Enter or the controller's A shoot, Start taps the menu button. The finger
// performs the very drag a person would, down, moves and up, so aiming and shooting keep every rule of touch.
// It goes down when the aim is first turned while the game waits for a shot, and comes up on the shot.
// Escape taps the menu button too while the board is uncovered; over the menu or a dialog it is the back key.
class AimControls {
public:
    static constexpr int kFinger = 9;  // clear of the mouse (0) and the touch fingers (1 and up)
    static constexpr int kMenuFinger = 10;  // taps the menu button
    static constexpr float kTurnDegreesPerSecond = 90;
    static constexpr float kFineTurnDegreesPerSecond = 12;
    static constexpr float kStickDeadZone = 0.35f;

    // Reads the keys and axes of the frame that just ran and queues the finger's input for the next one.
    void beforeFrame(host::Host& host);

    float aimDegrees() const { return aimDegrees_; }
    bool fingerDown() const { return fingerDown_; }

private:
    AimDrag currentDrag(const host::Host& host) const;
    bool steer(host::Host& host);
    void moveTo(host::Host& host, host::Vec2 to);
    void shoot(host::Host& host, bool awaitingShot);
    void releaseOnceSeen(host::Host& host);
    void openMenu(host::Host& host);
    void escape(host::Host& host);
    void tapMenu(host::Host& host);

    float aimDegrees_ = 90;  // straight up the board
    bool fingerDown_ = false;
    bool releasing_ = false;  // shot: the finger comes up once the game has seen its last move
    bool menuTapDue_ = false;  // the menu button is tapped once the finger is up
    host::Vec2 sent_;         // where the finger was last sent
};

}  // namespace sharkpack
