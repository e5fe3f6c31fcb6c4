#pragma once

#include <unordered_map>
#include <vector>

#include "host/Component.h"
#include "host/Math.h"

namespace host {
class Rigidbody2D;
class CircleCollider2D;
}  // namespace host

namespace sharkpack {

class GameSceneScript;

// One shark of a shot: faces where it swims, takes pickups, reports its bumps,
// remembers the ropes it touched, leaves the board, and is kicked out of
// endless bounce cycles.
class Shark : public host::Behaviour {
public:
    bool leftMap = false;
    bool wasJustStuck = false;
    double swimWithoutEnemyStartTime = 0;  // game clock
    std::vector<host::Vec2> lastBounceVelsWithoutEnemy;  // newest first
    std::vector<host::Vec2> lastBouncePosWithoutEnemy;   // newest first, at most 5
    GameSceneScript* gameSceneScript = nullptr;
    std::unordered_map<const void*, bool> uniqueRopeBounces;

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

    host::Rigidbody2D* body_ = nullptr;          // looked up on first use
    host::CircleCollider2D* collider_ = nullptr;
};

}  // namespace sharkpack
