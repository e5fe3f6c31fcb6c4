#pragma once

#include <optional>
#include <vector>

#include "host/Component.h"
#include "host/Math.h"
#include "host/Sprite.h"

namespace host {

class Random;

// One live particle as the renderer draws it.
struct Particle {
    Vec2 position;  // world units
    float size = 0.1f;  // world units
    float rotation = 0;  // degrees
    Color color;
};

// A start value picked uniformly from [min, max]; min == max gives a fixed value.
struct FloatRange {
    float min = 0, max = 0;

    float pick(Random& random) const;
};

// A small emitter for effects such as splashes: a burst when a cycle starts,
// then a steady rate until the cycle's duration is over. Particles leave a disc
// around the object in random directions and then live in world space (moving
// the object does not drag them along). Runs on the game clock, so time scale
// freezes or speeds it; randomness comes from the host's generator.
class ParticleSystem : public Behaviour {
public:
    struct Circle {
        float radius = 0;  // world units; 0 emits from the object's position
    };

    SpriteRef sprite;  // none draws round dots
    int sortingOrder = 0;

    float duration = 1;  // seconds of one emission cycle
    bool loop = false;   // start a new cycle (with its burst) when one ends, until stopped
    FloatRange startLifetime{1, 1};  // seconds
    FloatRange startSpeed{1, 1};     // world units per second
    FloatRange startSize{0.1f, 0.1f};
    Color startColor;
    std::optional<Color> colorOverLifetime;  // colour at the end of life, faded to linearly; none keeps startColor
    float sizeOverLifetime = 1;              // size multiplier at the end of life
    Vec2 gravity;                            // world units per second squared
    int burstCount = 0;                      // emitted at once when a cycle starts
    float emissionRate = 0;                  // per second during a cycle
    Circle shape;
    bool playOnAwake = true;  // play on the object's first frame
    int maxParticles = 1000;  // emission pauses while this many are alive

    // Starts a cycle unless one is running; particles still alive stay.
    void play();
    // Stops emitting; with `clear` every live particle goes at once, otherwise they live out their lives.
    void stop(bool clear = false);
    bool isEmitting() const { return emitting_; }
    // Emitting or with particles alive.
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    float mainDuration() const { return duration; }

    const std::vector<Particle>& particles() const { return particles_; }

    void Start() override;
    void Update() override;

private:
    struct Motion {
        Vec2 velocity;
        float age = 0;
        float lifetime = 0;
        float startSize = 0;
    };

    void simulate(float dt);
    void advanceEmission(float dt);
    void emit(int count);

    std::vector<Particle> particles_;  // drawn; index-aligned with motion_
    std::vector<Motion> motion_;
    float cycleTime_ = 0;
    float pendingEmission_ = 0;  // fraction of a particle owed by the rate
    bool emitting_ = false;
};

}  // namespace host
