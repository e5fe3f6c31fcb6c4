#pragma once

#include <array>
#include <deque>
#include <vector>

#include "host/Math.h"

namespace host {

// Keys and gamepad buttons the game has a use for, named for where they are, not for what they do.
enum class Key { Left, Right, A, D, Shift, Space, Enter, Escape, PadA, PadStart, Count };
// Gamepad axes, each in [-1, 1]: x to the right, y upwards.
enum class Axis { LeftX, LeftY, Count };

// One call into the input or one application event, as it was made (what a replay records).
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, PointerCancel, Back, KeyDown, KeyUp, AxisMoved, Focus, Pause,
                      Quit, Screen };
    Kind kind = Kind::Back;
    int id = 0;       // finger, Key or Axis; screen width
    Vec2 position;    // pointer pixels; screen height and dpi
    float value = 0;  // axis position; 1 for focus gained and paused
};

// Sees every input call and application event before it takes effect.
class InputListener {
public:
    virtual ~InputListener() = default;
    virtual void onInput(const InputEvent& event) = 0;
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen, in pixels with the origin at the bottom-left.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 deltaPosition;
};

// The touch list of the current frame, built from raw pointer events. The
// left mouse button is finger 0. A press and a release that arrive within one
// frame are spread over two frames so that no phase is lost.
class Input {
public:
    void pointerDown(int fingerId, Vec2 pixels) { push(Raw::Down, fingerId, pixels); }
    void pointerMove(int fingerId, Vec2 pixels) { push(Raw::Move, fingerId, pixels); }
    void pointerUp(int fingerId, Vec2 pixels) { push(Raw::Up, fingerId, pixels); }
    void pointerCancel(int fingerId) { push(Raw::Cancel, fingerId, {}); }
    void pressBack();
    // Key and axis changes take effect at the start of the next frame, like pointer events.
    void keyDown(Key key);
    void keyUp(Key key);
    void moveAxis(Axis axis, float value);

    // The one listener (a replay recorder), or none; not owned.
    void setListener(InputListener* listener) { listener_ = listener; }
    InputListener* listener() const { return listener_; }

    // Called by the host at the start of each frame.
    void beginFrame();

    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch* touch(int fingerId) const;
    // The back key (a device's back button, a controller's B) went down in this frame.
    bool backPressed() const { return backPressed_; }
    bool keyHeld(Key key) const { return held_[index(key)]; }
    // The key went down in this frame.
    bool keyPressed(Key key) const { return pressed_[index(key)]; }
    float axis(Axis a) const { return axes_[static_cast<size_t>(a)]; }

private:
    static constexpr size_t kKeys = static_cast<size_t>(Key::Count);
    static constexpr size_t kAxes = static_cast<size_t>(Axis::Count);
    static size_t index(Key key) { return static_cast<size_t>(key); }

    struct Raw {
        enum Kind { Down, Move, Up, Cancel } kind;
        int fingerId;
        Vec2 position;
    };
    void push(Raw::Kind kind, int fingerId, Vec2 pixels);
    void notify(const InputEvent& event) const {
        if (listener_) listener_->onInput(event);
    }
    Touch* findLive(int fingerId);
    // Applies one raw event; false when it must wait for the next frame.
    bool apply(const Raw& raw);

    std::deque<Raw> queue_;
    std::vector<Touch> touches_;
    bool backQueued_ = false;
    bool backPressed_ = false;
    // Keys as the events left them, and as this frame sees them: a press and release between two frames
    // still shows as pressed (not held) in the next one.
    std::array<bool, kKeys> keysDown_{}, pressQueued_{}, held_{}, pressed_{};
    std::array<float, kAxes> axesNow_{}, axes_{};
    InputListener* listener_ = nullptr;
};

}  // namespace host
