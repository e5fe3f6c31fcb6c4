/*
 * Runs routines as lists of steps, each a wait or a call. start hands out a routine, new or taken
 * from idle_, for the builder to fill; update walks a snapshot of the routines and lets advance
 * spend the elapsed time on each. Finished or ownerless ones leave the list and may go back to
 * idle_.
 */
#include "host/Waits.h"

#include <algorithm>

namespace host {

Waits::Builder Waits::start(const Lifetime& owner, Clock clock) {
    std::shared_ptr<Routine> routine;
    if (idle_.empty()) {
        routine = std::make_shared<Routine>();
    } else {
        routine = std::move(idle_.back());
        idle_.pop_back();
        routine->steps.clear();
        routine->next = 0;
        routine->waited = 0;
        routine->armed = false;
    }
    // A reused routine gets a new id, so an id kept from its former use matches nothing.
    routine->id = nextId_++;
    routine->owner = LifeWatch(owner);
    routine->clock = clock;
    routines_.push_back(routine);
    return Builder(routine);
}

Waits::Id Waits::after(const Lifetime& owner, float seconds, std::function<void()> fn, Clock clock) {
    return start(owner, clock).wait(seconds).then(std::move(fn)).id();
}

void Waits::cancel(Id id) {
    std::erase_if(routines_, [id](const auto& r) { return r->id == id; });
}

bool Waits::running(Id id) const {
    return std::any_of(routines_.begin(), routines_.end(), [id](const auto& r) { return r->id == id; });
}

bool Waits::advance(Routine& routine, float delta) {
    auto ownerAlive = [&] { return routine.owner.alive(); };
    float budget = delta;
    while (routine.next < routine.steps.size()) {
        // Checked before each step, as a call may end the owner's life.
        if (!ownerAlive()) return false;
        Step& step = routine.steps[routine.next];
        if (step.call) {
            ++routine.next;
            auto call = step.call;  // the call may start routines and grow the list
            call();
            continue;
        }
        if (routine.waited + budget < step.wait) {
            routine.waited += budget;
            return true;
        }
        // Time left over carries into the next step: with waits of 0.5 and 0.25 and a delta of
        // 0.6, about 0.1 already counts toward the second.
        budget -= step.wait - routine.waited;
        routine.waited = 0;
        ++routine.next;
    }
    return false;
}

void Waits::update(float gameDelta, float realDelta) {
    // Routines added while updating are armed for the next update only.
    for (auto& r : routines_) r->armed = true;
    // Calls may start or cancel routines and so change routines_; the copy keeps the loop valid
    // and its routines alive.
    updating_.assign(routines_.begin(), routines_.end());
    for (const auto& routine : updating_) {
        if (!routine->armed) continue;
        if (std::find(routines_.begin(), routines_.end(), routine) == routines_.end()) continue;  // cancelled
        const float delta = routine->clock == Clock::Game ? gameDelta : realDelta;
        if (advance(*routine, delta)) continue;
        std::erase(routines_, routine);
        if (routine.use_count() == 1) idle_.push_back(routine);  // nobody builds on it: kept with its steps' storage
    }
    updating_.clear();
}

}  // namespace host
