#pragma once

namespace host {

class Scene;

// Placeholder until the Box2D world lands.
class PhysicsWorld {
public:
    explicit PhysicsWorld(Scene&) {}
    void step(float) {}
};

struct Collision2D {};
class Collider2D {};

}  // namespace host
