#pragma once

#include <deque>
#include <vector>

#include "host/Math.h"

namespace host {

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
    void pointerDown(int fingerId, Vec2 pixels) { queue_.push_back({Raw::Down, fingerId, pixels}); }
    void pointerMove(int fingerId, Vec2 pixels) { queue_.push_back({Raw::Move, fingerId, pixels}); }
    void pointerUp(int fingerId, Vec2 pixels) { queue_.push_back({Raw::Up, fingerId, pixels}); }
    void pointerCancel(int fingerId) { queue_.push_back({Raw::Cancel, fingerId, {}}); }
    void pressBack() { backQueued_ = true; }

    // Called by the host at the start of each frame.
    void beginFrame();

    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch* touch(int fingerId) const;
    // The back key (Escape, Android back) went down in this frame.
    bool backPressed() const { return backPressed_; }

private:
    struct Raw {
        enum Kind { Down, Move, Up, Cancel } kind;
        int fingerId;
        Vec2 position;
    };
    Touch* findLive(int fingerId);
    // Applies one raw event; false when it must wait for the next frame.
    bool apply(const Raw& raw);

    std::deque<Raw> queue_;
    std::vector<Touch> touches_;
    bool backQueued_ = false;
    bool backPressed_ = false;
};

}  // namespace host
