#include <algorithm>
#include <cstddef>

#include "host/PhysicsInternal.h"

namespace host {

namespace {

// Most reflections in one step; a circle wedged tighter than that waits for the next step.
constexpr int kMaxBounces = 4;
// How far a circle may drift from what it touched before the contact ends.
constexpr float kSkin = 0.005f;
// Room for a mover's contacts at once, made with its slot.
constexpr size_t kTouchesReserved = 8;
constexpr size_t kObstaclesReserved = 512;
constexpr size_t kEventsReserved = 1024;
constexpr size_t kGridItemsReserved = 8192;

using swept::Aabb;
using swept::Hit;

// The fixture's shape where its body stands now.
swept::Obstacle shapeOf(const b2Fixture& fixture) {
    const b2Transform& xf = fixture.GetBody()->GetTransform();
    const b2Shape& shape = *fixture.GetShape();
    swept::Obstacle o;
    if (shape.GetType() == b2Shape::e_circle) {
        const auto& circle = static_cast<const b2CircleShape&>(shape);
        o.shape = swept::Obstacle::Shape::Circle;
        o.centre = fromB2(b2Mul(xf, circle.m_p));
        o.radius = circle.m_radius;
        return o;
    }
    // The host's polygons are boxes built square to their body.
    const auto& box = static_cast<const b2PolygonShape&>(shape);
    o.shape = swept::Obstacle::Shape::Box;
    o.frame = swept::Frame::snapped(fromB2(xf.p), xf.q.c, xf.q.s);
    o.min = o.max = fromB2(box.m_vertices[0]);
    for (int k = 1; k < box.m_count; ++k) {
        const Vec2 v = fromB2(box.m_vertices[k]);
        o.min = {std::min(o.min.x, v.x), std::min(o.min.y, v.y)};
        o.max = {std::max(o.max.x, v.x), std::max(o.max.y, v.y)};
    }
    return o;
}

// Box2D's integration of forces for one step (no body here is damped).
void accelerate(SweptCircles::Mover& m, Vec2 gravity, float dt) {
    const Vec2 acceleration = gravity * m.gravityScale + m.force * m.inverseMass;
    m.force = {};
    if (acceleration != Vec2{}) m.velocity += acceleration * dt;
}

// Everything the circle may come within contact distance of this step, whichever way its bounces turn it.
Aabb reachOf(const SweptCircles::Mover& m, float dt) {
    const Vec2 centre = m.origin + m.offset;
    const float reach = m.radius + m.velocity.length() * dt + kSkin;
    return {centre - Vec2{reach, reach}, centre + Vec2{reach, reach}};
}

// Where a circle of `radius` goes when its centre moves from `from` by `move`.
Aabb sweptBounds(Vec2 from, Vec2 move, float radius) {
    const Vec2 to = from + move;
    return {{std::min(from.x, to.x) - radius, std::min(from.y, to.y) - radius},
            {std::max(from.x, to.x) + radius, std::max(from.y, to.y) + radius}};
}

}  // namespace

SweptCircles::SweptCircles(b2World& world, const LayerMatrix& layers, std::vector<ContactEvent>& events)
    : world_(&world), layers_(&layers), events_(&events) {
    surveyor_.owner = this;
    // Room for a crowded board from the start, so that a scene's first shots step without allocating.
    obstacles_.reserve(kObstaclesReserved);
    candidates_.reserve(kObstaclesReserved);
    events_->reserve(kEventsReserved);
    grid_.reserve(kGridItemsReserved);
}

SweptCircles::Mover& SweptCircles::add(PhysicsBody& body) {
    const size_t slot = movers_.size();
    body.swept = static_cast<int>(slot);
    owners_.push_back(&body);
    // Slots keep their touch lists when their movers go, so that the next ones touch without allocating.
    if (slot == touches_.size()) touches_.emplace_back().reserve(kTouchesReserved);
    return movers_.emplace_back();
}

void SweptCircles::remove(PhysicsBody& body) {
    const auto slot = static_cast<size_t>(body.swept);
    const size_t last = movers_.size() - 1;
    if (slot != last) {
        movers_[slot] = movers_[last];
        std::swap(touches_[slot], touches_[last]);
        owners_[slot] = owners_[last];
        owners_[slot]->swept = static_cast<int>(slot);
    }
    movers_.pop_back();
    touches_[last].clear();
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
    survey(dt);
    for (size_t i = 0; i < movers_.size(); ++i) {
        Mover& m = movers_[i];
        if (!m.active) continue;
        gather(i, dt);
        Vec2 centre = m.origin + m.offset;
        pushOut(i, centre);
        travel(i, centre, dt);
        m.origin = centre - m.offset;
        settle(i, centre);
    }
}

// Speeds the movers up, then asks the broad phase once for every fixture within reach of any of them and files
// each under the grid cells from which a mover could reach it.
void SweptCircles::survey(float dt) {
    const Vec2 gravity = fromB2(world_->GetGravity());
    obstacles_.clear();
    Aabb area{};
    float reachSum = 0, farthest = 0;
    int reaching = 0;
    for (Mover& m : movers_) {
        if (!m.active) continue;
        accelerate(m, gravity, dt);
        if (!m.simulated) continue;
        const Aabb reach = reachOf(m, dt);
        area = reaching == 0 ? reach
                             : Aabb{{std::min(area.low.x, reach.low.x), std::min(area.low.y, reach.low.y)},
                                    {std::max(area.high.x, reach.high.x), std::max(area.high.y, reach.high.y)}};
        const float half = (reach.high.x - reach.low.x) / 2;
        reachSum += half;
        farthest = std::max(farthest, half);
        ++reaching;
    }
    if (reaching == 0) return;
    b2AABB query;
    query.lowerBound = toB2(area.low);
    query.upperBound = toB2(area.high);
    world_->QueryAABB(&surveyor_, query);
    const Vec2 grow{farthest + kSkin, farthest + kSkin};  // with room for rounding at the cell edges
    grid_.build(area, 2 * reachSum / static_cast<float>(reaching), static_cast<uint32_t>(obstacles_.size()),
                [&](uint32_t k) { return Aabb{obstacles_[k].bounds.low - grow, obstacles_[k].bounds.high + grow}; });
}

bool SweptCircles::Survey::ReportFixture(b2Fixture* fixture) {
    if (!isSimulated(colliderOf(*fixture))) return true;
    const swept::Obstacle shape = shapeOf(*fixture);
    owner->obstacles_.push_back({shape, swept::boundsOf(shape), fromB2(fixture->GetBody()->GetLinearVelocity()),
                                 fixture, bodyOf(*fixture).layer, fixture->IsSensor()});
    return true;
}

void SweptCircles::gather(size_t i, float dt) {
    candidates_.clear();
    triggersNear_ = false;
    const Mover& m = movers_[i];
    if (!m.simulated) return;
    const Aabb reach = reachOf(m, dt);
    grid_.visit(m.origin + m.offset, [&](uint32_t k) {
        const Obstacle& o = obstacles_[k];
        if (!o.bounds.overlaps(reach) || !layers_->collide(m.layer, o.layer)) return;
        candidates_.push_back(k);
        triggersNear_ = triggersNear_ || isTrigger(m, o);
    });
}

// Something moved onto the circle between steps (a raft's tween, a teleport): out by the shortest way. One
// that starts touching is in contact too.
void SweptCircles::pushOut(size_t i, Vec2& centre) {
    const Mover& m = movers_[i];
    for (uint32_t k : candidates_) {
        const Obstacle& o = obstacles_[k];
        if (isTrigger(m, o) || !o.bounds.overlaps(sweptBounds(centre, {}, m.radius))) continue;
        const swept::Separation s = swept::separation(o.shape, centre, m.radius);
        if (s.gap > 0) continue;
        centre += s.normal * -s.gap;
        meetSolid(i, o, {0, s.normal, s.point});
    }
}

void SweptCircles::travel(size_t i, Vec2& centre, float dt) {
    Mover& m = movers_[i];
    float left = 1;  // of this step's way
    for (int bounce = 0; bounce < kMaxBounces; ++bounce) {
        const Vec2 move = m.velocity * (dt * left);
        const Aabb path = sweptBounds(centre, move, m.radius);
        const Obstacle* first = nullptr;
        Hit hit;
        for (uint32_t k : candidates_) {
            const Obstacle& o = obstacles_[k];
            if (isTrigger(m, o) || !o.bounds.overlaps(path)) continue;
            const auto h = swept::sweep(o.shape, centre, m.radius, move);
            if (h && (!first || h->t < hit.t)) {
                first = &o;
                hit = *h;
            }
        }
        const Vec2 done = first ? move * hit.t : move;
        if (triggersNear_) crossTriggers(i, centre, done);
        centre += done;
        if (!first) return;
        meetSolid(i, *first, hit);
        left *= 1 - hit.t;
    }
}

void SweptCircles::crossTriggers(size_t i, Vec2 from, Vec2 move) {
    const Mover& m = movers_[i];
    const Aabb path = sweptBounds(from, move, m.radius);
    for (uint32_t k : candidates_) {
        const Obstacle& o = obstacles_[k];
        if (!isTrigger(m, o) || !o.bounds.overlaps(path) || touchOf(i, *o.fixture)) continue;
        if (swept::separation(o.shape, from, m.radius).gap > 0 && !swept::sweep(o.shape, from, m.radius, move))
            continue;
        touches_[i].push_back({o.fixture, true, true});
        record(m, m.velocity, *o.fixture, o.velocity, ContactEvent::Kind::TriggerEnter, nullptr);
    }
}

// Reflects a circle that moves into what it touches; a new contact is told as it begins, with the velocity the
// circle met it with.
void SweptCircles::meetSolid(size_t i, const Obstacle& o, const Hit& contact) {
    Mover& m = movers_[i];
    const Vec2 met = m.velocity;
    if (swept::dot(met, contact.normal) < 0) m.velocity = swept::reflect(met, contact.normal);
    if (Touch* touch = touchOf(i, *o.fixture)) {
        touch->fresh = true;
        return;
    }
    touches_[i].push_back({o.fixture, false, true});
    record(m, met, *o.fixture, o.velocity, ContactEvent::Kind::Enter, &contact);
}

// Contacts end once the circle has drifted off, or either collider stops meeting the other (out of this
// step's obstacles); those with a body switched off end untold.
void SweptCircles::settle(size_t i, Vec2 centre) {
    const Mover& m = movers_[i];
    auto& touches = touches_[i];
    for (size_t k = 0; k < touches.size();) {
        Touch& t = touches[k];
        const Obstacle* o = candidate(*t.fixture);
        const float gap = o ? swept::separation(o->shape, centre, m.radius).gap : 0;
        if (o && (t.trigger ? gap <= 0 : t.fresh || gap <= kSkin)) {
            t.fresh = false;
            ++k;
            continue;
        }
        b2Body& body = *t.fixture->GetBody();
        if (body.IsEnabled())
            record(m, m.velocity, *t.fixture, fromB2(body.GetLinearVelocity()),
                   t.trigger ? ContactEvent::Kind::TriggerExit : ContactEvent::Kind::Exit, nullptr);
        t = touches.back();
        touches.pop_back();
    }
}

const SweptCircles::Obstacle* SweptCircles::candidate(const b2Fixture& fixture) const {
    for (uint32_t k : candidates_)
        if (obstacles_[k].fixture == &fixture) return &obstacles_[k];
    return nullptr;
}

SweptCircles::Touch* SweptCircles::touchOf(size_t i, const b2Fixture& fixture) {
    for (Touch& t : touches_[i])
        if (t.fixture == &fixture) return &t;
    return nullptr;
}

void SweptCircles::record(const Mover& m, Vec2 velocity, b2Fixture& other, Vec2 otherVelocity,
                          ContactEvent::Kind kind, const Hit* at) {
    ContactEvent e{m.collider, &colliderOf(other), kind, {}, {}, otherVelocity - velocity};
    if (at) {
        e.point = at->point;
        e.normal = -at->normal;
    }
    events_->push_back(e);
}

}  // namespace host
