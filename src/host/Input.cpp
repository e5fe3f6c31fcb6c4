#include "host/Input.h"

#include <algorithm>

namespace host {

namespace {
bool finished(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; }
}  // namespace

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
    std::erase_if(touches_, [](const Touch& t) { return finished(t.phase); });
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    while (!queue_.empty()) {
        if (!apply(queue_.front())) break;
        queue_.pop_front();
    }
    backPressed_ = backQueued_;
    backQueued_ = false;
}

}  // namespace host
