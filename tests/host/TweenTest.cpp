/*
 * Checks the tween manager by running frames and reading back positions, scales, colours and
 * callback counts. The fixture loads an empty scene with one box, and a test starts tweens through
 * the manager, advances time with frames() or runFor(), and compares. First come single tweens
 * with their delays, loops, kills and clocks, then sequences that place tweens and callbacks on a
 * timeline, and last shakes with their restart and reuse. Expected frame numbers follow from the
 * default frame of 1/60 s.
 */
#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/Tween.h"
#include "support/HostFixture.h"

namespace {

using host::Clock;
using host::Ease;
using host::GameObject;
using host::LoopType;
using host::TweenManager;
using host::Vec3;

class Tweens : public testing_support::HostTest {
protected:
    // These three are initialised in the order they are declared, after the base class has made
    // the host. The box needs the scene, so their order must stay.
    host::Scene& scene = load([](host::Scene&) {});
    GameObject& box = scene.create("Box");
    TweenManager& tweens = host->tweens();

    // The frame being run, counting from 1; for use inside callbacks.
    int currentFrame() const { return static_cast<int>(host->time().frameCount) + 1; }
};

TEST_F(Tweens, MoveAdvancesFromItsFirstUpdateAndLandsExactlyOnTheEnd) {
    box.setPosition({1.3f, 2, 0});
    const Vec3 end{-0.7f, -2, 0.5f};  // 1.3 + (-0.7 - 1.3) * 1 rounds off -0.7: the end must not be computed
    int completions = 0;
    tweens.move(box, end, 0.51f)->onComplete([&] { ++completions; });

    frames(1);  // made before this update: it advances by the whole frame
    // No ease was set, so this also pins OutQuad as the default. One frame is 0.0327 of the
    // duration, which the ease turns into about 0.064, so x goes from 1.3 to about 1.17.
    const float progress = host::evaluate(Ease::OutQuad, kFrame / 0.51f);
    EXPECT_NEAR(box.position().x, 1.3f - 2 * progress, 1e-4f);
    EXPECT_NEAR(box.position().y, 2 - 4 * progress, 1e-4f);

    // Thirty frames make 0.5 s, just short of the 0.51 s, so the tween must still be on its way
    // and uncounted.
    frames(29);
    EXPECT_GT(box.position().x, end.x);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweens.count(), 1u);

    frames(1);  // 31 frames overshoot 0.51 s: the end value, exactly
    EXPECT_EQ(box.position(), end);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens.count(), 0u);
    // A finished tween has left the manager, so further frames must not call its callback again.
    frames(5);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, RoundDurationsCompleteOnTheirLastFrame) {
    // Sixty frames of 1/60 s add up to a hair under one second in floats.
    for (float seconds : {0.25f, 0.75f, 1.0f, 2.0f}) {
        SCOPED_TRACE(seconds);
        int completed = 0;
        // From the second duration on the box already stands at 1. A tween with nowhere to go must
        // still take its whole time before it completes.
        tweens.moveX(box, 1, seconds)->onComplete([&] { ++completed; });
        // The second tween has no length of its own, so it completes when its delay ends. This
        // puts the same rounding question to the delay's clock as to the duration's.
        tweens.moveY(box, 1, 0)->setDelay(seconds).onComplete([&] { ++completed; });
        // Rounded rather than truncated, since the division may come out a hair below the whole
        // number: 0.25 s is frame 15, and nothing may complete in frame 14.
        const int last = static_cast<int>(std::lround(seconds / kFrame));
        frames(last - 1);
        EXPECT_EQ(completed, 0);
        frames(1);
        EXPECT_EQ(completed, 2);
    }
}

struct TransformCase {
    const char* name;
    std::function<void(TweenManager&, GameObject&)> start;
    std::function<Vec3(const GameObject&)> read;
    Vec3 expected;
};

TEST_F(Tweens, TransformTweensReachTheirOwnPropertyOnly) {
    const TransformCase cases[] = {
        {"move", [](TweenManager& t, GameObject& o) { t.move(o, {5, 6, 0}, 0.5f); },
         [](const GameObject& o) { return o.position(); }, {5, 6, 0}},
        {"moveX", [](TweenManager& t, GameObject& o) { t.moveX(o, 5, 0.5f); },
         [](const GameObject& o) { return o.position(); }, {5, 21, 0}},
        {"moveY", [](TweenManager& t, GameObject& o) { t.moveY(o, 6, 0.5f); },
         [](const GameObject& o) { return o.position(); }, {11, 6, 0}},
        {"moveX and moveY at once",
         [](TweenManager& t, GameObject& o) {
             t.moveX(o, 5, 0.5f);
             t.moveY(o, 6, 0.3f);
         },
         [](const GameObject& o) { return o.position(); }, {5, 6, 0}},
        {"moveLocal", [](TweenManager& t, GameObject& o) { t.moveLocal(o, {5, 6, 0}, 0.5f); },
         [](const GameObject& o) { return o.localPosition(); }, {5, 6, 0}},
        {"moveLocalX", [](TweenManager& t, GameObject& o) { t.moveLocalX(o, 5, 0.5f); },
         [](const GameObject& o) { return o.localPosition(); }, {5, 1, 0}},
        {"moveLocalY", [](TweenManager& t, GameObject& o) { t.moveLocalY(o, 6, 0.5f); },
         [](const GameObject& o) { return o.localPosition(); }, {1, 6, 0}},
        {"scale", [](TweenManager& t, GameObject& o) { t.scale(o, {2, 3, 1}, 0.5f); },
         [](const GameObject& o) { return o.localScale(); }, {2, 3, 1}},
        {"uniform scale", [](TweenManager& t, GameObject& o) { t.scale(o, 2, 0.5f); },
         [](const GameObject& o) { return o.localScale(); }, {2, 2, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& parent = scene.create("Parent");
        parent.setPosition({10, 20, 0});
        GameObject& child = scene.create("Child", &parent);
        // The child is at {11, 21} in the world and {1, 1} in its parent. This tells the two kinds
        // apart: moveX to 5 ends at world {5, 21}, moveLocalX to 5 at local {5, 1}.
        child.setLocalPosition({1, 1, 0});
        c.start(tweens, child);
        frames(15);
        // A quarter of a second in, the tweens are under way. This rules out one that jumps
        // straight to its end, which the later check could not tell from a proper one.
        EXPECT_NE(c.read(child), c.expected);
        EXPECT_GT(tweens.count(), 0u);
        runFor(0.5f);
        EXPECT_EQ(c.read(child), c.expected);
        // A tween that wrote world values through the wrong object would show up here as a moved
        // parent.
        EXPECT_EQ(parent.position(), Vec3(10, 20, 0));
    }
}

TEST_F(Tweens, StartValuesAreReadWhenTheDelayEnds) {
    tweens.moveX(box, 10, 0.5f)->setDelay(0.25f).setEase(Ease::Linear);
    frames(5);
    box.setPosition({4, 0, 0});  // moved by something else while the tween waits
    frames(10);                   // 0.25 s: the delay is over, the tween starts from here
    EXPECT_NEAR(box.position().x, 4, 1e-3f);
    runFor(0.25f);
    // Halfway from 4 to 10. Had the start been read when the tween was made, this would be 5,
    // halfway from 0.
    EXPECT_NEAR(box.position().x, 7, 1e-3f);
    runFor(0.3f);
    EXPECT_EQ(box.position().x, 10);
}

TEST_F(Tweens, ZeroDurationSetsTheEndOnTheNextUpdate) {
    bool completed = false;
    tweens.moveX(box, 5, 0)->onComplete([&] { completed = true; });
    // Even without any duration nothing is written at the call itself: the change and the callback
    // wait for the next update.
    EXPECT_EQ(box.position().x, 0);
    frames(1);
    EXPECT_EQ(box.position().x, 5);
    EXPECT_TRUE(completed);
}

TEST_F(Tweens, CallbacksMayMakeAndKillTweensWhichStartNextUpdate) {
    int completedIn = 0;
    tweens.scale(box, 3, 1)->setId("grow");
    tweens.moveX(box, 1, 0.1f)->onComplete([&] {
        // A tenth of a second is six frames, so the callback runs inside the sixth update, while
        // the manager is going through its tweens. Both the new tween and the kill reach it at
        // that moment.
        completedIn = currentFrame();
        tweens.moveY(box, 1, 0.5f)->setEase(Ease::Linear);
        tweens.kill("grow");
    });
    frames(6);
    ASSERT_EQ(completedIn, 6);
    EXPECT_FALSE(tweens.isPlaying("grow"));
    // Taken as found instead of computed, because what matters is that the killed tween writes
    // nothing more from here on.
    const Vec3 scaleWhenKilled = box.localScale();
    EXPECT_EQ(box.position().y, 0);  // made during this frame's update: not advanced yet
    frames(1);
    EXPECT_NEAR(box.position().y, kFrame / 0.5f, 1e-5f);
    EXPECT_EQ(box.localScale(), scaleWhenKilled);
    EXPECT_EQ(tweens.count(), 1u);
}

struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    // Times count from the start of the tween, not from the previous entry, and must not decrease,
    // because the test runs just the difference between them.
    std::vector<std::pair<float, float>> checkpoints;  // (seconds since start, x)
    bool playingAfter;
};

TEST_F(Tweens, LoopsRestartOrYoyo) {
    const LoopCase cases[] = {
        {"endless yoyo",
         -1,
         LoopType::Yoyo,
         {{0.25f, 5}, {0.5f, 10}, {0.75f, 5}, {1, 0}, {1.5f, 10}, {2, 0}, {10, 0}, {10.25f, 5}, {10.5f, 10}},
         true},
        {"endless restart", -1, LoopType::Restart, {{0.25f, 5}, {0.75f, 5}, {1.4f, 8}, {10.25f, 5}}, true},
        {"two yoyo loops end at the start", 2, LoopType::Yoyo, {{0.75f, 5}, {1.5f, 0}}, false},
        {"three restart loops end at the end", 3, LoopType::Restart, {{1.25f, 5}, {1.6f, 10}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& object = scene.create(c.name);
        tweens.moveX(object, 10, 0.5f)->setEase(Ease::Linear).setLoops(c.loops, c.type).setId(c.name);
        float elapsed = 0;
        // A leg lasts 0.5 s, so a restart at 1.4 s is 0.4 s into its third loop, at x = 8. The
        // yoyo at 10.25 s is halfway through its 21st leg, a forward one, at x = 5. The late
        // checkpoints would reveal time lost at each turn.
        for (const auto& [at, x] : c.checkpoints) {
            runFor(at - elapsed);
            elapsed = at;
            EXPECT_NEAR(object.position().x, x, 2e-3f) << "at " << at << " s";
        }
        EXPECT_EQ(tweens.isPlaying(c.name), c.playingAfter);
        // The endless cases would otherwise go on running beside the ones that follow.
        tweens.killAll();
    }
}

struct KillCase {
    const char* name;
    int loops;
    LoopType type;
    bool complete;
    float expectedX;
    int completions;
};

TEST_F(Tweens, KillByIdStopsInPlaceOrCompletes) {
    // Linear 0 -> 10 over 0.5 s; killed 0.75 s in, on the return leg of a yoyo.
    const KillCase cases[] = {
        {"stop", 2, LoopType::Yoyo, false, 5, 0},
        {"complete finite yoyo: back at the start", 2, LoopType::Yoyo, true, 0, 1},
        {"complete finite restart: at the end", 2, LoopType::Restart, true, 10, 1},
        {"complete endless yoyo: end of the current leg", -1, LoopType::Yoyo, true, 0, 1},
        {"complete endless restart: end of the current loop", -1, LoopType::Restart, true, 10, 1},
        {"stop endless", -1, LoopType::Yoyo, false, 5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& object = scene.create(c.name);
        int completions = 0;
        tweens.moveX(object, 10, 0.5f)
            ->setEase(Ease::Linear)
            .setLoops(c.loops, c.type)
            .setId("slide")
            .onComplete([&] { ++completions; });
        // Puts both loop types at x = 5 in the middle of their second leg, a yoyo on its way back
        // to 0 and a restart on its way to 10. A stop therefore looks alike for both, and
        // completing tells them apart.
        runFor(0.75f);
        tweens.kill("slide", c.complete);
        // Read with no frame in between: completing writes the end value and calls the callback
        // within kill itself.
        EXPECT_NEAR(object.position().x, c.expectedX, 2e-3f);
        EXPECT_EQ(completions, c.completions);
        EXPECT_FALSE(tweens.isPlaying("slide"));
        EXPECT_EQ(tweens.count(), 0u);
        const float x = object.position().x;
        // Shows that the kill was final, with no leftover movement and no second callback.
        frames(10);
        EXPECT_EQ(object.position().x, x);
        EXPECT_EQ(completions, c.completions);
    }
}

TEST_F(Tweens, IsPlayingCoversTheDelayAndEndsWithTheTween) {
    // The handle keeps the tween object alive beyond its end, which is what allows isPlaying and
    // kill to be called on it further down.
    auto pulse = tweens.scale(box, 2, 0.3f);
    pulse->setId("pulse").setDelay(0.2f);
    tweens.moveX(box, 1, 1);  // no id: never matched by an empty one
    EXPECT_TRUE(tweens.isPlaying("pulse"));
    runFor(0.1f);
    EXPECT_TRUE(tweens.isPlaying("pulse"));
    EXPECT_EQ(box.localScale(), Vec3(1, 1, 1));
    // By now 0.4 s have passed. The delay took 0.2 s, so the pulse is 0.2 s into its 0.3 s, and it
    // ends at 0.5 s, before the next check at 0.55 s.
    runFor(0.3f);
    EXPECT_TRUE(tweens.isTweening("pulse"));
    EXPECT_TRUE(pulse->isPlaying());
    runFor(0.15f);
    EXPECT_FALSE(tweens.isPlaying("pulse"));
    EXPECT_FALSE(pulse->isPlaying());
    EXPECT_FALSE(tweens.isPlaying("other"));
    EXPECT_FALSE(tweens.isPlaying(""));
    pulse->kill(true);  // finished already: nothing happens
    EXPECT_EQ(box.localScale(), Vec3(2, 2, 2));
}

TEST_F(Tweens, TimeScaleZeroFreezesGameTimeTweensOnly) {
    GameObject& menu = scene.create("Menu");
    tweens.moveX(box, 10, 0.5f)->setEase(Ease::Linear);
    tweens.moveX(menu, 10, 0.5f)->setEase(Ease::Linear).setUpdate(Clock::Real);
    host->time().timeScale = 0;
    // Frames go on at time scale 0 but game time stands still. The menu's tween counts real time
    // and is done after half of this second.
    runFor(1);
    EXPECT_EQ(box.position().x, 0);
    EXPECT_EQ(menu.position().x, 10);
    host->time().timeScale = 1;
    runFor(0.25f);
    // Halfway after a quarter of a second, so the frozen second was not caught up on.
    EXPECT_NEAR(box.position().x, 5, 1e-3f);
}

TEST_F(Tweens, DestroyedTargetEndsTheTweenWithoutItsCallback) {
    GameObject& owner = scene.create("Owner");
    float value = 0;
    int completions = 0;
    auto count = [&] { ++completions; };
    tweens.moveX(box, 10, 0.5f)->onComplete(count);
    tweens.to(owner, [&] { return value; }, [&](float v) { value = v; }, 10, 0.5f)->onComplete(count);
    auto sequence = tweens.sequence(owner);
    GameObject& other = scene.create("Other");
    // The sequence belongs to the owner while its tweens move other objects. When the owner is
    // destroyed the whole timeline ends, although the object being scaled still exists.
    sequence->append(*tweens.scale(other, 2, 0.25f)).append(*tweens.moveX(box, -5, 0.25f)).appendCallback(count);
    sequence->onComplete(count);
    GameObject& victim = scene.create("Victim");
    auto destroying = tweens.sequence(victim);
    // The victim goes from within its own sequence's last callback. Completion would be due in the
    // same update, yet it must not be told, because the target is already gone.
    destroying->append(*tweens.scale(victim, 2, 0.1f)).appendCallback([&] { victim.destroy(); });
    destroying->onComplete(count);
    // Ten frames are about 0.167 s: past the victim's end at 0.1 s, but before any of the other
    // tweens is finished, so those are cut off midway.
    frames(10);
    box.destroy();
    owner.destroy();
    // The getter and setter write to a local variable that outlives the owner. A tween that ran on
    // would therefore be seen as a change of this value.
    const float frozen = value;
    runFor(1);
    EXPECT_EQ(value, frozen);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(sequence->isPlaying());
    EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(Tweens, KillTweensOfOneTargetOrAll) {
    GameObject& other = scene.create("Other");
    int completions = 0;
    tweens.moveX(box, 10, 1)->onComplete([&] { ++completions; });
    tweens.scale(box, 2, 1)->onComplete([&] { ++completions; });
    tweens.moveX(other, 10, 1)->onComplete([&] { ++completions; });
    frames(5);
    // With true the tweens jump to their ends and call their callbacks at once, while the tween on
    // the other object is left running.
    tweens.killTweensOf(box, true);
    EXPECT_EQ(box.position().x, 10);
    EXPECT_EQ(box.localScale(), Vec3(2, 2, 2));
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(tweens.count(), 1u);
    // Without completing, the tween stops where it is and its callback is dropped, so the count
    // stays at two.
    tweens.killAll();
    runFor(1);
    EXPECT_EQ(completions, 2);
    EXPECT_LT(other.position().x, 10);
    EXPECT_EQ(tweens.count(), 0u);
}

// A component with a colour, the way renderers expose theirs.
struct Tint : host::Component {
    host::Color value;
    host::Color color() const { return value; }
    void setColor(host::Color c) { value = c; }
};

TEST_F(Tweens, ColourAndAlphaFades) {
    Tint& tint = box.add<Tint>();
    tweens.color(tint, {1, 0, 0, 1}, 0.25f);
    runFor(0.3f);
    EXPECT_EQ(tint.value, (host::Color{1, 0, 0, 1}));
    // Changes alpha alone: red, green and blue must come out at the end exactly as the colour
    // tween left them.
    tweens.fade(tint, 0.25f, 0.25f);
    frames(5);
    EXPECT_GT(tint.value.a, 0.25f);
    EXPECT_LT(tint.value.a, 1);
    runFor(0.25f);
    EXPECT_EQ(tint.value, (host::Color{1, 0, 0, 0.25f}));
}

TEST_F(Tweens, SequenceRunsItsTimelineFrameByFrame) {
    std::vector<std::pair<std::string, int>> events;
    auto record = [&](const char* what) { events.emplace_back(what, currentFrame()); };
    auto sequence = tweens.sequence(box);
    sequence->append(tweens.moveX(box, 1, 0.5f)->setEase(Ease::Linear).onComplete([&] { record("move done"); }))
        .join(*tweens.scale(box, 2, 0.5f))
        .appendInterval(0.2f)
        .appendCallback([&] {
            record("after interval");
            EXPECT_EQ(box.position().x, 1);  // the first tween has landed exactly
            EXPECT_EQ(box.localScale(), Vec3(2, 2, 2));
            EXPECT_EQ(box.position().y, 0);  // the next one has not started
        })
        .append(*tweens.moveY(box, 1, 0.25f))
        .insertCallback(0.3f, [&] {
            record("inserted");
            EXPECT_NEAR(box.position().x, (currentFrame() * kFrame - 0.105f) / 0.5f, 1e-3f);
        })
        .prependInterval(0.105f);
    sequence->onComplete([&] { record("complete"); });
    // Timeline: moves 0.105..0.605, inserted call at 0.405, interval call at 0.805, moveY 0.805..1.055.
    EXPECT_NEAR(sequence->duration(), 1.055f, 1e-5f);

    // Six frames are 0.1 s, still inside the interval of 0.105 s put in front, so neither tween of
    // the first pair has started.
    frames(6);
    EXPECT_EQ(box.position().x, 0);
    EXPECT_EQ(box.localScale(), Vec3(1, 1, 1));
    frames(60);
    // An event runs in the first frame that reaches its time: 0.405 s is 24.3 frames, so frame 25,
    // and 1.055 s is 63.3 frames, so frame 64. The 0.105 s in front keeps the events clear of
    // frame boundaries, where float rounding could move them by a frame.
    const std::vector<std::pair<std::string, int>> expected{
        {"inserted", 25}, {"move done", 37}, {"after interval", 49}, {"complete", 64}};
    EXPECT_EQ(events, expected);
    EXPECT_EQ(box.position(), Vec3(1, 1, 0));
    EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(Tweens, SequencedTweensReadTheirStartWhenReached) {
    // x: 0 -> 1 over 0.255 s, then 1 -> 3 over 0.25 s, and back again.
    auto sequence = tweens.sequence(box);
    // Both tweens are made while the box is at 0. The second must not take its start then, or it
    // would run from 0 to 3 and jump back when the first one hands over at 1.
    sequence->append(tweens.moveX(box, 1, 0.255f)->setEase(Ease::Linear))
        .append(tweens.moveX(box, 3, 0.25f)->setEase(Ease::Linear));
    sequence->setLoops(2, LoopType::Yoyo);
    frames(24);  // 0.4 s: into the second move, which starts from 1
    EXPECT_NEAR(box.position().x, 1 + 2 * (0.4f - 0.255f) / 0.25f, 1e-3f);
    frames(6);
    for (int frame = 31; frame <= 60; ++frame) {  // the way back: the earlier move wins where they meet
        frames(1);
        // The timeline is 0.505 s long, so on the way back the head is at 2 * 0.505 minus the time
        // passed. In frame 31 that is 0.493 s, and in frame 60 it is 0.01 s.
        const float head = 1.01f - frame * kFrame;
        // Picks the move that the head is in: up to 0.255 s x climbs from 0 to 1, and after that
        // from 1 to 3 over 0.25 s.
        const float expected = head < 0.255f ? head / 0.255f : 1 + 2 * (head - 0.255f) / 0.25f;
        EXPECT_NEAR(box.position().x, expected, 1e-3f) << "frame " << frame;
    }
    // Frame 61 passes 1.01 s, the end of the second loop, and must land on the start exactly
    // rather than near it.
    frames(1);
    EXPECT_EQ(box.position().x, 0);
}

struct SequenceLoopCase {
    LoopType type;
    int startsBy0_9, endsBy0_9;
    float xAt0_9;
    float whenCompleted;  // completing mid-loop lands at the end of that loop
};

TEST_F(Tweens, EndlessSequenceLoopsRunTheirCallbacksEachPass) {
    const SequenceLoopCase cases[] = {
        {LoopType::Restart, 2, 1, 8, 10},
        {LoopType::Yoyo, 1, 1, 2, 0},  // the head turns around: the end call runs once per forward pass
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type == LoopType::Restart ? "restart" : "yoyo");
        GameObject& object = scene.create("Looping");
        int starts = 0, ends = 0, completions = 0;
        auto sequence = tweens.sequence(object);
        sequence->insertCallback(0, [&] { ++starts; })
            .append(tweens.moveX(object, 10, 0.5f)->setEase(Ease::Linear))
            .insert(0.45f, tweens.moveY(object, 10, 0.05f)->setEase(Ease::Linear))
            .appendCallback([&] { ++ends; });
        sequence->setLoops(-1, c.type).onComplete([&] { ++completions; });
        // A pass lasts 0.5 s. On restart the head is 0.4 s into the second pass, at x = 8 with two
        // starts counted. On yoyo it has come back to 0.1 s, at x = 2, and has not reached the
        // start again.
        runFor(0.9f);
        EXPECT_EQ(starts, c.startsBy0_9);
        EXPECT_EQ(ends, c.endsBy0_9);
        EXPECT_NEAR(object.position().x, c.xAt0_9, 2e-3f);
        // The short y move covers 0.45 s to 0.5 s and had reached 10 in the first pass, so the 0
        // here shows that it was rewound.
        EXPECT_EQ(object.position().y, 0);  // not reached yet in this pass: back at its start
        sequence->complete();
        EXPECT_EQ(object.position(), Vec3(c.whenCompleted, c.whenCompleted, 0));
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(starts, c.startsBy0_9);  // jumping to the end skips the callbacks inside
        EXPECT_EQ(ends, c.endsBy0_9);
    }
}

TEST_F(Tweens, SequenceTakesOnlyFreshTweensAndNoLateChanges) {
    auto sequence = tweens.sequence(box);
    auto move = tweens.moveX(box, 1, 0.2f);
    sequence->append(*move);
    // In debug builds the statement dies in a child process, which leaves the sequence in this
    // process as it was. In builds with NDEBUG it simply runs here and no death is expected.
    EXPECT_DEBUG_DEATH(sequence->append(*move), "only a fresh tween");
    EXPECT_DEBUG_DEATH(sequence->append(*sequence), "only a fresh tween");
    move->kill();  // placed tweens obey only their sequence
    frames(1);
    EXPECT_TRUE(move->isPlaying());
    EXPECT_DEBUG_DEATH(sequence->appendInterval(1), "cannot change once it runs");
    // Left to run for a frame on its own, so that it has already advanced when the sequence is
    // asked to take it in.
    auto running = tweens.moveY(box, 1, 1);
    frames(1);
    EXPECT_DEBUG_DEATH(tweens.sequence(box)->append(*running), "only a fresh tween");
}

struct ShakeCase {
    const char* name;
    Vec3 strength;
    float randomness;
    bool snapping;
    bool fadeOut;
};

TEST_F(Tweens, ShakeStaysWithinStrengthAndEndsWhereItStarted) {
    const ShakeCase cases[] = {
        {"default", {0.5f, 0.3f, 0}, 90, false, true},
        {"horizontal only", {0.4f, 0, 0}, 90, false, true},
        {"no randomness swings along the strength", {0.2f, 0.4f, 0}, 0, false, true},
        {"no fade out", {0.5f, 0.5f, 0}, 45, false, false},
        {"snapping", {3, 2, 0}, 90, true, true},
    };
    const Vec3 origin{2, 3, 1};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& object = scene.create(c.name);
        object.setLocalPosition(origin);
        tweens.shakePosition(object, 1, c.strength, 10, c.randomness, c.snapping, c.fadeOut);
        float earlyReach = 0, lateReach = 0;
        int swings = 0;
        float lastAlong = 0;
        // The shake lasts 60 frames. The extra one makes sure that the position read after the
        // loop is the final one.
        for (int frame = 1; frame <= 61; ++frame) {
            frames(1);
            const Vec3 d = object.localPosition() - origin;
            EXPECT_LE(std::abs(d.x), c.strength.x + 1e-5f);
            EXPECT_LE(std::abs(d.y), c.strength.y + 1e-5f);
            EXPECT_EQ(d.z, 0);
            if (c.snapping) {
                EXPECT_EQ(d.x, std::round(d.x));
                EXPECT_EQ(d.y, std::round(d.y));
            }
            if (c.randomness == 0) {
                // The cross product is zero when the offset lies along the strength in either
                // direction. For strength {0.2, 0.4} an offset of {0.1, 0.2} gives 0.1 * 0.4 - 0.2
                // * 0.2 = 0.
                EXPECT_NEAR(d.x * c.strength.y - d.y * c.strength.x, 0, 1e-5f);
            }
            // Reach in strength units: 1 is a full-strength shake.
            const float rx = c.strength.x != 0 ? d.x / c.strength.x : 0, ry = c.strength.y != 0 ? d.y / c.strength.y : 0;
            // An axis without strength counts as 0 above instead of being divided by, so the
            // horizontal shake is measured on x alone.
            const float reach = std::sqrt(rx * rx + ry * ry);
            if (frame <= 15) earlyReach = std::max(earlyReach, reach);
            // The first and last quarter of the shake are compared. With a fade out the late
            // swings must have shrunk below 0.45 of full strength, and without one they must still
            // come close to it.
            if (frame > 45) lateReach = std::max(lateReach, reach);
            const float along = rx + ry;
            if (along * lastAlong < 0) ++swings;
            // Zero offsets are skipped, so a swing that happens to be sampled right at the centre
            // still counts as one change of sign.
            if (along != 0) lastAlong = along;
        }
        EXPECT_EQ(object.localPosition(), origin);
        EXPECT_EQ(tweens.count(), 0u);
        if (c.randomness == 0) {
            EXPECT_GE(swings, 8);  // ten shakes, alternating
        }
        // Rounding to whole units can shift an offset by half a unit, a quarter of the strength of
        // 2, which is too coarse for the limits below.
        if (c.snapping) continue;
        EXPECT_GT(earlyReach, 0.9f);
        EXPECT_TRUE(c.fadeOut ? lateReach < 0.45f : lateReach > 0.9f) << "late reach " << lateReach;
    }
}

// Restarting is killing and making afresh, minus the allocations: the same frames, start values and callbacks.
TEST_F(Tweens, RestartPlaysAgainFromTheCurrentValueWithItsCallbacks) {
    GameObject& fresh = scene.create("Fresh");
    int restartedCompletions = 0, freshCompletions = 0;
    auto restarted = tweens.moveX(box, 4, 0.5f);
    restarted->setDelay(0.1f).onComplete([&] { ++restartedCompletions; });
    // A third of a second: past the delay of 0.1 s and well into the move, so the restart has a
    // delay, a start value and progress to reset.
    frames(20);
    box.setPosition({1, 0, 0});
    fresh.setPosition({1, 0, 0});
    restarted->restart();
    tweens.moveX(fresh, 4, 0.5f)->setDelay(0.1f).onComplete([&] { ++freshCompletions; });
    // Delay and move take 36 frames. Comparing after each one also catches a restart that skips
    // the delay or is a frame off, which the end values would hide.
    for (int frame = 0; frame < 40; ++frame) {
        frames(1);
        ASSERT_FLOAT_EQ(box.position().x, fresh.position().x) << "frame " << frame;
        ASSERT_EQ(restartedCompletions, freshCompletions) << "frame " << frame;
    }
    EXPECT_EQ(restartedCompletions, 1);
    EXPECT_FLOAT_EQ(box.position().x, 4);

    restarted->restart();  // finished: stays finished
    box.setPosition({0, 0, 0});
    frames(30);
    EXPECT_EQ(box.position().x, 0);
    EXPECT_EQ(restartedCompletions, 1);
}

TEST_F(Tweens, ARestartedShakeSwingsAgainFromWhereItIsPut) {
    auto shake = tweens.shakePosition(box, 0.7f, {0.2f, 0, 0}, 8, 0, false, true);
    frames(10);
    // Moved while the shake is in mid-swing. The restart has to take this as its new centre, not
    // the origin it began from.
    box.setLocalPosition({5, 5, 0});
    shake->restart();
    float reach = 0;
    // Forty-two frames are exactly the 0.7 s of the shake counted from the restart, so none of the
    // ten frames before it may count.
    for (int frame = 0; frame < 42; ++frame) {
        frames(1);
        reach = std::max(reach, std::abs(box.localPosition().x - 5));
        EXPECT_EQ(box.localPosition().y, 5);
    }
    EXPECT_GT(reach, 0.1f) << "the swing starts over at full strength";
    EXPECT_EQ(box.localPosition().x, 5) << "and ends where it was put";
    EXPECT_FALSE(shake->isPlaying());
}

// Shakes are kept for reuse once finished: a reused one plays as a fresh one, and one still held is never reused.
TEST_F(Tweens, AFinishedShakeNobodyHoldsComesBackFreshAndAHeldOneNever) {
    int completions = 0;
    host::Tween* first = nullptr;
    {
        auto shake = tweens.shakePosition(box, 0.2f, {0.2f, 0, 0}, 8, 0, false, true);
        shake->setId("old").setDelay(0.1f).setLoops(2).onComplete([&] { ++completions; });
        // A plain pointer does not hold the shake. It is compared by address and not dereferenced,
        // since by then the object may serve as another shake.
        first = shake.get();
    }
    // The delay and two loops need 0.1 + 2 * 0.2 = 0.5 s, or 30 frames, so the shake is long
    // finished and back with the manager.
    frames(60);
    ASSERT_EQ(completions, 1);

    const auto again = tweens.shakePosition(box, 0.2f, {0.2f, 0, 0}, 8, 0, false, true);
    EXPECT_EQ(again.get(), first) << "the finished shake is reused";
    EXPECT_TRUE(again->id().empty());
    EXPECT_FALSE(tweens.isPlaying("old"));
    frames(1);
    EXPECT_NE(box.localPosition().x, 0) << "no delay left over";
    // Thirteen frames in all, one more than the 0.2 s need. A loop count of two left over from the
    // first use would keep it playing here.
    frames(12);
    EXPECT_FALSE(again->isPlaying()) << "one loop, not two";
    EXPECT_EQ(box.localPosition().x, 0);
    EXPECT_EQ(completions, 1) << "no callback left over";

    // The shake behind again has finished too, but the handle is still in scope, and reusing it
    // would change a tween under its holder.
    const auto next = tweens.shakePosition(box, 0.2f, {0.2f, 0, 0}, 8, 0, false, true);
    EXPECT_NE(next, again) << "a finished shake still held is not handed out";
}

}  // namespace
