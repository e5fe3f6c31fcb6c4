/*
 * Animates values over time and manages the lives of those animations. The manager's factories put
 * new tweens in one list; each update steps those outside sequences by the delta of their clock,
 * then sweeps out the finished ones. A step runs from advance(), which waits out the delay,
 * through begin(), which has the start values read, to play(), which counts loops and calls seek()
 * to show a moment. Value and shake tweens compute that moment from their stored start, not from
 * the previous frame. A killed tween stays listed, marked done, until the next sweep.
 */
#include "host/Tween.h"

#include <algorithm>
#include <cmath>

#include "host/GameObject.h"
#include "host/Host.h"

namespace host {

namespace {

// Sums of frame times fall a hair short of round durations; this close counts as arrived.
constexpr float kArrival = 1e-5f;

// lerp that lands exactly on `to` at the end, whatever the rounding.
template <class T>
T blend(T from, T to, float t) {
    return t == 1 ? to : lerp(from, to, t);
}

template <class T>
class ValueTween final : public Tween {
public:
    ValueTween(const Lifetime& owner, std::function<T()> get, std::function<void(T)> set, T end, float duration)
        : Tween(owner, duration), get_(std::move(get)), set_(std::move(set)), end_(end) {}

private:
    // Read once per run, not per loop, so each loop covers the same range.
    void startup() override { start_ = get_(); }
    void seek(int loop, float time, bool) override { set_(blend(start_, end_, eased(loopFraction(loop, time)))); }

    std::function<T()> get_;
    std::function<void(T)> set_;
    T start_{};
    T end_;
};

struct ShakeShape {
    float duration;
    Vec3 strength;
    int vibrato;
    float randomness;
    bool fadeOut;
};

// Shake directions are drawn in strength-normalised space, where the strength
// vector points along `axis`; scaling back by the strength keeps each axis
// within its own strength and makes zero randomness swing along the strength.
void drawShakeOffsets(Random& random, const ShakeShape& s, std::vector<Vec3>& offsets) {
    // At least two offsets: one real swing and the closing zero. Vibrato 10 over 0.5 seconds gives
    // 5, which is four swings and the zero.
    const int count = std::max(2, static_cast<int>(std::lround(static_cast<float>(s.vibrato) * s.duration)));
    const Vec2 axis = Vec2{s.strength.x != 0 ? 1.0f : 0.0f, s.strength.y != 0 ? 1.0f : 0.0f}.normalized();
    auto jitter = [&] { return s.randomness > 0 ? random.range(-s.randomness, s.randomness) : 0.0f; };
    offsets.clear();
    offsets.reserve(static_cast<size_t>(count));
    float angle = jitter();
    for (int i = 0; i < count - 1; ++i) {
        // Each swing goes roughly opposite to the last. The jitter adds up in `angle`, so the line
        // of the shake drifts over time.
        if (i > 0) angle += 180 + jitter();
        // With 5 offsets the fading swings have magnitudes 1, 0.8, 0.6 and 0.4 before the zero.
        const float magnitude = s.fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(count) : 1;
        const Vec2 direction = rotate(axis, angle) * magnitude;
        offsets.push_back({direction.x * s.strength.x, direction.y * s.strength.y, 0});
    }
    // Ending on zero brings the target back to its origin at the end of each loop.
    offsets.push_back({});
}

}  // namespace

// Moves through precomputed offsets from the start position, one equal slice of
// the loop each, easing within every slice. The last offset is zero.
class ShakeTween final : public Tween {
public:
    // An idle shake has no target yet; shake() must aim it before it is handed to the manager's
    // list.
    ShakeTween() { offsets_.reserve(TweenManager::kStockedShakeOffsets); }
    ShakeTween(GameObject& target, const ShakeShape& shape, bool snapping) { shake(target, shape, snapping); }

    // Aims it anew, keeping the storage of its offsets.
    void shake(GameObject& target, const ShakeShape& shape, bool snapping) {
        // Clears the ease, id, delay, loops and callback that an earlier use of this object may
        // have left.
        reset(target, shape.duration);
        target_ = target;
        shape_ = shape;
        snapping_ = snapping;
        drawShakeOffsets(Host::current().random(), shape_, offsets_);
    }

private:
    void startup() override { origin_ = target_->localPosition(); }
    // A restart draws a new pattern, while the loops of one run repeat the same offsets.
    void rewind() override { drawShakeOffsets(Host::current().random(), shape_, offsets_); }
    void seek(int loop, float time, bool) override {
        // With 5 offsets, fraction 0.5 gives 2.5 slices: half way, before easing, from offset 1 to
        // offset 2.
        const float slices = loopFraction(loop, time) * static_cast<float>(offsets_.size());
        // At fraction 1 the slice number equals the offset count. Held to the last index, it
        // leaves a remainder of 1 and so ends exactly on the closing zero.
        const size_t i = std::min(static_cast<size_t>(slices), offsets_.size() - 1);
        const Vec3 from = i == 0 ? Vec3{} : offsets_[i - 1];
        Vec3 offset = blend(from, offsets_[i], eased(slices - static_cast<float>(i)));
        // Rounds the offset, not the position, so an origin between whole units stays where it
        // was.
        if (snapping_) offset = {std::round(offset.x), std::round(offset.y), std::round(offset.z)};
        target_->setLocalPosition(origin_ + offset);
    }

    Ref<GameObject> target_;
    ShakeShape shape_{};
    std::vector<Vec3> offsets_;
    bool snapping_ = false;
    Vec3 origin_;
};

namespace {

// The transform properties tweens reach on a game object.
struct Vec3Property {
    // Getter and setter as member pointers, so that one pair of lambdas serves position, local
    // position and scale.
    Vec3 (GameObject::*read)() const;
    void (GameObject::*write)(Vec3);
};
constexpr Vec3Property kWorldPosition{&GameObject::position, &GameObject::setPosition};
constexpr Vec3Property kLocalPosition{&GameObject::localPosition, &GameObject::setLocalPosition};
constexpr Vec3Property kLocalScale{&GameObject::localScale, &GameObject::setLocalScale};

std::shared_ptr<Tween> vectorTween(TweenManager& tweens, GameObject& target, Vec3Property property, Vec3 end,
                                   float duration) {
    // The target is also the tween's owner, so advance() ends the tween once the object is gone,
    // before these lambdas would run.
    const Ref<GameObject> object(target);
    return tweens.to(
        target, [object, property] { return (object.get()->*property.read)(); },
        [object, property](Vec3 v) { (object.get()->*property.write)(v); }, end, duration);
}

// One axis only, so that whatever moves the other axes keeps doing so.
std::shared_ptr<Tween> axisTween(TweenManager& tweens, GameObject& target, Vec3Property property, float Vec3::*axis,
                                 float end, float duration) {
    const Ref<GameObject> object(target);
    return tweens.to(
        target, [object, property, axis] { return (object.get()->*property.read)().*axis; },
        [object, property, axis](float v) {
            // Read again at every set: a vector kept from the start would undo what others did to
            // the remaining axes. An x and a y tween can therefore run on one object together.
            Vec3 value = (object.get()->*property.read)();
            value.*axis = v;
            (object.get()->*property.write)(value);
        },
        end, duration);
}

}  // namespace

// ---- Tween ----

void Tween::reset(const Lifetime& owner, float duration) {
    // Every setting has to be restored here, because recycled shakes come back through this
    // method. A setting added to the class but not reset would leak into the next use.
    owner_ = LifeWatch(owner);
    duration_ = std::max(0.0f, duration);
    ease_ = Ease::OutQuad;
    amplitude_ = kDefaultOvershoot;
    period_ = 0;
    id_.clear();
    delay_ = 0;
    waited_ = 0;
    loops_ = 1;
    loopType_ = LoopType::Restart;
    clock_ = Clock::Game;
    onComplete_ = nullptr;
    state_ = State::Waiting;
    nested_ = false;
    parent_.reset();
    loop_ = 0;
    loopTime_ = 0;
}

Tween& Tween::setEase(Ease ease, float overshootOrAmplitude, float period) {
    ease_ = ease;
    amplitude_ = overshootOrAmplitude;
    period_ = period;
    return *this;
}

Tween& Tween::setId(std::string id) {
    id_ = std::move(id);
    return *this;
}

Tween& Tween::setDelay(float seconds) {
    // Looked at only while the tween is waiting; changing it later has no effect until a restart.
    delay_ = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::setLoops(int loops, LoopType type) {
    // Zero loops count as one, and any negative number becomes -1, the value for endless.
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    loopType_ = type;
    return *this;
}

Tween& Tween::setUpdate(Clock clock) {
    clock_ = clock;
    return *this;
}

Tween& Tween::onComplete(std::function<void()> fn) {
    onComplete_ = std::move(fn);
    return *this;
}

bool Tween::isPlaying() const {
    if (nested_) {
        const auto parent = parent_.lock();
        return parent && parent->isPlaying();
    }
    // Checks the target as well, so a tween whose target has died reads as stopped even before the
    // next update marks it done.
    return state_ != State::Done && targetsAlive();
}

void Tween::restart() {
    if (nested_ || state_ == State::Done) return;
    // Going back to waiting is what makes begin() run again after the delay and read new start
    // values.
    state_ = State::Waiting;
    waited_ = 0;
    loop_ = 0;
    loopTime_ = 0;
    rewind();
}

void Tween::kill(bool complete) {
    if (nested_ || state_ == State::Done) return;
    if (complete && targetsAlive()) {
        // A tween still in its delay has no start values yet, and the end may need them: two yoyo
        // loops finish on the start value.
        if (state_ == State::Waiting) begin();
        jumpToEnd(false);
    }
    state_ = State::Done;
}

bool Tween::targetsAlive() const {
    return owner_.alive();
}

void Tween::release() { onComplete_ = nullptr; }

float Tween::loopFraction(int loop, float time) const {
    // A zero duration counts as fully elapsed, which avoids dividing by zero.
    const float fraction = duration_ > 0 ? std::min(time / duration_, 1.0f) : 1.0f;
    // Odd yoyo loops mirror the fraction before easing: a quarter into loop 1 gives 0.75, so the
    // way back retraces the same curve.
    return loopType_ == LoopType::Yoyo && loop % 2 == 1 ? 1 - fraction : fraction;
}

void Tween::advance(float delta) {
    if (state_ == State::Done) return;
    // Checked before anything is read or set, and it ends the tween without onComplete.
    if (!targetsAlive()) {
        state_ = State::Done;
        return;
    }
    if (state_ == State::Waiting) {
        waited_ += delta;
        if (waited_ < delay_ - kArrival) return;
        // Time beyond the delay goes into the first step. With a delay of 0.5 and 0.52 waited,
        // play() gets 0.02, so a chain of tweens does not lag by part of a frame.
        delta = std::max(0.0f, waited_ - delay_);
        begin();
    }
    play(delta);
}

void Tween::begin() {
    state_ = State::Running;
    startup();
}

void Tween::play(float delta) {
    float time = loopTime_ + delta;
    // One step may finish several loops. With duration 1, loop time 0.9 and delta 1.3, the time is
    // 2.2: loops 0 and 1 are each shown at their end, then loop 2 at 0.2.
    while (time >= duration_ - kArrival) {
        // A zero duration has no time to step through, so it ends at once, even when set to
        // endless.
        if (duration_ <= 0 || (loops_ >= 0 && loop_ + 1 >= loops_)) return jumpToEnd(true);
        seek(loop_, duration_, true);
        if (state_ == State::Done) return;  // killed from a callback
        // Arriving up to kArrival early would leave a slightly negative time, hence the clamp.
        time = std::max(0.0f, time - duration_);
        ++loop_;
    }
    // Stored before the seek, so that a restart from a callback in it is not overwritten.
    loopTime_ = time;
    seek(loop_, time, true);
}

int Tween::finalLoop() const {
    if (duration_ <= 0) return 0;
    // The loop number matters beyond counting: its parity decides where a yoyo ends. Four loops
    // end in loop 3, an odd one, and so back at the start value.
    return loops_ < 0 ? loop_ : loops_ - 1;
}

void Tween::jumpToEnd(bool callbacks) {
    loop_ = finalLoop();
    loopTime_ = duration_;
    seek(loop_, duration_, callbacks);
    if (state_ == State::Done) return;  // killed or completed from a callback
    // Set before onComplete runs, so the callback finds the tween finished, and kill() or
    // restart() called from it does nothing.
    state_ = State::Done;
    // The seek may itself have destroyed the target, in which case onComplete is skipped.
    if (targetsAlive()) fireComplete();
}

void Tween::placeAt(float position, bool callbacks) {
    // Start values are read when the sequence first reaches this tween, not when it was placed.
    if (state_ == State::Waiting) begin();
    // Also catches a zero duration, which the division below could not take. The state stays
    // Running at the end, so the sequence can still move the tween back.
    if (position >= totalDuration()) return seek(finalLoop(), duration_, callbacks);
    // With duration 2 and 3 loops, position 5 is loop 2 at 1 second. The limit guards against
    // rounding up into a loop that does not exist.
    const int loop = std::min(static_cast<int>(position / duration_), loops_ - 1);
    seek(loop, position - static_cast<float>(loop) * duration_, callbacks);
}

void Tween::fireComplete() {
    if (!onComplete_) return;
    const auto fn = onComplete_;  // the callback may replace it
    fn();
}

// ---- TweenManager ----

TweenManager::~TweenManager() {
    // A callback that captured its own tween's handle would keep both alive after the list is
    // gone, so callbacks are dropped first.
    for (auto& tween : tweens_)
        if (!tween->nested_) tween->release();
}

std::shared_ptr<Tween> TweenManager::adopt(std::shared_ptr<Tween> tween) {
    // Goes into the main list only. An update in progress walks its own snapshot and does not
    // reach it.
    tweens_.push_back(tween);
    return tween;
}

void TweenManager::recycle(const std::shared_ptr<Tween>& finished) {
    // A count of 1 is the manager's own entry. This relies on update() having emptied its
    // snapshot, which would hold a second reference.
    if (finished.use_count() > 1) return;  // someone still holds it and may ask it
    if (auto shake = std::dynamic_pointer_cast<ShakeTween>(finished)) idleShakes_.push_back(std::move(shake));
}

std::shared_ptr<Tween> TweenManager::to(const Lifetime& owner, std::function<float()> get,
                                        std::function<void(float)> set, float end, float duration) {
    return adopt(std::make_shared<ValueTween<float>>(owner, std::move(get), std::move(set), end, duration));
}

std::shared_ptr<Tween> TweenManager::to(const Lifetime& owner, std::function<Vec3()> get,
                                        std::function<void(Vec3)> set, Vec3 end, float duration) {
    return adopt(std::make_shared<ValueTween<Vec3>>(owner, std::move(get), std::move(set), end, duration));
}

std::shared_ptr<Tween> TweenManager::to(const Lifetime& owner, std::function<Color()> get,
                                        std::function<void(Color)> set, Color end, float duration) {
    return adopt(std::make_shared<ValueTween<Color>>(owner, std::move(get), std::move(set), end, duration));
}

std::shared_ptr<Tween> TweenManager::move(GameObject& target, Vec3 end, float duration) {
    return vectorTween(*this, target, kWorldPosition, end, duration);
}

std::shared_ptr<Tween> TweenManager::moveX(GameObject& target, float end, float duration) {
    return axisTween(*this, target, kWorldPosition, &Vec3::x, end, duration);
}

std::shared_ptr<Tween> TweenManager::moveY(GameObject& target, float end, float duration) {
    return axisTween(*this, target, kWorldPosition, &Vec3::y, end, duration);
}

std::shared_ptr<Tween> TweenManager::moveLocal(GameObject& target, Vec3 end, float duration) {
    return vectorTween(*this, target, kLocalPosition, end, duration);
}

std::shared_ptr<Tween> TweenManager::moveLocalX(GameObject& target, float end, float duration) {
    return axisTween(*this, target, kLocalPosition, &Vec3::x, end, duration);
}

std::shared_ptr<Tween> TweenManager::moveLocalY(GameObject& target, float end, float duration) {
    return axisTween(*this, target, kLocalPosition, &Vec3::y, end, duration);
}

std::shared_ptr<Tween> TweenManager::scale(GameObject& target, Vec3 end, float duration) {
    return vectorTween(*this, target, kLocalScale, end, duration);
}

std::shared_ptr<Tween> TweenManager::scale(GameObject& target, float end, float duration) {
    return scale(target, Vec3{end, end, end}, duration);
}

std::shared_ptr<Tween> TweenManager::fade(const Lifetime& owner, std::function<Color()> get,
                                          std::function<void(Color)> set, float alpha, float duration) {
    // The setter reads the current colour each time, so changes others make to red, green and blue
    // survive the fade.
    return to(
        owner, [get] { return get().a; }, [get, set](float a) { set(get().withAlpha(a)); }, alpha, duration);
}

std::shared_ptr<Tween> TweenManager::shakePosition(GameObject& target, float duration, Vec3 strength, int vibrato,
                                                   float randomness, bool snapping, bool fadeOut) {
    const ShakeShape shape{duration, strength, vibrato, randomness, fadeOut};
    // With no idle shake left a new one is allocated. It can join the idle ones later, so the
    // stock may outgrow the number asked for.
    if (idleShakes_.empty()) return adopt(std::make_shared<ShakeTween>(target, shape, snapping));
    std::shared_ptr<ShakeTween> shake = std::move(idleShakes_.back());
    idleShakes_.pop_back();
    shake->shake(target, shape, snapping);
    return adopt(std::move(shake));
}

void TweenManager::stockShakes(size_t count) {
    // Room for the pointers is reserved too, so that shakes returning to the stock do not make it
    // grow. Shakes in play are not counted towards `count`.
    idleShakes_.reserve(std::max(idleShakes_.capacity(), count));
    while (idleShakes_.size() < count) idleShakes_.push_back(std::make_shared<ShakeTween>());
}

std::shared_ptr<Sequence> TweenManager::sequence(const Lifetime& owner) {
    // Uses new because the constructor is private: the manager is a friend, but std::make_shared
    // is not.
    std::shared_ptr<Sequence> sequence(new Sequence(owner));
    adopt(sequence);
    return sequence;
}

void TweenManager::killWhere(const std::function<bool(const Tween&)>& match, bool complete) {
    std::vector<std::shared_ptr<Tween>> hits;  // completing runs callbacks, which may add or kill tweens
    for (const auto& tween : tweens_)
        if (!tween->nested_ && tween->state_ != Tween::State::Done && match(*tween)) hits.push_back(tween);
    // kill() checks the state again, so a tween already ended by an earlier callback is not
    // completed twice. Tweens added by these callbacks are not in the list and stay untouched.
    for (const auto& tween : hits) tween->kill(complete);
}

void TweenManager::kill(const std::string& id, bool complete) {
    // Tweens start with an empty id, so without this check an empty argument would kill every
    // unnamed one.
    if (id.empty()) return;
    killWhere([&](const Tween& tween) { return tween.id_ == id; }, complete);
}

bool TweenManager::isPlaying(const std::string& id) const {
    return !id.empty() && std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& tween) {
        return !tween->nested_ && tween->id_ == id && tween->isPlaying();
    });
}

void TweenManager::killTweensOf(const Lifetime& target, bool complete) {
    // Matches the owner given at creation; for a sequence that is the sequence's own owner.
    killWhere([&](const Tween& tween) { return tween.owner_.watches(target); }, complete);
}

void TweenManager::killAll(bool complete) {
    killWhere([](const Tween&) { return true; }, complete);
}

size_t TweenManager::count() const {
    return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& tween) {
        return !tween->nested_ && tween->isPlaying();
    }));
}

void TweenManager::update(float gameDelta, float realDelta) {
    // A snapshot: callbacks may add tweens (which start on the next update) or kill them.
    updating_.assign(tweens_.begin(), tweens_.end());
    // The nested check is made at each tween's turn, since an earlier callback may just have
    // placed it in a sequence. Those killed meanwhile return at once from advance().
    for (const auto& tween : updating_)
        if (!tween->nested_) tween->advance(tween->clock_ == Clock::Game ? gameDelta : realDelta);
    // Must come before the sweep: references left here would make recycle() see every finished
    // shake as still held.
    updating_.clear();
    std::erase_if(tweens_, [this](const auto& tween) {
        if (tween->nested_) return true;  // its sequence drives it now
        if (tween->state_ != Tween::State::Done) return false;
        // Releasing comes before recycling, because a callback that captured the tween's own
        // handle would otherwise keep its count above 1.
        tween->release();
        recycle(tween);
        return true;
    });
}

}  // namespace host
