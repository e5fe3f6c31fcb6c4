#include <algorithm>
#include <cassert>

#include "host/Tween.h"

namespace host {

Sequence::Sequence(const Lifetime& owner) : Tween(owner, 0) { ease_ = Ease::Linear; }

// A sequence is built before it runs, from fresh tweens; anything else is a mistake in the calling code,
// which release builds answer by leaving the sequence as it is.
bool Sequence::editable(const Tween* placed) const {
    const bool waiting = state_ == State::Waiting;
    assert(waiting && "a sequence cannot change once it runs");
    if (!waiting || !placed) return waiting;
    const bool fresh = placed != this && !placed->nested_ && placed->state_ == State::Waiting;
    assert(fresh && "only a fresh tween can be placed in a sequence");
    return fresh;
}

Sequence& Sequence::append(Tween& tween) { return insert(duration_, tween); }

Sequence& Sequence::join(Tween& tween) { return insert(lastPlaced_, tween); }

Sequence& Sequence::insert(float atTime, Tween& placed) {
    if (!editable(&placed)) return *this;
    const float start = std::max(0.0f, atTime) + placed.delay_;
    placed.delay_ = 0;
    if (placed.loops_ < 0) placed.loops_ = 1;
    placed.nested_ = true;
    placed.parent_ = weak_from_this();
    const float end = start + placed.totalDuration();
    items_.push_back({start, end, placed.shared_from_this(), nullptr});
    lastPlaced_ = start;
    duration_ = std::max(duration_, end);
    return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
    if (!editable()) return *this;
    duration_ += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::prependInterval(float seconds) {
    if (!editable()) return *this;
    seconds = std::max(0.0f, seconds);
    for (auto& item : items_) {
        item.start += seconds;
        item.end += seconds;
    }
    lastPlaced_ += seconds;
    duration_ += seconds;
    return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> fn) { return insertCallback(duration_, std::move(fn)); }

Sequence& Sequence::insertCallback(float atTime, std::function<void()> fn) {
    if (!editable()) return *this;
    atTime = std::max(0.0f, atTime);
    items_.push_back({atTime, atTime, nullptr, std::move(fn)});
    duration_ = std::max(duration_, atTime);
    return *this;
}

bool Sequence::targetsAlive() const {
    return Tween::targetsAlive() && std::all_of(items_.begin(), items_.end(), [](const Item& item) {
               return !item.tween || item.tween->targetsAlive();
           });
}

void Sequence::release() {
    Tween::release();
    for (auto& item : items_)
        if (item.tween) item.tween->release();
    items_.clear();
}

void Sequence::seek(int loop, float time, bool callbacks) {
    const float head = duration_ * std::clamp(eased(loopFraction(loop, time)), 0.0f, 1.0f);
    // A restart loop plays from the top again; a yoyo turns around where it is.
    const bool fresh = headLoop_ < 0 || (loop != headLoop_ && loopType_ == LoopType::Restart);
    if (fresh && headLoop_ >= 0) rewind();
    sweep(fresh ? 0 : head_, head, fresh, callbacks);
    if (state_ == State::Done) return;  // a callback ended the sequence, which already placed its head
    headLoop_ = loop;
    head_ = head;
}

void Sequence::rewind() {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it)
        if (it->tween && it->tween->state_ != State::Waiting) it->tween->placeAt(0, false);
}

void Sequence::sweep(float from, float to, bool fromIncluded, bool callbacks) {
    const bool forward = to >= from;
    const float low = std::min(from, to), high = std::max(from, to);
    auto crossed = [&](float at) {
        return forward ? (at > from || (fromIncluded && at == from)) && at <= to : at < from && at >= to;
    };
    auto visit = [&](const Item& item) {
        if (!item.tween) {
            if (callbacks && crossed(item.start)) item.call();
            return;
        }
        if (item.start > high || item.end < low) return;
        // Past the end counts as the very end, so that the tween lands exactly on its end values.
        item.tween->placeAt(to >= item.end ? item.tween->totalDuration() : std::max(0.0f, to - item.start), callbacks);
        if (callbacks && forward && crossed(item.end)) item.tween->fireComplete();
    };
    // Forwards in placing order, backwards in reverse, so that later tweens of the same value win going forwards
    // and earlier ones going back.
    const size_t n = items_.size();
    for (size_t i = 0; i < n && state_ != State::Done; ++i) visit(items_[forward ? i : n - 1 - i]);
}

}  // namespace host
