/*
 * Gathers pointer, key, back and axis calls as they arrive and turns them once per frame into a
 * view that holds still until the next frame. Each call tells the listener first and then records
 * its effect: pointer calls join a queue, the others change pending state. beginFrame replays the
 * queue through apply, which may hold an event back, and copies the pending state to what the
 * getters read.
 */
#include "host/Input.h"

#include <algorithm>
#include <utility>

namespace host {

namespace {
bool finished(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; }
}  // namespace

void Input::push(Raw::Kind kind, int fingerId, Vec2 pixels) {
    // Indexed by Raw::Kind, so the order must match that enum: Down, Move, Up, Cancel.
    static constexpr InputEvent::Kind kinds[] = {InputEvent::Kind::PointerDown, InputEvent::Kind::PointerMove,
                                                 InputEvent::Kind::PointerUp, InputEvent::Kind::PointerCancel};
    notify({kinds[kind], fingerId, pixels, 0});
    queue_.push_back({kind, fingerId, pixels});
}

void Input::pressBack() {
    notify({InputEvent::Kind::Back, 0, {}, 0});
    backQueued_ = true;
}

void Input::keyDown(Key key) {
    notify({InputEvent::Kind::KeyDown, static_cast<int>(key), {}, 0});
    // A repeated keyDown without a keyUp between is no new press.
    if (!keysDown_[index(key)]) pressQueued_[index(key)] = true;
    keysDown_[index(key)] = true;
}

void Input::keyUp(Key key) {
    notify({InputEvent::Kind::KeyUp, static_cast<int>(key), {}, 0});
    keysDown_[index(key)] = false;
}

void Input::moveAxis(Axis axis, float value) {
    // The listener gets the value before clamping: 1.5 is reported as 1.5 but stored as 1.
    notify({InputEvent::Kind::AxisMoved, static_cast<int>(axis), {}, value});
    axesNow_[static_cast<size_t>(axis)] = std::clamp(value, -1.0f, 1.0f);
}

Touch* Input::findLive(int fingerId) {
    for (auto& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

const Touch* Input::touch(int fingerId) const {
    for (auto& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

bool Input::apply(const Raw& raw) {
    Touch* t = findLive(raw.fingerId);
    switch (raw.kind) {
    case Raw::Down:
        if (t) return false;  // the previous touch of this finger must end first
        touches_.push_back({raw.fingerId, TouchPhase::Began, raw.position, {}});
        return true;
    case Raw::Move:
        if (!t) return true;  // moves of an unknown finger are dropped
        // A touch shows one phase per frame, so a move waits behind Began, while later moves
        // merge: x going 10, 12, 15 gives a delta of 5.
        if (t->phase == TouchPhase::Began || finished(t->phase)) return false;
        t->deltaPosition += raw.position - t->position;
        t->position = raw.position;
        t->phase = TouchPhase::Moved;
        return true;
    case Raw::Up:
    case Raw::Cancel:
        if (!t) return true;
        if (t->phase == TouchPhase::Began) return false;  // keep the press visible for one frame
        if (raw.kind == Raw::Up) {
            t->deltaPosition += raw.position - t->position;
            t->position = raw.position;
        }
        t->phase = raw.kind == Raw::Up ? TouchPhase::Ended : TouchPhase::Canceled;
        return true;
    }
    return true;
}

void Input::beginFrame() {
    // Touches that ended last frame have been seen for a frame; they go before the replay so that
    // a waiting press of the same finger can begin.
    std::erase_if(touches_, [](const Touch& t) { return finished(t.phase); });
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    while (!queue_.empty()) {
        // A waiting event also holds back those behind it, other fingers' included, which keeps
        // the order of arrival.
        if (!apply(queue_.front())) break;
        queue_.pop_front();
    }
    backPressed_ = backQueued_;
    backQueued_ = false;
    held_ = keysDown_;
    pressed_ = std::exchange(pressQueued_, {});
    axes_ = axesNow_;
}

}  // namespace host
