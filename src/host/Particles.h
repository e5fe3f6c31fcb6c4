#pragma once

#include <vector>

#include "host/Component.h"
#include "host/Math.h"
#include "host/Sprite.h"

namespace host {

// One live particle as the renderer draws it.
struct Particle {
    Vec2 position;  // world units
    float size = 0.1f;  // world units
    float rotation = 0;  // degrees
    Color color;
};

// Placeholder until the particle effects land: the renderer draws particles().
class ParticleSystem : public Behaviour {
public:
    SpriteRef sprite;  // none draws round dots
    int sortingOrder = 0;
    const std::vector<Particle>& particles() const { return particles_; }

private:
    std::vector<Particle> particles_;
};

}  // namespace host
