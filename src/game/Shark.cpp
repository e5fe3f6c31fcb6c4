/*
 * Carries one shark through a shot, from its reset in Awake to its retirement past the board's
 * edge. Each rope it leaves adds a velocity and a position to two short histories, which are
 * searched for a path that closes on itself. Such a path, or too long a swim without touching
 * anything but ropes, earns a sideways kick that empties the histories. Touching anything else
 * also empties them, since the path is then broken. Bumps, pickups and the departure go out
 * through the reports, which must be set after Awake because Awake clears them.
 */
#include "game/Shark.h"

#include <algorithm>
#include <cmath>

#include "core/Layers.h"
#include "host/Host.h"
#include "host/Physics.h"
#include "host/Render.h"
#include "host/Tween.h"
#include "game/HostRandom.h"
#include "game/SharkIncreaserScript.h"
#include "rules/Board.h"
#include "rules/Bounces.h"
#include "themes/ThemeManager.h"

namespace sharkpack {

namespace {
using rules::kBoardEdge;
constexpr float kLeaveMargin = 0.5f;
constexpr float kLeaveSlowdown = 0.2f;
constexpr float kLeaveFadeSeconds = 0.3f;
constexpr double kLongSwimSeconds = 20;
// The newest position is the current bounce's own, so five entries hold that bounce and the four
// before it.
constexpr size_t kRememberedPositions = 5;
// The longest closed path looked for is four bounces, which reads the last eight velocities.
constexpr size_t kRememberedVelocities = 8;
constexpr size_t kBouncesThatClearAKick = 5;
constexpr float kKickForce = 14;
constexpr float kRadToDeg = 57.29578f;
constexpr int kAllRopes = 8;
}  // namespace

host::Rigidbody2D& Shark::body() {
    if (!body_) body_ = object().get<host::Rigidbody2D>();
    return *body_;
}

void Shark::Awake() {
    leftMap = false;
    wasJustStuck = false;
    swimWithoutEnemyStartTime = 0;
    // Room for the most each list holds (one more while a bounce is added), so that bounces allocate none.
    lastBounceVelsWithoutEnemy.clear();
    lastBounceVelsWithoutEnemy.reserve(kRememberedVelocities + 1);
    lastBouncePosWithoutEnemy.clear();
    lastBouncePosWithoutEnemy.reserve(kRememberedPositions + 1);
    uniqueRopeBounces.clear();
    uniqueRopeBounces.reserve(kAllRopes);
    reports_ = nullptr;
    // Both pictures as built, shown and opaque, until Start picks the theme's (a reused shark may have faded).
    for (size_t i = 0; i < 2; ++i)
        if (host::GameObject* picture = object().child(i)) {
            picture->setActive(true);
            if (auto* sprite = picture->get<host::SpriteRenderer>()) sprite->setColor(sprite->color().withAlpha(1));
        }
}

void Shark::Start() {
    collider_ = object().get<host::CircleCollider2D>();
    lastBounceVelsWithoutEnemy.clear();
    lastBouncePosWithoutEnemy.clear();
    UpdateSharkForTheme();
}

// The special theme's shark is another picture; the shark template carries both.
void Shark::UpdateSharkForTheme() {
    const bool special = ThemeManager::getInstance().IsSpecialThemeActive();
    host::GameObject* regularPicture = object().child(0);
    host::GameObject* specialPicture = object().child(1);
    if (regularPicture) regularPicture->setActive(!special);
    if (specialPicture) specialPicture->setActive(special);
}

// A start time of 0 means not launched, which keeps the long-swim check in LateUpdate switched
// off.
void Shark::Launched() { swimWithoutEnemyStartTime = host().time().time; }

void Shark::Update() {
    if (leftMap) return;
    const host::Vec3 p = object().position();
    // Half the collider's width plus the margin: with a radius of 0.3, the centre must be more
    // than 0.8 past an edge before the shark counts as gone.
    const float r = collider_->bounds().size().x * 0.5f + kLeaveMargin;
    if (p.x - r > kBoardEdge || p.x + r < -kBoardEdge || p.y - r > kBoardEdge || p.y + r < -kBoardEdge) leaveBoard();
}

void Shark::leaveBoard() {
    // Update returns early on this flag, so the departure is handled and reported once per shot.
    leftMap = true;
    // Once the clock runs faster than double speed the shark goes at once, without the slow drift
    // and fade.
    if (host().time().timeScale > 2) {
        object().retire();
    } else {
        body().setVelocity(body().velocity() * kLeaveSlowdown);
        host::Ref<host::GameObject> self(object());
        for (auto* sprite : object().getAllInChildren<host::SpriteRenderer>())
            host().tweens().fade(*sprite, 0, kLeaveFadeSeconds);
        host().waits().after(object(), kLeaveFadeSeconds, [self] {
            // The shark may be gone by the time the wait ends, so the reference is tested first.
            if (self) self->retire();
        });
    }
    if (reports_) reports_->leftMap(uniqueRopeBounces.size() >= kAllRopes);
}

void Shark::LateUpdate() {
    // Unstuck restarts this timer, so a shark that still meets only ropes is kicked again after
    // another 20 seconds. These are game seconds: at a time scale of 10 they pass in two real
    // ones.
    if (swimWithoutEnemyStartTime != 0 && host().time().time - swimWithoutEnemyStartTime > kLongSwimSeconds)
        Unstuck(body().velocity());
    face();
}

void Shark::face() {
    const host::Vec2 v = body().velocity();
    // The picture faces left when unrotated, hence the extra 180 degrees. Swimming right, with
    // velocity (1, 0), gives an angle of 0 and a rotation of 180, which would leave the shark
    // upside down, so its vertical scale is flipped below. A purely vertical velocity keeps the
    // last flip.
    object().setLocalRotation(std::atan2(v.y, v.x) * kRadToDeg + 180);
    const float vertical = object().localScale().y;
    if (v.x > 0 && vertical != -1) object().setLocalScale({1, -1, 1});
    if (v.x < 0 && vertical != 1) object().setLocalScale({1, 1, 1});
}

void Shark::OnTriggerEnter2D(host::Collider2D& other) {
    host::GameObject& pickup = other.object();
    if (pickup.layer() != layers::kPickup) return;
    auto* script = pickup.get<SharkIncreaserScript>();
    if (!script || script->acquired) return;
    // Marked before the destroy, which takes effect only at the end of the frame, so a second
    // shark touching the pickup in that frame can't take it too.
    script->acquired = true;
    pickup.destroy();
    if (reports_) reports_->tookPickup(pickup);
}

void Shark::OnCollisionEnter2D(const host::Collision2D& collision) {
    if (leftMap || !collision.gameObject) return;
    if (reports_) reports_->bumped(collision.gameObject->layer() == layers::kRaft);
}

void Shark::OnCollisionExit2D(const host::Collision2D& collision) {
    if (!collision.gameObject || collision.gameObject->layer() != layers::kRope) {
        lastBounceVelsWithoutEnemy.clear();
        lastBouncePosWithoutEnemy.clear();
        wasJustStuck = false;
        swimWithoutEnemyStartTime = host().time().time;
        return;
    }
    // Unlike the bounce histories, this list survives contact with rafts, so the eight ropes may
    // be touched at any time during the shot. The pointers are only compared.
    if (std::find(uniqueRopeBounces.begin(), uniqueRopeBounces.end(), collision.gameObject) == uniqueRopeBounces.end())
        uniqueRopeBounces.push_back(collision.gameObject);
    const host::Vec2 v = body().velocity();
    // Two exits with the same velocity, as when two ropes are left together, count as one bounce.
    if (!lastBounceVelsWithoutEnemy.empty() && v == lastBounceVelsWithoutEnemy.front()) return;
    lastBounceVelsWithoutEnemy.insert(lastBounceVelsWithoutEnemy.begin(), v);
    if (lastBounceVelsWithoutEnemy.size() > kRememberedVelocities) lastBounceVelsWithoutEnemy.pop_back();
    // A kick empties the list, so five entries mean five recorded bounces since then, and the next
    // kick no longer counts as following a recent one.
    if (lastBounceVelsWithoutEnemy.size() >= kBouncesThatClearAKick) wasJustStuck = false;
    lastBouncePosWithoutEnemy.insert(lastBouncePosWithoutEnemy.begin(), object().position().xy());
    if (lastBouncePosWithoutEnemy.size() > kRememberedPositions) lastBouncePosWithoutEnemy.pop_back();
    DetectStuckAndUnstuckIfNeeded(v);
}

void Shark::DetectStuckAndUnstuckIfNeeded(host::Vec2 bounceVel) {
    if (isStuck(2) || isStuck(4)) Unstuck(bounceVel);
}

bool Shark::isStuck(int patternDetectionLength) const {
    return rules::circlesBack(lastBounceVelsWithoutEnemy, lastBouncePosWithoutEnemy, object().position().xy(),
                              static_cast<size_t>(patternDetectionLength));
}

void Shark::Unstuck(host::Vec2 bounceVel) {
    lastBounceVelsWithoutEnemy.clear();
    lastBouncePosWithoutEnemy.clear();
    swimWithoutEnemyStartTime = host().time().time;
    const float x = bounceVel.x, y = bounceVel.y;
    const host::Vec2 a{-y, x}, b{y, -x};  // a quarter turn counter-clockwise, and clockwise
    const host::Vec3 p = object().position();
    const bool chooseA = rules::kickTurnsCounterClockwise(x, y, p.x, p.y, wasJustStuck, randomRangeOf(host().random()));
    // Normalizing makes the kick equally strong at any speed. For a velocity of (3, 4), the
    // counter-clockwise choice is (-4, 3), which becomes a force of (-11.2, 8.4).
    body().addForce((chooseA ? a : b).normalized() * kKickForce);
    // Set after the side is chosen, because that choice needs to know about the previous kick, not
    // this one.
    wasJustStuck = true;
}

}  // namespace sharkpack
