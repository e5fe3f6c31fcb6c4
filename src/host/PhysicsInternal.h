#pragma once

// Box2D's side of the host physics, shared by Physics.cpp and SweptCircles.cpp; no other file includes it.

#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "host/Physics.h"
#include "host/SweptGeometry.h"

namespace host {

inline b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 fromB2(const b2Vec2& v) { return {v.x, v.y}; }

inline Collider2D& colliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

inline bool isSimulated(const Collider2D& collider) { return collider.alive() && collider.enabled(); }

// One collider's fixture on its object's body.
struct FixtureLink {
    Collider2D* collider;
    b2Fixture* fixture;
    bool simulated;  // alive and enabled, as the contact filter last saw it
};

// The one Box2D body of an object with a Rigidbody2D or colliders.
struct PhysicsBody {
    PhysicsWorld::Impl* world = nullptr;
    b2Body* body = nullptr;
    GameObject* object = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // none: a static collider
    std::vector<FixtureLink> fixtures;
    size_t index = 0;  // in the world's list
    // Slot among the swept circles, which then move it instead of Box2D; -1 when Box2D does.
    int swept = -1;
    // The object's state as last synced, so that moves made by code show.
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
    uint64_t transformStamp = 0;  // the object's world-transform stamp when position, rotation and scale were read
    int layer = 0;
    bool enabled = true;
};

inline PhysicsBody& bodyOf(b2Fixture& fixture) {
    return *reinterpret_cast<PhysicsBody*>(fixture.GetBody()->GetUserData().pointer);
}

// Which object layers meet: symmetric, every pair unless told otherwise.
class LayerMatrix {
public:
    LayerMatrix() { masks_.fill(~0u); }
    // Layers outside 0..31 have no row and meet everything.
    bool collide(int a, int b) const {
        return !inRange(a) || !inRange(b) || ((masks_[a] >> b) & 1u) != 0;
    }
    void set(int a, int b, bool collide) {
        setBit(masks_[a], b, collide);
        setBit(masks_[b], a, collide);
    }
    static bool inRange(int layer) { return layer >= 0 && layer < PhysicsWorld::kLayerCount; }

private:
    static void setBit(uint32_t& mask, int bit, bool on) { mask = on ? mask | (1u << bit) : mask & ~(1u << bit); }
    std::array<uint32_t, PhysicsWorld::kLayerCount> masks_;
};

// A contact as found during a step, told to both sides after it.
struct ContactEvent {
    enum class Kind { Enter, Exit, TriggerEnter, TriggerExit };
    Collider2D* a;
    Collider2D* b;
    Kind kind;
    Vec2 point, normal;     // normal from a toward b
    Vec2 relativeVelocity;  // b's relative to a's
};

// Dynamic bodies that move as swept circles (Rigidbody2D::setSweptCircle). Their Box2D bodies wait, switched
// off, in a world that is never stepped: each step moves each circle along its velocity against the stepped
// world's fixtures, reflecting exactly at the first touch, and keeps its contacts the way Box2D would.
class SweptCircles {
public:
    // One body, as the physics world hands it over before each step.
    struct Mover {
        Vec2 origin;  // the object's position
        Vec2 velocity;
        Vec2 force;   // acts during the next step only
        Vec2 offset;  // from the origin to the circle's centre, world
        float radius = 0;
        float inverseMass = 1;
        float gravityScale = 1;
        int layer = 0;
        bool active = true;     // its object is active
        bool simulated = true;  // its collider is alive and enabled
        bool trigger = false;
        Collider2D* collider = nullptr;
    };

    SweptCircles(b2World& world, const LayerMatrix& layers, std::vector<ContactEvent>& events);

    // Takes the body over; it gets its slot in `body.swept`.
    Mover& add(PhysicsBody& body);
    void remove(PhysicsBody& body);
    Mover& mover(const PhysicsBody& body) { return movers_[static_cast<size_t>(body.swept)]; }
    // Switching off ends its contacts untold, as Box2D does for a body switched off between steps.
    void setActive(const PhysicsBody& body, bool active);
    // Drops contacts with a fixture that is about to go.
    void forget(const b2Fixture& fixture);

    void step(float dt);

private:
    // A fixture the movers may meet this step, where it stands.
    struct Obstacle {
        swept::Obstacle shape;
        swept::Aabb bounds;
        Vec2 velocity;  // its body's
        b2Fixture* fixture;
        int layer;
        bool trigger;
    };
    struct Touch {
        b2Fixture* fixture;
        bool trigger;
        bool fresh;  // begun or renewed this step, so not over before the next
    };
    // One broad-phase query a step finds the fixtures near any mover; one instance serves every step.
    struct Survey final : b2QueryCallback {
        SweptCircles* owner = nullptr;
        bool ReportFixture(b2Fixture* fixture) override;
    };

    void survey(float dt);
    void gather(size_t i, float dt);
    void pushOut(size_t i, Vec2& centre);
    void travel(size_t i, Vec2& centre, float dt);
    void crossTriggers(size_t i, Vec2 from, Vec2 move);
    void settle(size_t i, Vec2 centre);
    void meetSolid(size_t i, const Obstacle& o, const swept::Hit& contact);
    bool isTrigger(const Mover& m, const Obstacle& o) const { return m.trigger || o.trigger; }
    const Obstacle* candidate(const b2Fixture& fixture) const;
    Touch* touchOf(size_t i, const b2Fixture& fixture);
    // `velocity` is the mover's as it met or left `other`.
    void record(const Mover& m, Vec2 velocity, b2Fixture& other, Vec2 otherVelocity, ContactEvent::Kind kind,
                const swept::Hit* at);

    b2World* world_;
    const LayerMatrix* layers_;
    std::vector<ContactEvent>* events_;
    std::vector<Mover> movers_;
    std::vector<PhysicsBody*> owners_;
    std::vector<std::vector<Touch>> touches_;  // per slot; slots left by movers keep theirs, empty
    // Rebuilt each step.
    std::vector<Obstacle> obstacles_;
    swept::BoxGrid grid_;
    std::vector<uint32_t> candidates_;  // the obstacles the current mover may meet
    bool triggersNear_ = false;         // among them
    Survey surveyor_;
};

}  // namespace host
