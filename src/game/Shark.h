#pragma once

#include <functional>
#include <vector>

#include "host/Component.h"
#include "host/Math.h"

namespace host {
class Rigidbody2D;
class CircleCollider2D;
}  // namespace host

namespace sharkpack {

// What a shark tells the game: it left the board (having touched every rope, or not), it bumped into a raft or
// something else, it took a pickup.
struct SharkReports {
    std::function<void(bool wasWrestler)> leftMap;
    std::function<void(bool isFloat)> bumped;
    std::function<void(host::GameObject& pickup)> tookPickup;
};

// One shark of a shot: faces where it swims, takes pickups, reports its bumps,
// remembers the ropes it touched, leaves the board, and is kicked out of
// endless bounce cycles.
class Shark : public host::Behaviour {
public:
    bool leftMap = false;
    bool wasJustStuck = false;
    double swimWithoutEnemyStartTime = 0;  // game clock
    std::vector<host::Vec2> lastBounceVelsWithoutEnemy;  // newest first, at most 8
    std::vector<host::Vec2> lastBouncePosWithoutEnemy;   // newest first, at most 5
    std::vector<const void*> uniqueRopeBounces;          // each rope touched, once

    // Set by the game as it releases the shark, before it can touch anything; the reports outlive it.
    void reportTo(const SharkReports& reports) { reports_ = &reports; }

    // A shark of the pack starts each shot as new, whether made for it or reused from an earlier one.
    void Awake() override;
    void Start() override;
    void UpdateSharkForTheme();
    void Launched();
    void Update() override;
    void LateUpdate() override;
    void OnTriggerEnter2D(host::Collider2D& other) override;
    void OnCollisionEnter2D(const host::Collision2D& collision) override;
    void OnCollisionExit2D(const host::Collision2D& collision) override;

    void DetectStuckAndUnstuckIfNeeded(host::Vec2 bounceVel);
    bool isStuck(int patternDetectionLength) const;
    void Unstuck(host::Vec2 bounceVel);

private:
    host::Rigidbody2D& body();
    void leaveBoard();
    void face();

    const SharkReports* reports_ = nullptr;
    host::Rigidbody2D* body_ = nullptr;          // looked up on first use
    host::CircleCollider2D* collider_ = nullptr;
};

}  // namespace sharkpack
