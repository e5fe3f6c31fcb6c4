/*
 * Grows the pack through the floating pickups. A pickup taken by a shark is only counted, and
 * joins the pack when takeGains runs; one that drifts into the cave adds a shark at once. Both go
 * on to NewSharkToCave, which takes the pickup off the board's list and sends a fin home, and the
 * fin's arrival flashes the cave. createCaveFlash has to run before a fin lands, since
 * HighlightCave uses the object it makes.
 */
#include "game/Pack.h"

#include <optional>
#include <vector>

#include "game/GameBoard.h"
#include "game/GameSceneAssets.h"
#include "game/SceneAudio.h"
#include "game/Score.h"
#include "host/Host.h"
#include "host/Render.h"
#include "host/Tween.h"
#include "ui/Utilities.h"

namespace sharkpack {

namespace {
constexpr float kFinSpeed = 7.5f;  // units per second of game time
constexpr float kFinAlpha = 0.9f;
constexpr float kCaveFlashSeconds = 0.3f;
constexpr int kCaveFlashes = 4;  // an even count: the flash ends transparent again
constexpr float kCaveFlashPeriod = 0.2f;
}  // namespace

host::GameObject& Pack::restorePickup(rules::Square at) {
    host::GameObject& pickup = owner_.scene().instantiate(assets_.sharkIncreaserTemplate, GameBoard::centreOf(at));
    board_.addPickup(pickup, at);
    return pickup;
}

void Pack::createCaveFlash() {
    sharkCaveFlash_ = owner_.scene().instantiate(assets_.caveFlashTemplate);
    Utilities::setAlpha(*sharkCaveFlash_, 0);
}

// Clears the count as it adds it, so a second call adds nothing: 10 sharks with 3 gained become
// 13, and the next call answers 0.
int Pack::takeGains() {
    const int gained = sharkIncreasersGottenThisRound_;
    sharkCount_ += gained;
    sharkIncreasersGottenThisRound_ = 0;
    return gained;
}

void Pack::AdvanceSharkIncreasers() {
    if (score_.round() == 1) return;
    // Walks a copy, because NewSharkToCave removes a pickup from the board's own list during the
    // loop.
    for (const auto& ref : std::vector<host::Ref<host::GameObject>>(board_.sharkIncreasers())) {
        if (!ref) continue;
        host::GameObject& pickup = *ref;
        if (board_.AdvancePieceTowardCenter(pickup) != host::Vec2{0, 0}) continue;
        ++sharkCount_;
        board_.release(rules::kCave);  // a pickup in the cave is never a raft on it
        pickup.destroy();  // released at the end of the frame, so the fin can still start from it
        NewSharkToCave(pickup);
    }
    const std::optional<host::Vec3> spot = board_.GetRandomEnemySpawnPosition();
    if (!spot) return;
    host::GameObject& pickup = owner_.scene().instantiate(assets_.sharkIncreaserTemplate, *spot);
    board_.addPickup(pickup, rules::squareAt(spot->x, spot->y));
}

void Pack::SharkIncreaseAcquired(host::GameObject& pickup) {
    board_.release(GameBoard::squareOf(pickup));
    ++sharkIncreasersGottenThisRound_;
    NewSharkToCave(pickup);
}

void Pack::NewSharkToCave(host::GameObject& pickup) {
    board_.removePickup(pickup);
    const host::Vec3 from = pickup.position();
    host::GameObject& fin = owner_.scene().instantiate(assets_.newFinTemplate, from);
    Utilities::setAlpha(fin, kFinAlpha);
    fin.setLocalScale({from.x > 0 ? 1.0f : -1.0f, 1, 1});
    // The time follows the distance, so fins fly at one speed: from (3, 4) the length is 5 and the
    // flight takes 5 / 7.5, about 0.67 s.
    const float seconds = from.length() / kFinSpeed;
    host::Ref<host::GameObject> finRef(fin);
    owner_.host().tweens().move(fin, {0, 0, 0}, seconds)->setEase(host::Ease::Linear).onComplete([this, finRef] {
        if (finRef) finRef->destroy();
        HighlightCave();
    });
    audio_.playAudioClip(assets_.sharkupClip);
}

void Pack::HighlightCave() {
    auto& flash = *sharkCaveFlash_->get<host::SpriteRenderer>();
    host::TweenManager& tweens = owner_.host().tweens();
    // Ends a flash still running from an earlier fin, so that two fades never drive the same
    // sprite.
    tweens.killTweensOf(flash, true);
    tweens.fade(flash, 1, kCaveFlashSeconds)->setEase(host::Ease::OutFlash, kCaveFlashes, kCaveFlashPeriod);
}

}  // namespace sharkpack
