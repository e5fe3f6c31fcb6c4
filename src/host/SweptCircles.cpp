#include <algorithm>
#include <cstddef>

#include "host/PhysicsInternal.h"

namespace host {

namespace {

// Most reflections in one step; a circle wedged tighter than that waits for the next step.
constexpr int kMaxBounces = 4;
// How far a circle may drift from what it touched before the contact ends.
constexpr float kSkin = 0.005f;

using swept::Hit;
using swept::Obstacle;

// The fixture's shape where its body stands now.
Obstacle obstacleOf(const b2Fixture& fixture) {
    const b2Transform& xf = fixture.GetBody()->GetTransform();
    const b2Shape& shape = *fixture.GetShape();
    Obstacle o;
    if (shape.GetType() == b2Shape::e_circle) {
        const auto& circle = static_cast<const b2CircleShape&>(shape);
        o.shape = Obstacle::Shape::Circle;
        o.centre = fromB2(b2Mul(xf, circle.m_p));
        o.radius = circle.m_radius;
        return o;
    }
    // The host's polygons are boxes built square to their body.
    const auto& box = static_cast<const b2PolygonShape&>(shape);
    o.shape = Obstacle::Shape::Box;
    o.frame = swept::Frame::snapped(fromB2(xf.p), xf.q.c, xf.q.s);
    o.min = o.max = fromB2(box.m_vertices[0]);
    for (int k = 1; k < box.m_count; ++k) {
        const Vec2 v = fromB2(box.m_vertices[k]);
        o.min = {std::min(o.min.x, v.x), std::min(o.min.y, v.y)};
        o.max = {std::max(o.max.x, v.x), std::max(o.max.y, v.y)};
    }
    return o;
}

Vec2 velocityOf(b2Fixture& fixture) { return fromB2(fixture.GetBody()->GetLinearVelocity()); }

// Box2D's integration of forces and damping for one step.
void accelerate(SweptCircles::Mover& m, Vec2 gravity, float dt) {
    const Vec2 acceleration = gravity * m.gravityScale + m.force * m.inverseMass;
    m.force = {};
    if (acceleration != Vec2{}) m.velocity += acceleration * dt;
    if (m.damping > 0) m.velocity = m.velocity * (1.0f / (1.0f + dt * m.damping));
}

}  // namespace

SweptCircles::SweptCircles(b2World& world, const LayerMatrix& layers, std::vector<ContactEvent>& events)
    : world_(&world), layers_(&layers), events_(&events) {
    gatherer_.owner = this;
}

SweptCircles::Mover& SweptCircles::add(PhysicsBody& body) {
    body.swept = static_cast<int>(movers_.size());
    owners_.push_back(&body);
    touches_.emplace_back();
    return movers_.emplace_back();
}

void SweptCircles::remove(PhysicsBody& body) {
    const auto slot = static_cast<size_t>(body.swept);
    const size_t last = movers_.size() - 1;
    if (slot != last) {
        movers_[slot] = movers_[last];
        touches_[slot] = std::move(touches_[last]);
        owners_[slot] = owners_[last];
        owners_[slot]->swept = static_cast<int>(slot);
    }
    movers_.pop_back();
    touches_.pop_back();
    owners_.pop_back();
    body.swept = -1;
}

void SweptCircles::setActive(const PhysicsBody& body, bool active) {
    const auto slot = static_cast<size_t>(body.swept);
    movers_[slot].active = active;
    if (!active) touches_[slot].clear();
}

void SweptCircles::forget(const b2Fixture& fixture) {
    for (auto& touches : touches_)
        std::erase_if(touches, [&](const Touch& t) { return t.fixture == &fixture; });
}

void SweptCircles::step(float dt) {
    const Vec2 gravity = fromB2(world_->GetGravity());
    for (size_t i = 0; i < movers_.size(); ++i) {
        Mover& m = movers_[i];
        if (!m.active) continue;
        accelerate(m, gravity, dt);
        gather(m, dt);
        Vec2 centre = m.origin + m.offset;
        pushOut(i, centre);
        travel(i, centre, dt);
        m.origin = centre - m.offset;
        settle(i, centre);
    }
}

// Everything within this step's reach, whichever way the bounces turn it.
void SweptCircles::gather(const Mover& m, float dt) {
    candidates_.clear();
    if (!m.simulated) return;
    const Vec2 centre = m.origin + m.offset;
    const float reach = m.radius + m.velocity.length() * dt;
    b2AABB box;
    box.lowerBound = toB2(centre - Vec2{reach, reach});
    box.upperBound = toB2(centre + Vec2{reach, reach});
    gatherer_.mover = &m;
    world_->QueryAABB(&gatherer_, box);
}

bool SweptCircles::Gather::ReportFixture(b2Fixture* fixture) {
    if (owner->meets(*mover, *fixture))
        owner->candidates_.push_back({obstacleOf(*fixture), fixture, mover->trigger || fixture->IsSensor()});
    return true;
}

bool SweptCircles::meets(const Mover& m, b2Fixture& fixture) const {
    return m.simulated && isSimulated(colliderOf(fixture)) && layers_->collide(m.layer, bodyOf(fixture).layer);
}

// Something moved onto the circle between steps (a raft's tween, a teleport): out by the shortest way.
void SweptCircles::pushOut(size_t i, Vec2& centre) {
    const float radius = movers_[i].radius;
    for (const Candidate& c : candidates_) {
        if (c.trigger) continue;
        const swept::Separation s = swept::separation(c.obstacle, centre, radius);
        if (s.gap >= 0) continue;
        centre += s.normal * -s.gap;
        meetSolid(i, *c.fixture, {0, s.normal, s.point});
    }
}

void SweptCircles::travel(size_t i, Vec2& centre, float dt) {
    Mover& m = movers_[i];
    float left = 1;  // of this step's way
    for (int bounce = 0; bounce < kMaxBounces; ++bounce) {
        const Vec2 move = m.velocity * (dt * left);
        const Candidate* first = nullptr;
        Hit hit;
        for (const Candidate& c : candidates_) {
            if (c.trigger) continue;
            const auto h = swept::sweep(c.obstacle, centre, m.radius, move);
            if (h && (!first || h->t < hit.t)) {
                first = &c;
                hit = *h;
            }
        }
        const Vec2 done = first ? move * hit.t : move;
        crossTriggers(i, centre, done);
        centre += done;
        if (!first) return;
        meetSolid(i, *first->fixture, hit);
        left *= 1 - hit.t;
    }
}

void SweptCircles::crossTriggers(size_t i, Vec2 from, Vec2 move) {
    const float radius = movers_[i].radius;
    for (const Candidate& c : candidates_) {
        if (!c.trigger || touchOf(i, *c.fixture)) continue;
        if (swept::separation(c.obstacle, from, radius).gap > 0 && !swept::sweep(c.obstacle, from, radius, move))
            continue;
        touches_[i].push_back({c.fixture, true, true});
        record(movers_[i], *c.fixture, ContactEvent::Kind::Trigger, movers_[i].velocity, nullptr);
    }
}

// Reflects a circle that moves into what it touches; a new contact is told as it begins.
void SweptCircles::meetSolid(size_t i, b2Fixture& fixture, const Hit& contact) {
    Mover& m = movers_[i];
    const Vec2 before = m.velocity;
    if (swept::dot(before, contact.normal) < 0) m.velocity = swept::reflect(before, contact.normal);
    if (Touch* touch = touchOf(i, fixture)) {
        touch->fresh = true;
        return;
    }
    touches_[i].push_back({&fixture, false, true});
    record(m, fixture, ContactEvent::Kind::Enter, before, &contact);
}

// Contacts end once the circle has drifted off, or its collider or the other's stops colliding; those with a
// body switched off end untold.
void SweptCircles::settle(size_t i, Vec2 centre) {
    const Mover& m = movers_[i];
    auto& touches = touches_[i];
    for (size_t k = 0; k < touches.size();) {
        Touch& t = touches[k];
        if (stillTouching(m, t, centre)) {
            t.fresh = false;
            ++k;
            continue;
        }
        if (!t.trigger && t.fixture->GetBody()->IsEnabled())
            record(m, *t.fixture, ContactEvent::Kind::Exit, m.velocity, nullptr);
        t = touches.back();
        touches.pop_back();
    }
}

bool SweptCircles::stillTouching(const Mover& m, const Touch& touch, Vec2 centre) const {
    b2Fixture& fixture = *touch.fixture;
    if (!fixture.GetBody()->IsEnabled() || !meets(m, fixture)) return false;
    if (touch.trigger) return swept::separation(obstacleOf(fixture), centre, m.radius).gap <= 0;
    return touch.fresh || swept::separation(obstacleOf(fixture), centre, m.radius).gap <= kSkin;
}

SweptCircles::Touch* SweptCircles::touchOf(size_t i, const b2Fixture& fixture) {
    for (Touch& t : touches_[i])
        if (t.fixture == &fixture) return &t;
    return nullptr;
}

void SweptCircles::record(const Mover& m, b2Fixture& other, ContactEvent::Kind kind, Vec2 relativeTo,
                          const Hit* at) {
    ContactEvent e{m.collider, &colliderOf(other), kind, {}, {}, velocityOf(other) - relativeTo};
    if (at) {
        e.point = at->point;
        e.normal = -at->normal;
    }
    events_->push_back(e);
}

}  // namespace host
