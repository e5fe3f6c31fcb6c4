#pragma once

#include <memory>

#include "host/Component.h"
#include "host/Math.h"

namespace host {

class Scene;
class GameObject;
class Rigidbody2D;
struct PhysicsBody;

// The scene's 2D physics: one body per object that has a Rigidbody2D or a
// collider, stepped by the host once per fixed step after FixedUpdate.
// Contacts found during a step reach the behaviours right after it.
class PhysicsWorld {
public:
    static constexpr int kLayerCount = 32;

    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void setGravity(Vec2 gravity);  // zero unless set

    // Which object layers meet; every pair does unless told otherwise. Layers
    // outside 0..31 have no row in the matrix and meet everything.
    void setLayersCollide(int a, int b, bool collide);
    bool layersCollide(int a, int b) const;

    void step(float dt);

    struct Impl;  // Box2D's side, known to Physics.cpp only

private:
    friend class Rigidbody2D;
    friend class Collider2D;
    std::unique_ptr<Impl> impl_;
};

// World-space axis-aligned box.
struct Bounds2D {
    Vec2 min, max;

    Vec2 center() const { return (min + max) * 0.5f; }
    Vec2 size() const { return max - min; }
};

// A shape that collides (or, as a trigger, only reports overlaps). On an
// object without a Rigidbody2D it is a static collider. Shapes follow the
// object's lossy scale.
class Collider2D : public Component {
public:
    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger);
    void setFriction(float friction);  // mixed with the other's as sqrt(a * b)
    void setRestitution(float restitution);  // bounciness, mixed as max(a, b)
    void setOffset(Vec2 offset);  // in the object's local units

    Bounds2D bounds() const;
    // The body this collider moves with, if its object has one.
    Rigidbody2D* attachedRigidbody() const;

protected:
    enum class Shape { Circle, Box };
    explicit Collider2D(Shape shape) : shape_(shape) {}
    // Re-reads the shape's size after a change.
    void reshape();

private:
    friend struct PhysicsWorld::Impl;
    void onAttached() override;
    void onReleased() override;

    Shape shape_;
    bool trigger_ = false;
    float friction_ = 0.4f;
    float restitution_ = 0;
    Vec2 offset_;
    PhysicsBody* body_ = nullptr;
};

class CircleCollider2D : public Collider2D {
public:
    CircleCollider2D() : Collider2D(Shape::Circle) {}
    float radius() const { return radius_; }
    void setRadius(float radius);  // scaled by the larger of the object's x and y scale

private:
    float radius_ = 0.5f;
};

class BoxCollider2D : public Collider2D {
public:
    BoxCollider2D() : Collider2D(Shape::Box) {}
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);

private:
    Vec2 size_{1, 1};
};

// Makes its object move under physics (dynamic), follow its own velocity
// only (kinematic) or stay put (static). Mass is set, not derived from area.
class Rigidbody2D : public Component {
public:
    enum class BodyType { Dynamic, Kinematic, Static };

    void setBodyType(BodyType type);
    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    // Acts during the next step only.
    void addForce(Vec2 force);
    void setGravityScale(float scale);
    void setMass(float mass);
    void setFixedRotation(bool fixed);
    // Moves as a swept circle rather than through Box2D, for many small, fast
    // bouncers: each step the circle sweeps along its velocity against the other
    // colliders and reflects off the first it touches (a few bounces at most), so
    // it keeps its speed, and a bounce off a face square to the axes negates one
    // velocity component exactly. Friction and restitution do not apply, what it
    // hits is not pushed, it never meets other swept circles whatever their
    // layers, and its rotation is left to code. Contacts and triggers are told as
    // for any body. Takes effect on a dynamic body whose object has exactly one
    // collider, a CircleCollider2D; until then the body stays an ordinary one.
    void setSweptCircle(bool swept);

private:
    friend struct PhysicsWorld::Impl;
    void onAttached() override;
    void onReleased() override;

    BodyType type_ = BodyType::Dynamic;
    Vec2 velocity_;
    float angularVelocity_ = 0;
    Vec2 pendingForce_;
    float gravityScale_ = 1;
    float mass_ = 1;
    bool fixedRotation_ = false;
    bool sweptCircle_ = false;
    PhysicsBody* body_ = nullptr;
};

// What a behaviour learns of a solid contact; "other" is the far side.
struct Collision2D {
    GameObject* gameObject = nullptr;   // the other object
    Collider2D* collider = nullptr;     // the other collider
    Collider2D* otherCollider = nullptr;  // this object's collider
    Rigidbody2D* rigidbody = nullptr;   // the other's body, if it has one
    Vec2 relativeVelocity;              // the other's velocity relative to this one's as they met or parted
    Vec2 point;                         // first contact point, world (zero on exit)
    Vec2 normal;                        // points from the other collider toward this one (zero on exit)
};

}  // namespace host
