/*
 * Plays the game with seeded random input until a set number of events has been spent. Each frame
 * beforeFrame() updates the watch, may start one event, and then delivers the steps due from the
 * queues. An event is mostly a series of steps laid out ahead in the queue of one finger, or in
 * the shared queue for focus, pause and screen changes. After the last event the queues run empty
 * before the host is told to quit.
 */
#include "app/Monkey.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <ostream>
#include <utility>
#include <vector>

#include "game/GameSceneScript.h"
#include "host/Host.h"
#include "host/Render.h"
#include "ui/DialogScript.h"

namespace app {

namespace {

// At 0.12 a new event starts about every eighth frame, when neither patience below has run out.
constexpr float kEventChance = 0.12f;  // chance that a frame starts a new event
constexpr int kMenuPatience = 60;      // frames in the menu before the back key closes it
constexpr int kAimPatience = 20;       // frames of a waiting shot before the next event is a pull
constexpr float kEdgeBand = 50;        // pixels at the top and bottom where aiming never starts
// How many pixels beyond the screen's edges a touch may land.
constexpr float kOffscreenReach = 400;

// Portrait and landscape phones and tablets, and a squat one.
constexpr host::ScreenInfo kScreens[] = {
    {540, 960, 160}, {720, 1280, 320}, {1080, 1920, 480}, {960, 540, 160}, {1280, 720, 320},
    {768, 1024, 160}, {1024, 768, 160}, {600, 800, 160}, {320, 480, 120}, {1440, 3200, 560},
};

}  // namespace

Monkey::Monkey(std::ostream& out, uint64_t seed, long long events) : out_(out), rng_(seed), budget_(events) {}

void Monkey::beforeFrame(host::Host& host) {
    if (finished_) return;
    ++frames_;
    watch_.observe(host);
    // Both counters hold consecutive frames: one frame outside the menu, or without a waiting
    // shot, starts them again from zero.
    menuFrames_ = watch_.inMenu() ? menuFrames_ + 1 : 0;
    aimFrames_ = watch_.aiming() ? aimFrames_ + 1 : 0;
    if (events_ < budget_) {
        // The back key waits for idle fingers, since a touch under way could close the menu first
        // and the key would then act on the game.
        if (menuFrames_ > kMenuPatience && fingersIdle(host)) {
            ++events_;
            menuFrames_ = 0;
            host.input().pressBack();
        } else if (aimFrames_ > kAimPatience) {
            // Whatever else goes on, the turns keep coming, as they do for someone playing.
            if (perform(Act::Shot, host)) {
                ++events_;
                aimFrames_ = 0;
            }
        } else if (rng_.value() < kEventChance) {
            startEvent(host);
        }
    }
    // Runs even when the budget is spent, so that held fingers come up and a pause or lost focus
    // is undone before the end.
    for (InputQueue& finger : fingers_) finger.deliverDue(host);
    keys_.deliverDue(host);
    if (events_ < budget_ || !keys_.empty() || !fingersIdle(host)) return;
    finished_ = true;
    host.quit();
}

void Monkey::startEvent(host::Host& host) {
    // Shots come most often, so that turns keep coming between everything else.
    static constexpr std::pair<int, Act> kActs[] = {
        {12, Act::Tap},   {10, Act::Drag},  {20, Act::Shot}, {5, Act::EdgeBand}, {5, Act::Offscreen},
        {6, Act::TwoFingers}, {3, Act::Cancel}, {4, Act::Back}, {3, Act::Focus},  {3, Act::Pause},
        {4, Act::Menu},   {12, Act::Button}, {2, Act::Resize},
    };
    // The weights add up to 89, so a shot has 20 chances in 89. A pick of 25 passes Tap (13 left)
    // and Drag (3 left) and lands on Shot, as 3 is below 20.
    int total = 0;
    for (const auto& [weight, act] : kActs) total += weight;
    int pick = rng_.range(0, total);
    for (const auto& [weight, act] : kActs) {
        if (pick < weight) {
            // An act that can't be done now costs nothing from the budget, and no other is tried
            // in its place this frame.
            if (perform(act, host)) ++events_;
            return;
        }
        pick -= weight;
    }
}

// Idle means both that no finger has steps waiting and that the host counts no touch.
bool Monkey::fingersIdle(host::Host& host) const {
    for (const InputQueue& finger : fingers_)
        if (!finger.empty()) return false;
    return host.input().touchCount() == 0;
}

// Tries the fingers in a circle from a random one, for example 2, 3, 0, 1, so that use is spread
// over them. `finger` is changed even when all are busy: use it only when the result is not null.
InputQueue* Monkey::freeFinger(int& finger) {
    const int first = rng_.range(0, kFingers);
    for (int i = 0; i < kFingers; ++i) {
        finger = (first + i) % kFingers;
        if (fingers_[finger].empty()) return &fingers_[finger];
    }
    return nullptr;
}

host::Vec2 Monkey::onScreen(const host::Host& host) {
    const host::ScreenInfo& s = host.screen();
    return {rng_.range(0.0f, static_cast<float>(s.width)), rng_.range(0.0f, static_cast<float>(s.height))};
}

// Picks a side (left, right, below, above) and a point at least one pixel beyond it. On a screen
// 540 wide, the right side gives x from 541 to 940. Left and right also reach past the top and
// bottom, which covers the corners.
host::Vec2 Monkey::offScreen(const host::Host& host) {
    const host::ScreenInfo& s = host.screen();
    const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
    switch (rng_.range(0, 4)) {
    case 0: return {rng_.range(-kOffscreenReach, -1.0f), rng_.range(-kOffscreenReach, h + kOffscreenReach)};
    case 1: return {rng_.range(w + 1, w + kOffscreenReach), rng_.range(-kOffscreenReach, h + kOffscreenReach)};
    case 2: return {rng_.range(0.0f, w), rng_.range(-kOffscreenReach, -1.0f)};
    default: return {rng_.range(0.0f, w), rng_.range(h + 1, h + kOffscreenReach)};
    }
}

bool Monkey::tapRandomButton(host::Host& host) {
    std::vector<host::GameObject*> buttons;
    if (host.scene())
        host.scene()->forEachObject([&](host::GameObject& o) {
            if (o.get<host::Button>() && pressable(o)) buttons.push_back(&o);
        });
    int finger = 0;
    InputQueue* queue = buttons.empty() ? nullptr : freeFinger(finger);
    if (!queue) return false;
    // The tap's place is fixed here; a button that moves before the finger lands may be missed.
    queue->tap(finger, screenCentreOf(*buttons[rng_.range(0, static_cast<int>(buttons.size()))]), rng_.range(1, 4));
    return true;
}

// Queues or performs one act and returns whether it counts as an event. The first switch holds the
// acts that need no finger or look for one themselves; those left over go on to the second with a
// free finger in hand.
bool Monkey::perform(Act act, host::Host& host) {
    const host::ScreenInfo& screen = host.screen();
    const float width = static_cast<float>(screen.width), height = static_cast<float>(screen.height);
    int finger = 0, second = 0;
    InputQueue* queue = nullptr;
    switch (act) {
    case Act::Back: {
        // In play the back key leaves the game; keep it to the menu and dialogs, where it closes them, and to
        // moments when no finger is about to close them first.
        const bool closes =
            watch_.inMenu() || (watch_.game() && sharkpack::DialogScript::IsShowing(watch_.game()->dialog()));
        if (!closes || !fingersIdle(host)) return false;
        host.input().pressBack();  // now, not after queued key steps: by then the menu may have closed
        return true;
    }
    case Act::Focus:
    case Act::Pause: {
        const bool focus = act == Act::Focus;
        // The change and its undoing go into the one queue together, so a later pause, focus
        // change or resize comes after both and can't split the pair.
        keys_.then(0, [focus](host::Host& h) { focus ? h.setFocus(false) : h.setPaused(true); });
        keys_.then(rng_.range(1, 30), [focus](host::Host& h) { focus ? h.setFocus(true) : h.setPaused(false); });
        return true;
    }
    case Act::Resize: {
        const host::ScreenInfo next = kScreens[rng_.range(0, static_cast<int>(std::size(kScreens)))];
        keys_.then(0, [next](host::Host& h) { h.setScreen(next); });
        return true;
    }
    case Act::Menu: {
        host::GameObject* menu = host.scene() ? host.scene()->find("MenuButton") : nullptr;
        // The finger is looked for last, once the button is known to be pressable.
        if (!menu || !pressable(*menu) || !(queue = freeFinger(finger))) return false;
        queue->tap(finger, screenCentreOf(*menu), rng_.range(1, 4));
        return true;
    }
    case Act::Button: return tapRandomButton(host);
    default: break;
    }
    if (!(queue = freeFinger(finger))) return false;
    switch (act) {
    case Act::Tap: queue->tap(finger, onScreen(host), rng_.range(1, 6)); break;
    case Act::Drag: queue->drag(finger, onScreen(host), onScreen(host), rng_.range(1, 40)); break;
    case Act::Shot: {
        // Starts in the middle of the screen and pulls in any direction by up to 0.6 of the
        // shorter side. On 540x960, x starts between 108 and 432 and the pull is at most 324 long,
        // so it may end off the screen.
        const host::Vec2 from{rng_.range(0.2f, 0.8f) * width, rng_.range(0.2f, 0.8f) * height};
        const float angle = rng_.range(0.0f, 6.2831853f), length = rng_.range(10.0f, 0.6f * std::min(width, height));
        queue->drag(finger, from, from + host::Vec2{std::cos(angle), std::sin(angle)} * length, rng_.range(1, 15));
        break;
    }
    case Act::EdgeBand: {
        const float y = rng_.value() < 0.5f ? rng_.range(0.0f, kEdgeBand) : rng_.range(height - kEdgeBand, height);
        queue->drag(finger, {rng_.range(0.0f, width), y}, onScreen(host), rng_.range(1, 20));
        break;
    }
    case Act::Offscreen:
        if (rng_.value() < 0.5f)
            queue->tap(finger, offScreen(host), rng_.range(1, 4));
        else
            queue->drag(finger, offScreen(host), rng_.value() < 0.5f ? onScreen(host) : offScreen(host), rng_.range(1, 20));
        break;
    case Act::TwoFingers: {
        queue->drag(finger, onScreen(host), onScreen(host), rng_.range(2, 20));
        // The first finger's queue now holds its drag, so this finds a different one. If none is
        // free the act goes on with one finger, and still counts.
        if (InputQueue* other = freeFinger(second)) {
            // An empty step only passes time, so the second finger can come down later than the
            // first.
            other->then(rng_.range(0, 5), [](host::Host&) {});
            other->drag(second, onScreen(host), onScreen(host), rng_.range(2, 20));
        }
        break;
    }
    case Act::Cancel: {
        const host::Vec2 at = onScreen(host);
        // The lambdas run in later frames, so they hold copies of the finger and the place. This
        // touch ends in a cancel and never in an up.
        queue->then(0, [finger, at](host::Host& h) { h.input().pointerDown(finger, at); });
        queue->then(rng_.range(1, 5), [finger](host::Host& h) { h.input().pointerCancel(finger); });
        break;
    }
    default: break;
    }
    return true;
}

void Monkey::report(const host::Host&) {
    out_ << "monkey: " << events_ << " events, " << watch_.turns() << " turns, " << watch_.gamesStarted() << " games, "
         << frames_ << " frames" << '\n'
         << std::flush;
}

}  // namespace app
