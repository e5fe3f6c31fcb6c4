/*
 * Plays the game unattended by sending the same pointer input a person would. On each frame
 * GameWatch reads the state of the game, Autoplay chooses a gesture if none is under way, and
 * InputQueue delivers that gesture's steps over the following frames. Each finished game is
 * written out as a line, and reaching the limit on games quits the host. GameWatch has to observe
 * before anything else asks it, as its answers rest on the game found in that frame.
 */
#include "app/Autoplay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <ostream>

#include "game/GameSceneScript.h"
#include "host/Camera.h"
#include "host/Host.h"
#include "host/Render.h"
#include "persistence/SavedData.h"
#include "ui/DialogScript.h"

namespace app {

namespace {

constexpr int kThinkFrames = 6;       // a player looks at the board a moment before aiming
constexpr int kDragFrames = 5;        // the pull lasts this many frames
constexpr float kDragShare = 0.3f;    // the pull's length, as a share of the screen's shorter side
// The aim is turned by a random angle of up to this much to either side.
constexpr float kAimNoiseDegrees = 4;

// The raft nearest the cave at the board's centre, or failing that any pickup; none on an empty board.
std::optional<host::Vec2> targetOf(const sharkpack::GameSceneScript& game) {
    std::optional<host::Vec2> best;
    float bestReach = std::numeric_limits<float>::max();
    // The rafts are gone through first, and the pickups count only if no raft was found, however
    // near a pickup lies.
    for (const auto* pieces : {&game.board().enemySquares(), &game.board().sharkIncreasers()}) {
        for (const auto& piece : *pieces) {
            if (!piece) continue;
            const host::Vec3 p = piece->position();
            // Distance is counted in square rings around the centre, with a hundredth of the
            // straight distance to settle ties within a ring. A piece at (3, 0) scores 3.03 and
            // one at (3, 3) about 3.04, so the first is chosen.
            const float reach = std::max(std::abs(p.x), std::abs(p.y)) + std::hypot(p.x, p.y) * 0.01f;
            if (reach >= bestReach) continue;
            bestReach = reach;
            best = host::Vec2{p.x, p.y};
        }
        if (best) return best;
    }
    return best;
}

// Reads the save object directly and takes missing statistics as 0.
int statSunk() {
    const sharkpack::SaveObject& save = sharkpack::SavedData::getInstance().saveObject();
    return save.gameStats ? save.gameStats->chumDestroyCount : 0;
}

}  // namespace

// The delay counts from the delivery of the step before it, not from the moment of queueing. A
// negative delay becomes 0.
void InputQueue::then(int framesLater, Step step) { steps_.emplace_back(std::max(framesLater, 0), std::move(step)); }

void InputQueue::tap(int finger, host::Vec2 at, int holdFrames) {
    then(0, [finger, at](host::Host& h) { h.input().pointerDown(finger, at); });
    then(holdFrames, [finger, at](host::Host& h) { h.input().pointerUp(finger, at); });
}

void InputQueue::drag(int finger, host::Vec2 from, host::Vec2 to, int frames) {
    // At least one move is needed, as the count is also the divisor below. With 5 frames the
    // finger goes down, moves on each of the next five frames by a fifth of the way, and comes up
    // on the sixth.
    frames = std::max(frames, 1);
    then(0, [finger, from](host::Host& h) { h.input().pointerDown(finger, from); });
    for (int i = 1; i <= frames; ++i) {
        const host::Vec2 at = from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames));
        then(1, [finger, at](host::Host& h) { h.input().pointerMove(finger, at); });
    }
    then(1, [finger, to](host::Host& h) { h.input().pointerUp(finger, to); });
}

// Delivers steps until one still has to wait, and takes one frame off that wait. A step with a
// wait of 2 therefore runs two calls after the one before it, and steps with a wait of 0 run in
// the same call.
void InputQueue::deliverDue(host::Host& host) {
    while (!steps_.empty()) {
        auto& [wait, step] = steps_.front();
        if (wait > 0) {
            --wait;
            return;
        }
        // The step is moved out and removed before it runs, so it may queue further steps without
        // disturbing the one being run.
        const Step due = std::move(step);
        steps_.pop_front();
        due(host);
    }
}

host::Vec2 screenCentreOf(const host::GameObject& object) { return host::screenPointOf(object); }

bool pressable(const host::GameObject& object) {
    const auto* button = object.getInChildren<host::Button>();
    return object.activeInHierarchy() && button && button->interactable && button->activeAndEnabled();
}

void GameWatch::observe(const host::Host& host) {
    // The end of a game is reported for a single call only, so it has to be picked up before the
    // next one.
    justEnded_ = false;
    sharkpack::GameSceneScript* game = host.scene() ? sharkpack::GameSceneScript::find(*host.scene()) : nullptr;
    game_ = game && game->board().laid() ? game : nullptr;
    if (!game_) return;
    // A different game object means a new game. Every count for the game starts afresh, and the
    // launch time found now becomes the baseline, so that it is not taken for a turn.
    if (gameObject_.get() != &game_->object()) {
        gameObject_ = game_->object();
        ++gamesStarted_;
        lastLaunch_ = game_->launcher().unscaledLaunchStartTime();
        endSeen_ = false;
        turnsThisGame_ = 0;
        sunkAtStart_ = statSunk();
    }
    // A launch shows as a change of the start time. Going from 0 to 12.5 counts a turn, and going
    // back to 0 only moves the baseline.
    if (game_->launcher().unscaledLaunchStartTime() != lastLaunch_) {
        lastLaunch_ = game_->launcher().unscaledLaunchStartTime();
        if (lastLaunch_ != 0) {  // a launch; the turn advance sets it back to 0
            ++turns_;
            ++turnsThisGame_;
        }
    }
    const sharkpack::Score& score = game_->score();
    const bool over = score.roundOver() || score.round() >= sharkpack::GameSceneScript::maxRound;
    // The end counts once the dialog is up, and endSeen_ keeps the frames after that from counting
    // the same game again.
    if (over && !endSeen_ && sharkpack::DialogScript::IsShowing(game_->dialog())) {
        endSeen_ = justEnded_ = true;
        ++gamesEnded_;
    }
}

bool GameWatch::aiming() const { return game_ && game_->aiming().aimingShark() && !game_->session().inGamePaused(); }

bool GameWatch::inMenu() const { return game_ && game_->session().inGamePaused() && game_->inGameMenu(); }

// Gives the first button that can be pressed, or null while the game is paused, when the menu has
// to be dealt with instead.
host::GameObject* GameWatch::dialogButton() const {
    if (!game_ || game_->session().inGamePaused() || !game_->dialog()) return nullptr;
    const auto* dialog = game_->dialog()->get<sharkpack::DialogScript>();
    if (!dialog || !dialog->IsShowing() || !dialog->butts) return nullptr;
    for (const auto& button : *dialog->butts)
        if (button && pressable(*button)) return button.get();
    return nullptr;
}

// The save keeps a lifetime count, so the game's share is the difference from its start: 57 now
// and 50 then gives 7. A count that has dropped below the start gives 0.
int GameWatch::raftsSunkThisGame() const { return std::max(statSunk() - sunkAtStart_, 0); }

// Apart from the game's own stream, even under the same seed.
Autoplay::Autoplay(std::ostream& out, AutoplayLimits limits, uint64_t seed)
    : out_(out), limits_(limits), rng_(seed ^ 0x9e3779b97f4a7c15ull) {}

void Autoplay::beforeFrame(host::Host& host) {
    if (finished_) return;
    watch_.observe(host);
    if (watch_.gameJustEnded()) recordEnd(host);
    if (finished_) return;
    // A new gesture is chosen only when the last one is fully delivered, so two never overlap. Its
    // first step goes out in this same frame.
    if (input_.empty()) act(host);
    input_.deliverDue(host);
}

void Autoplay::recordEnd(host::Host& host) {
    // The game is there to read, because an end is only reported while one is being watched.
    const sharkpack::GameSceneScript& game = *watch_.game();
    const int score = game.score().round();
    scoreSum_ += score;
    bestScore_ = std::max(bestScore_, score);
    out_ << "game " << watch_.gamesEnded() << ": score " << score << ", turns " << watch_.turnsThisGame()
         << ", sharks " << game.pack().sharkCount() << ", rafts sunk " << watch_.raftsSunkThisGame() << '\n'
         << std::flush;
    // Without a limit on games this never stops the run.
    if (limits_.games && watch_.gamesEnded() >= *limits_.games) {
        finished_ = true;
        host.quit();
    }
}

void Autoplay::act(host::Host& host) {
    // Counts calls in a row that find the game waiting for a shot, and anything else starts it
    // again from 0. The shot comes on the seventh such call.
    aimingFrames_ = watch_.aiming() ? aimingFrames_ + 1 : 0;
    // A dialog is answered before the menu, and the menu before any shot.
    if (host::GameObject* button = watch_.dialogButton()) {
        input_.tap(0, screenCentreOf(*button), 2);
    } else if (watch_.inMenu()) {
        host::GameObject* play = host.scene()->find("PlayButt");
        if (play && pressable(*play)) input_.tap(0, screenCentreOf(*play), 2);
    } else if (aimingFrames_ > kThinkFrames) {
        shoot(host);
        aimingFrames_ = 0;
    }
}

void Autoplay::shoot(host::Host& host) {
    const sharkpack::GameSceneScript& game = *watch_.game();
    // The shark is there because the last watch found the game aiming; shoot must not be called
    // otherwise.
    const host::Vec3 shark = game.aiming().aimingShark()->position();
    const host::Vec2 target = targetOf(game).value_or(host::Vec2{0, 1});
    host::Vec2 aim = target - host::Vec2{shark.x, shark.y};
    // A target right at the shark has no direction, and dividing by its length would give no
    // usable aim, so the shot goes straight up.
    if (aim.length() < 1e-3f) aim = {0, 1};
    aim = host::rotate(aim / aim.length(), rng_.range(-kAimNoiseDegrees, kAimNoiseDegrees));
    const host::ScreenInfo& screen = host.screen();
    const host::Vec2 from{screen.width * 0.5f, screen.height * 0.5f};
    // On a screen of 1080 by 1920 the pull starts at (540, 960) and is 0.3 × 1080 = 324 long,
    // which stays within the screen in every direction.
    const float pull = kDragShare * static_cast<float>(std::min(screen.width, screen.height));
    // The pack flies against the pull, as from a slingshot.
    input_.drag(0, from, from - aim * pull, kDragFrames);
}

void Autoplay::report(const host::Host& host) {
    // The steady clock does not jump when the system time is changed, so the speed stays right on
    // long runs.
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    const double simulated = host.time().unscaledTime;
    const int games = watch_.gamesEnded();
    char line[256];
    // Both divisions are guarded, so a run without a finished game reports a mean of 0. 600
    // simulated seconds in 60 real ones print as 10×.
    std::snprintf(line, sizeof line,
                  "autoplay: %d games, mean score %.1f, best %d, turns %d, simulated %.1f s in %.1f s (%.0f\u00d7 "
                  "real time)",
                  games, games ? static_cast<double>(scoreSum_) / games : 0.0, bestScore_, watch_.turns(), simulated,
                  wall, wall > 0 ? simulated / wall : 0.0);
    out_ << line << '\n' << std::flush;
}

}  // namespace app
