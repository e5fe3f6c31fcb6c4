#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/Easing.h"
#include "host/Math.h"
#include "host/Ref.h"
#include "host/Waits.h"

namespace host {

class GameObject;
class ShakeTween;

enum class LoopType { Restart, Yoyo };

// A value animated over time, owned and updated by the TweenManager. The shared
// pointer a factory returns is the handle; the builders configure the tween and
// return it. A tween dies silently (no callback) once its target is destroyed.
// Start values are read when it first runs, after its delay, not when it is made.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& setEase(Ease ease, float overshootOrAmplitude = kDefaultOvershoot, float period = 0);
    Tween& setId(std::string id);
    Tween& setDelay(float seconds);
    // loops: -1 = endless. Yoyo plays every other loop backwards.
    Tween& setLoops(int loops, LoopType type = LoopType::Restart);
    // Real-time tweens ignore the time scale.
    Tween& setUpdate(Clock clock);
    // Runs after the last loop, or on an early complete; never when killed or orphaned.
    Tween& onComplete(std::function<void()> fn);

    const std::string& id() const { return id_; }
    float duration() const { return duration_; }  // one loop, without the delay
    // Alive and not finished yet (waiting out the delay counts). A tween placed
    // in a sequence plays as long as its sequence does.
    bool isPlaying() const;
    // Stops in place. With `complete`, first jumps to the end values and runs
    // onComplete; an endless tween completes at the end of its current loop.
    // Tweens placed in a sequence obey only the sequence: this does nothing on them.
    void kill(bool complete = false);
    void complete() { kill(true); }
    // Plays again from the start (delay included), reading its start values anew and keeping its settings and
    // callbacks: the same as killing it and making it afresh, without the allocations. Does nothing on a
    // finished tween or one placed in a sequence.
    void restart();

protected:
    Tween(const Lifetime& owner, float duration) { reset(owner, duration); }
    Tween() = default;  // one kept idle for later use, reset before it plays

    // Back to a fresh tween of `owner`: default settings, no callback, waiting to start.
    void reset(const Lifetime& owner, float duration);

    // Reads the start values; called once, when the tween first runs.
    virtual void startup() {}
    // Called by restart(), before the tween waits out its delay again.
    virtual void rewind() {}
    // Shows the tween `time` seconds into loop number `loop` (from 0). `callbacks`
    // is false when jumping to the end, so that a sequence skips its inner callbacks.
    virtual void seek(int loop, float time, bool callbacks) = 0;
    virtual bool targetsAlive() const;
    // Drops the callbacks of a finished tween, breaking cycles through captured handles.
    virtual void release();

    // Elapsed fraction of the loop, running backwards on the return legs of a yoyo.
    float loopFraction(int loop, float time) const;
    float eased(float fraction) const { return evaluate(ease_, fraction, amplitude_, period_); }

private:
    friend class Sequence;
    friend class TweenManager;
    enum class State { Waiting, Running, Done };

    void advance(float delta);
    void begin();
    void play(float delta);
    void jumpToEnd(bool callbacks);
    int finalLoop() const;
    float totalDuration() const { return duration_ * static_cast<float>(loops_); }  // finite loops only
    // How a sequence drives the tweens placed in it: `position` counts over all loops.
    void placeAt(float position, bool callbacks);
    void fireComplete();

    LifeWatch owner_;
    float duration_ = 0;
    Ease ease_ = Ease::OutQuad;
    float amplitude_ = kDefaultOvershoot;
    float period_ = 0;
    std::string id_;
    float delay_ = 0;
    float waited_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Clock clock_ = Clock::Game;
    std::function<void()> onComplete_;
    State state_ = State::Waiting;
    bool nested_ = false;
    std::weak_ptr<Tween> parent_;
    int loop_ = 0;
    float loopTime_ = 0;
};

// A timeline of tweens, intervals and callbacks that plays as one tween (default
// ease Linear, over the whole timeline). Configure a tween before placing it: its
// delay moves it along the timeline and endless loops count as one. The timeline
// cannot change once the sequence runs. Jumping to the end (complete) skips the
// callbacks placed inside; only the sequence's own onComplete runs.
class Sequence final : public Tween {
public:
    // Takes a fresh tween from the manager, e.g. append(tweens.moveX(...)->setEase(...)).
    Sequence& append(Tween& tween);
    // Starts together with the tween placed last.
    Sequence& join(Tween& tween);
    Sequence& insert(float atTime, Tween& tween);
    Sequence& appendInterval(float seconds);
    // Moves everything placed so far `seconds` later.
    Sequence& prependInterval(float seconds);
    Sequence& appendCallback(std::function<void()> fn);
    Sequence& insertCallback(float atTime, std::function<void()> fn);

private:
    friend class TweenManager;
    explicit Sequence(const Lifetime& owner);

    struct Item {
        float start;
        float end;
        std::shared_ptr<Tween> tween;  // either a tween ...
        std::function<void()> call;    // ... or a callback
    };

    void seek(int loop, float time, bool callbacks) override;
    bool targetsAlive() const override;
    void release() override;
    bool editable(const Tween* placed = nullptr) const;
    void rewind() override;
    // Moves the play head from `from` to `to` (either way), running what it crosses.
    void sweep(float from, float to, bool fromIncluded, bool callbacks);

    std::vector<Item> items_;
    float lastPlaced_ = 0;
    int headLoop_ = -1;
    float head_ = 0;
};

// Anything with a colour that can be tweened, e.g. a renderer component.
template <class T>
concept Colored = std::derived_from<T, Lifetime> && requires(T& target, Color c) {
    { target.color() } -> std::convertible_to<Color>;
    target.setColor(c);
};

// Makes and runs the tweens. The host calls update() once per frame after the
// behaviours' Update. A tween made before an update advances in it; one made
// during an update (in a callback) starts on the next.
class TweenManager {
public:
    TweenManager() = default;
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Tweens whatever `get`/`set` reach, for as long as `owner` lives.
    std::shared_ptr<Tween> to(const Lifetime& owner, std::function<float()> get, std::function<void(float)> set,
                              float end, float duration);
    std::shared_ptr<Tween> to(const Lifetime& owner, std::function<Vec3()> get, std::function<void(Vec3)> set,
                              Vec3 end, float duration);
    std::shared_ptr<Tween> to(const Lifetime& owner, std::function<Color()> get, std::function<void(Color)> set,
                              Color end, float duration);

    std::shared_ptr<Tween> move(GameObject& target, Vec3 end, float duration);  // world position
    std::shared_ptr<Tween> moveX(GameObject& target, float end, float duration);
    std::shared_ptr<Tween> moveY(GameObject& target, float end, float duration);
    std::shared_ptr<Tween> moveLocal(GameObject& target, Vec3 end, float duration);
    std::shared_ptr<Tween> moveLocalX(GameObject& target, float end, float duration);
    std::shared_ptr<Tween> moveLocalY(GameObject& target, float end, float duration);
    std::shared_ptr<Tween> scale(GameObject& target, Vec3 end, float duration);  // local scale
    std::shared_ptr<Tween> scale(GameObject& target, float end, float duration);

    // Tweens only the alpha of a colour.
    std::shared_ptr<Tween> fade(const Lifetime& owner, std::function<Color()> get, std::function<void(Color)> set,
                                float alpha, float duration);
    template <Colored T>
    std::shared_ptr<Tween> color(T& target, Color end, float duration) {
        return to(target, [&target] { return Color(target.color()); }, [&target](Color c) { target.setColor(c); },
                  end, duration);
    }
    template <Colored T>
    std::shared_ptr<Tween> fade(T& target, float alpha, float duration) {
        return fade(target, [&target] { return Color(target.color()); }, [&target](Color c) { target.setColor(c); },
                    alpha, duration);
    }

    // Shakes the local position: `vibrato` shakes per second, each in a direction
    // within `randomness` degrees of the opposite of the previous one, reaching at
    // most `strength` on each axis (in the xy plane; z is not shaken). With
    // `fadeOut` the shakes shrink to nothing; either way it ends where it started.
    // `snapping` keeps the offsets whole units.
    std::shared_ptr<Tween> shakePosition(GameObject& target, float duration, Vec3 strength, int vibrato = 10,
                                         float randomness = 90, bool snapping = false, bool fadeOut = true);
    // Keeps `count` shakes idle (each with room for kStockedShakeOffsets shakes), so that as many shakes at once
    // make no allocation. A finished shake nobody holds goes back to the idle ones.
    void stockShakes(size_t count);
    static constexpr size_t kStockedShakeOffsets = 16;

    // An empty sequence that lives as long as `owner`.
    std::shared_ptr<Sequence> sequence(const Lifetime& owner);

    // Control by id (an empty id matches nothing) or target. Tweens placed in a
    // sequence are reached only through the sequence.
    void kill(const std::string& id, bool complete = false);
    void complete(const std::string& id) { kill(id, true); }
    bool isPlaying(const std::string& id) const;
    bool isTweening(const std::string& id) const { return isPlaying(id); }  // tweens here never pause
    void killTweensOf(const Lifetime& target, bool complete = false);
    void killAll(bool complete = false);
    // Tweens playing, not counting those placed in sequences.
    size_t count() const;

    void update(float gameDelta, float realDelta);

private:
    std::shared_ptr<Tween> adopt(std::shared_ptr<Tween> tween);
    // Keeps a finished shake that nobody else holds for the next shakePosition.
    void recycle(const std::shared_ptr<Tween>& finished);
    void killWhere(const std::function<bool(const Tween&)>& match, bool complete);

    std::vector<std::shared_ptr<Tween>> tweens_;
    std::vector<std::shared_ptr<Tween>> updating_;  // the snapshot an update walks, its storage kept
    std::vector<std::shared_ptr<ShakeTween>> idleShakes_;
};

}  // namespace host
