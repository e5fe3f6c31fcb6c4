/*
 * Runs a particle effect on the game clock. Each Update first ages and moves the living particles
 * and then emits new ones, so those emitted there start at age 0. What is drawn and what drives
 * the motion lie in two vectors that must grow, compact and clear together, since an index stands
 * for the same particle in both.
 */
#include "host/Particles.h"

#include <algorithm>
#include <cmath>

#include "host/GameObject.h"
#include "host/Host.h"

namespace host {

namespace {
constexpr float kTwoPi = 6.28318530717958647692f;
}

// An equal or reversed range gives min and draws no number from the generator, so the ranges
// decide how many numbers an emission uses up.
float FloatRange::pick(Random& random) const { return max > min ? random.range(min, max) : min; }

void ParticleSystem::Start() {
    if (playOnAwake) play();
}

void ParticleSystem::Update() {
    const float dt = host().time().deltaTime;
    if (dt <= 0) return;
    simulate(dt);
    advanceEmission(dt);
}

void ParticleSystem::play() {
    if (emitting_) return;
    emitting_ = true;
    cycleTime_ = 0;
    pendingEmission_ = 0;
    emit(burstCount);
}

void ParticleSystem::stop(bool clear) {
    emitting_ = false;
    // Without clear, Update goes on simulating the living ones, as simulate does not look at
    // emitting_.
    if (!clear) return;
    particles_.clear();
    motion_.clear();
}

void ParticleSystem::simulate(float dt) {
    const Color endColor = colorOverLifetime.value_or(startColor);
    // Compacts in place and keeps the order: kept never passes i, so no particle is overwritten
    // before it is read.
    size_t kept = 0;
    for (size_t i = 0; i < particles_.size(); ++i) {
        Motion motion = motion_[i];
        motion.age += dt;
        if (motion.age >= motion.lifetime) continue;
        Particle particle = particles_[i];
        // Exact for constant acceleration, whatever the frame length.
        particle.position += motion.velocity * dt + gravity * (0.5f * dt * dt);
        // Comes after the position, which needs the velocity at the start of the frame. With
        // velocity 2, gravity -10 and dt 0.1 the particle moves 0.15 and leaves with velocity 1.
        motion.velocity += gravity * dt;
        const float t = motion.age / motion.lifetime;
        particle.color = lerp(startColor, endColor, t);
        particle.size = motion.startSize * lerp(1.0f, sizeOverLifetime, t);
        particles_[kept] = particle;
        motion_[kept] = motion;
        ++kept;
    }
    particles_.resize(kept);
    motion_.resize(kept);
}

void ParticleSystem::advanceEmission(float dt) {
    const auto emitSteadily = [this](float seconds) {
        // The fraction carries over: a rate of 50 over 0.03 seconds owes 1.5, so one is emitted
        // and 0.5 waits.
        pendingEmission_ += std::max(emissionRate, 0.0f) * seconds;
        const int due = static_cast<int>(pendingEmission_);
        pendingEmission_ -= static_cast<float>(due);
        emit(due);
    };
    // One frame may cross several cycles. With duration 1, cycleTime_ 0.75 and dt 0.5, the first
    // pass ends the cycle after 0.25 seconds and the next cycle bursts and runs for the other
    // 0.25.
    while (emitting_) {
        const float left = std::max(duration - cycleTime_, 0.0f);
        if (dt < left) {
            emitSteadily(dt);
            cycleTime_ += dt;
            return;
        }
        emitSteadily(left);
        dt -= left;
        // A cycle without length cannot repeat.
        if (!loop || duration <= 0) {
            emitting_ = false;
            return;
        }
        cycleTime_ = 0;
        emit(burstCount);
    }
}

void ParticleSystem::emit(int count) {
    // Whatever exceeds the cap is lost, not made up for later.
    count = std::min(count, maxParticles - static_cast<int>(particles_.size()));
    if (count <= 0) return;
    Random& random = host().random();
    const Vec2 origin = object().position().xy();
    // Room for a burst at once rather than step by step; a system played again keeps it.
    const auto makeRoom = [count](auto& list) {
        const size_t needed = list.size() + static_cast<size_t>(count);
        if (needed > list.capacity()) list.reserve(std::max(needed, list.capacity() * 2));
    };
    makeRoom(particles_);
    makeRoom(motion_);
    for (int i = 0; i < count; ++i) {
        const float angle = random.range(0.0f, kTwoPi);
        const Vec2 direction{std::cos(angle), std::sin(angle)};
        const float offset = shape.radius * std::sqrt(random.value());  // uniform over the disc
        const float speed = startSpeed.pick(random);
        const float lifetime = startLifetime.pick(random);
        const float size = startSize.pick(random);
        particles_.push_back({origin + direction * offset, size, 0, startColor});
        motion_.push_back({direction * speed, 0, lifetime, size});
    }
}

}  // namespace host
