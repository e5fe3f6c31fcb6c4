#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "host/Ref.h"

namespace host {

enum class Clock { Game, Real };

// Timed waits and simple sequences ("wait 0.5 s, then ..."). A routine belongs
// to an owner and dies with it; game-clock routines freeze at time scale 0.
class Waits {
public:
    class Builder;
    using Id = uint64_t;

    // Starts an empty routine; add steps with the returned builder. It begins
    // running on the next update, its first wait counting from then.
    Builder start(const Lifetime& owner, Clock clock = Clock::Game);
    // Shorthand for start(owner).wait(seconds).then(fn).
    Id after(const Lifetime& owner, float seconds, std::function<void()> fn, Clock clock = Clock::Game);

    void cancel(Id id);
    bool running(Id id) const;
    size_t count() const { return routines_.size(); }

    void update(float gameDelta, float realDelta);
    void clear() { routines_.clear(); }

private:
    struct Step {
        float wait = 0;
        std::function<void()> call;
    };
    struct Routine {
        Id id;
        LifeWatch owner;
        Clock clock;
        std::vector<Step> steps;
        size_t next = 0;
        float waited = 0;
        bool armed = false;  // routines started during an update wait for the next one
    };
    bool advance(Routine& routine, float delta);  // false once finished or orphaned

    std::vector<std::shared_ptr<Routine>> routines_;
    std::vector<std::shared_ptr<Routine>> updating_;  // the snapshot an update walks, its storage kept
    std::vector<std::shared_ptr<Routine>> idle_;      // finished routines, reused by start()
    Id nextId_ = 1;

public:
    class Builder {
    public:
        Builder& wait(float seconds) {
            routine_->steps.push_back({seconds, nullptr});
            return *this;
        }
        Builder& then(std::function<void()> fn) {
            routine_->steps.push_back({0, std::move(fn)});
            return *this;
        }
        Id id() const { return routine_->id; }

    private:
        friend class Waits;
        explicit Builder(std::shared_ptr<Routine> r) : routine_(std::move(r)) {}
        std::shared_ptr<Routine> routine_;
    };
};

}  // namespace host
