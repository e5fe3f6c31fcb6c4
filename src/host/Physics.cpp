/*
 * Ties the colliders and rigidbodies of game objects to Box2D and steps them. An object's
 * components share one PhysicsBody, found through their body_ pointers; its Box2D body sits in the
 * stepped world or, for a swept circle, in the parked one. A step reads changes from the objects,
 * advances Box2D and then the swept circles, writes poses back, and last hands the gathered
 * contact events to behaviours. Component setters store their value and pass it on if a body
 * exists, so they also work before attachment.
 */
#include "host/Physics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <cassert>
#include <string>
#include <typeinfo>
#include <vector>

#include "host/GameObject.h"
#include "host/PhysicsInternal.h"
#include "host/Scene.h"

namespace host {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Approach speed above which restitution applies. Box2D's default (1 unit/s)
// would let slow sharks stick to ropes instead of bouncing off.
constexpr float kBounceThreshold = 0.01f;
// Box2D cannot build a box thinner than this.
constexpr float kMinHalfExtent = b2_linearSlop;
// Zero and negative masses are raised to this, which keeps the inverse mass finite.
constexpr float kMinMass = 1e-4f;

b2BodyType toB2(Rigidbody2D::BodyType type) {
    switch (type) {
        case Rigidbody2D::BodyType::Dynamic: return b2_dynamicBody;
        case Rigidbody2D::BodyType::Kinematic: return b2_kinematicBody;
        case Rigidbody2D::BodyType::Static: return b2_staticBody;
    }
    return b2_staticBody;
}

Vec2 scaled(Vec2 v, Vec2 scale) { return {v.x * scale.x, v.y * scale.y}; }
// Sizes and scales may be negative, as on a mirrored object, but extents must not be.
Vec2 magnitude(Vec2 v) { return {std::abs(v.x), std::abs(v.y)}; }
Vec2 scaleOf(const GameObject& object) { return object.lossyScale().xy(); }

// Which components are behaviours, remembered per dynamic type: contacts come by the hundred each step, and a
// failed dynamic_cast per component each time would cost more than the rest of their delivery.
class BehaviourTypes {
public:
    // The dynamic type alone decides the answer, so one dynamic_cast per type is enough and the
    // later static_cast is valid. Types that are not behaviours are remembered too, since theirs
    // are the casts that fail.
    Behaviour* asBehaviour(Component& component) {
        const std::type_info* type = &typeid(component);
        for (const Known& k : known_)
            if (k.type == type) return k.behaviour ? static_cast<Behaviour*>(&component) : nullptr;
        auto* behaviour = dynamic_cast<Behaviour*>(&component);
        known_.push_back({type, behaviour != nullptr});
        return behaviour;
    }

private:
    struct Known {
        const std::type_info* type;
        bool behaviour;
    };
    std::vector<Known> known_;
};

}  // namespace

// Listens to and filters the contacts of the stepped world. The parked world gets neither listener
// nor filter, as it is never stepped.
struct PhysicsWorld::Impl final : b2ContactListener, b2ContactFilter {
    using EventKind = ContactEvent::Kind;

    Scene* scene;
    b2World world{b2Vec2(0, 0)};
    // Never stepped: the Box2D bodies of swept circles wait here, out of the way of every step's walks.
    b2World parked{b2Vec2(0, 0)};
    LayerMatrix layers;
    // Dense, so that the per-step sync is a straight walk.
    std::vector<std::unique_ptr<PhysicsBody>> bodies;
    std::vector<std::unique_ptr<PhysicsBody>> spareBodies;  // so that objects reused in play allocate none
    std::vector<ContactEvent> events;
    // Holds on to the three members named here, so it is declared after them and destroyed before
    // them.
    SweptCircles sweptCircles{world, layers, events};
    BehaviourTypes behaviourTypes;
    // True just while the two solvers run. The contact callbacks use it to tell real contacts from
    // those that Box2D begins or ends because a body was edited.
    bool stepping = false;

    explicit Impl(Scene& owner) : scene(&owner) {
        world.SetContactListener(this);
        world.SetContactFilter(this);
        // Tweened ropes and rafts must push resting sharks, which Box2D won't do for sleepers.
        world.SetAllowSleeping(false);
    }

    // Runs in the destructor's body because the worlds and movers, from which velocities are still
    // read, go right after it.
    ~Impl() override { carryOverPersistent(); }

    bool layersCollide(int a, int b) const { return layers.collide(a, b); }

    // --- Bodies and fixtures ---

    static PhysicsBody* existingBody(const GameObject& object) {
        // No table maps objects to bodies: the first component that carries a body pointer answers
        // for the whole object. A pointer left behind would therefore bring back a body that is
        // gone.
        for (auto& component : object.components()) {
            if (auto* rb = dynamic_cast<Rigidbody2D*>(component.get()); rb && rb->body_) return rb->body_;
            if (auto* collider = dynamic_cast<Collider2D*>(component.get()); collider && collider->body_)
                return collider->body_;
        }
        return nullptr;
    }

    PhysicsBody& bodyFor(GameObject& object) {
        if (PhysicsBody* existing = existingBody(object)) return *existing;
        std::unique_ptr<PhysicsBody> owned = takeSpareBody();
        PhysicsBody& b = *owned;
        b.world = this;
        b.object = &object;
        // The body's own slot in the list, which lets destroyBody remove it without a search.
        b.index = bodies.size();
        b.position = object.position().xy();
        b.rotation = object.rotation();
        b.scale = scaleOf(object);
        b.layer = object.layer();
        b.enabled = object.activeInHierarchy();
        b2BodyDef def;
        // Each body starts static, and attaching a rigidbody sets the real type. An object with
        // colliders alone thus stays immovable.
        def.type = b2_staticBody;
        def.position = toB2(b.position);
        def.angle = b.rotation * kDegToRad;
        def.enabled = b.enabled;
        // The way back from a Box2D body to its PhysicsBody. A PhysicsBody lives on the heap, so
        // its address holds while the list grows or is reordered.
        def.userData.pointer = reinterpret_cast<uintptr_t>(&b);
        b.body = world.CreateBody(&def);
        bodies.push_back(std::move(owned));
        return b;
    }

    std::unique_ptr<PhysicsBody> takeSpareBody() {
        if (spareBodies.empty()) return std::make_unique<PhysicsBody>();
        std::unique_ptr<PhysicsBody> b = std::move(spareBodies.back());
        spareBodies.pop_back();
        // The vector is taken out, emptied and put back around the reset, so the storage survives
        // but the old links do not.
        std::vector<FixtureLink> fixtures = std::move(b->fixtures);  // keeps its storage
        fixtures.clear();
        *b = PhysicsBody{};
        b->fixtures = std::move(fixtures);
        return b;
    }

    // The swept circles are told first, while the fixtures still exist. Then the components lose
    // their pointers, so that their own later release finds no body and does nothing, and last the
    // Box2D body is destroyed.
    void destroyBody(PhysicsBody& b) {
        if (b.swept >= 0)
            sweptCircles.remove(b);
        else
            for (auto& link : b.fixtures) sweptCircles.forget(*link.fixture);
        for (auto& link : b.fixtures) link.collider->body_ = nullptr;
        if (b.rigidbody) b.rigidbody->body_ = nullptr;
        // Asks the body for its world, since it may be in the stepped one or the parked one.
        b.body->GetWorld()->DestroyBody(b.body);
        const size_t index = b.index;
        // The last body fills the gap: removing index 1 of 4 moves index 3 to 1 and corrects its
        // index. The order of the list is therefore not stable.
        if (index + 1 != bodies.size()) {
            std::swap(bodies[index], bodies.back());
            bodies[index]->index = index;
        }
        spareBodies.push_back(std::move(bodies.back()));
        bodies.pop_back();
    }

    void attach(Rigidbody2D& rb) {
        PhysicsBody& b = bodyFor(rb.object());
        if (b.rigidbody && b.rigidbody->alive()) return;  // one body per object: a second stays inert
        // A dead rigidbody that is not yet released still points here. Cutting it off keeps its
        // release from detaching the body under the new one.
        if (b.rigidbody) b.rigidbody->body_ = nullptr;
        b.rigidbody = &rb;
        rb.body_ = &b;
        // Must come before updateSweep, which takes a new mover's velocity from the Box2D body.
        applyRigidbody(b);
        updateSweep(b);
    }

    void attach(Collider2D& collider) {
        PhysicsBody& b = bodyFor(collider.object());
        // A body that this collider makes a swept circle waits parked from the start: its fixture never
        // passes through the stepped world's broad phase.
        if (b.swept < 0 && b.fixtures.empty() && collider.shape_ == Collider2D::Shape::Circle && wantsSweepOnce(b))
            move(b, parked, false);
        collider.body_ = &b;
        b.fixtures.push_back({&collider, createFixture(b, collider), isSimulated(collider)});
        // Box2D recomputes the mass from the area when a fixture is added, so the chosen mass is
        // put back.
        applyMass(b);
        // A second collider ends the sweep, as only a single circle can be swept; the body then
        // returns to the stepped world.
        updateSweep(b);
    }

    void detach(Rigidbody2D& rb) {
        PhysicsBody& b = *rb.body_;
        // With the object dying or no collider left, nothing needs the body any more. Otherwise
        // the colliders live on as a static body.
        if (!b.object->alive() || b.fixtures.empty()) {
            destroyBody(b);
            return;
        }
        rb.body_ = nullptr;
        b.rigidbody = nullptr;
        // The rigidbody is already cleared, so wantsSweep says no and a swept body returns to the
        // stepped world. That replaces b.body, and the type is then set on the new one.
        updateSweep(b);
        b.body->SetType(b2_staticBody);
    }

    void detach(Collider2D& collider) {
        PhysicsBody& b = *collider.body_;
        // The first component released from a dying object takes the whole body along; destroyBody
        // clears the pointers of the others.
        if (!b.object->alive()) {
            destroyBody(b);
            return;
        }
        auto link = std::find_if(b.fixtures.begin(), b.fixtures.end(),
                                 [&](const FixtureLink& l) { return l.collider == &collider; });
        if (b.swept < 0) sweptCircles.forget(*link->fixture);
        b.body->DestroyFixture(link->fixture);
        b.fixtures.erase(link);
        collider.body_ = nullptr;
        if (b.fixtures.empty() && !b.rigidbody) {
            destroyBody(b);
            return;
        }
        // Removing a fixture makes Box2D recompute the mass too. Going from two colliders to one
        // circle can also start a sweep.
        applyMass(b);
        updateSweep(b);
    }

    void applyRigidbody(PhysicsBody& b) {
        const Rigidbody2D& rb = *b.rigidbody;
        b2Body& body = *b.body;
        // The type goes first because Box2D ignores velocities set on static bodies. The mass goes
        // last because changing the type or the fixed rotation recomputes it from the area.
        body.SetType(toB2(rb.type_));
        body.SetLinearVelocity(toB2(rb.velocity_));
        body.SetAngularVelocity(rb.angularVelocity_ * kDegToRad);
        body.SetGravityScale(rb.gravityScale_);
        body.SetFixedRotation(rb.fixedRotation_);
        applyMass(b);
    }

    // Box2D derives mass from area; ours is set per body, so keep the shape's
    // distribution and rescale it to the chosen mass.
    static void applyMass(PhysicsBody& b) {
        if (!b.rigidbody || b.body->GetType() != b2_dynamicBody) return;
        // Starts again from the shapes' own mass, so repeated calls do not build on an earlier
        // rescale. A shape mass of 4 with inertia 2 and a target of 1 gives a factor of 0.25 and
        // an inertia of 0.5.
        b.body->ResetMassData();
        b2MassData data;
        b.body->GetMassData(&data);
        const float target = std::max(b.rigidbody->mass_, kMinMass);
        // Without fixtures there may be no mass to divide by; the body then gets its target mass
        // and keeps its inertia as it is.
        if (data.mass > 0) data.I *= target / data.mass;
        data.mass = target;
        b.body->SetMassData(&data);
    }

    static Vec2 scaledCenter(const Collider2D& c, Vec2 scale) { return scaled(c.offset_, scale); }
    // A circle stays a circle under uneven scale and takes the larger factor: radius 0.5 at scale
    // (2, -3) gives 1.5.
    static float scaledRadius(const CircleCollider2D& c, Vec2 scale) {
        const Vec2 s = magnitude(scale);
        return std::abs(c.radius()) * std::max(s.x, s.y);
    }
    // Size (2, 1) at scale (-1, 3) gives half extents of (1, 1.5).
    static Vec2 scaledHalfSize(const BoxCollider2D& c, Vec2 scale) {
        return scaled(magnitude(c.size()), magnitude(scale)) * 0.5f;
    }

    // The casts trust that the shape matches the collider's shape_, which createFixture ensures by
    // choosing both from the same field. The centre is in the body's own space, so the body's
    // angle turns it.
    static void fillShape(b2Shape& shape, const Collider2D& c, Vec2 scale) {
        const Vec2 center = scaledCenter(c, scale);
        if (c.shape_ == Collider2D::Shape::Circle) {
            auto& circle = static_cast<b2CircleShape&>(shape);
            circle.m_p = toB2(center);
            circle.m_radius = scaledRadius(static_cast<const CircleCollider2D&>(c), scale);
            return;
        }
        const Vec2 half = scaledHalfSize(static_cast<const BoxCollider2D&>(c), scale);
        static_cast<b2PolygonShape&>(shape).SetAsBox(std::max(half.x, kMinHalfExtent),
                                                     std::max(half.y, kMinHalfExtent), toB2(center), 0);
    }

    static b2Fixture* createFixture(PhysicsBody& b, const Collider2D& c) {
        // Both can live on the stack because Box2D clones the shape when it creates the fixture.
        b2CircleShape circle;
        b2PolygonShape box;
        b2Shape& shape = c.shape_ == Collider2D::Shape::Circle ? static_cast<b2Shape&>(circle) : box;
        fillShape(shape, c, b.scale);
        b2FixtureDef def;
        def.shape = &shape;
        def.friction = c.friction_;
        def.restitution = c.restitution_;
        def.restitutionThreshold = kBounceThreshold;
        // Equal for all fixtures, so that area alone spreads the mass among them; applyMass then
        // sets the total.
        def.density = 1;
        def.isSensor = c.trigger_;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
        return b.body->CreateFixture(&def);
    }

    // For attached colliders only: the search result is used unchecked, relying on body_ being set
    // exactly while the body holds a link for the collider.
    static FixtureLink& linkOf(const Collider2D& c) {
        auto& fixtures = c.body_->fixtures;
        return *std::find_if(fixtures.begin(), fixtures.end(), [&](const FixtureLink& l) { return l.collider == &c; });
    }

    // Shapes are edited in place so that touching contacts live on (no
    // spurious exit and re-enter when a collider grows or moves).
    void reshape(PhysicsBody& b) {
        for (auto& link : b.fixtures) fillShape(*link.fixture->GetShape(), *link.collider, b.scale);
        b.body->SetTransform(b.body->GetPosition(), b.body->GetAngle());  // refreshes the broad-phase boxes
        // A new size or centre changes the distribution that the chosen mass is spread over.
        applyMass(b);
        // The mover keeps its own copy of radius and offset, which would otherwise stay at the old
        // shape.
        if (b.swept >= 0) shapeSwept(b);
    }

    // Touching contacts keep the friction and restitution they were made with.
    static void refreshContacts(b2Fixture& fixture) {
        for (b2ContactEdge* edge = fixture.GetBody()->GetContactList(); edge; edge = edge->next) {
            b2Contact& contact = *edge->contact;
            // The list belongs to the body, so contacts of its other fixtures turn up here as
            // well.
            if (contact.GetFixtureA() != &fixture && contact.GetFixtureB() != &fixture) continue;
            contact.ResetFriction();
            contact.ResetRestitution();
        }
    }

    // Box2D keeps its decision for a pair it already knows, so a changed layer matrix has no
    // effect on it until the fixtures are filtered again.
    void refilterAll() {
        for (auto& b : bodies)
            for (auto& link : b->fixtures) link.fixture->Refilter();
    }

    // --- Swept circles ---

    static bool wantsSweep(const PhysicsBody& b) {
        return wantsSweepOnce(b) && b.fixtures.size() == 1 &&
               b.fixtures[0].collider->shape_ == Collider2D::Shape::Circle;
    }
    // Whether a single circle collider would make the body a swept circle.
    static bool wantsSweepOnce(const PhysicsBody& b) {
        const Rigidbody2D* rb = b.rigidbody;
        return rb && rb->alive() && rb->sweptCircle_ && rb->type_ == Rigidbody2D::BodyType::Dynamic;
    }

    // Hands the body to the swept circles or back to Box2D, where it stands and as it moves. Either way its
    // contacts end untold, as when Box2D switches a body off between steps.
    void updateSweep(PhysicsBody& b) {
        const bool wanted = wantsSweep(b);
        // Nothing happens when the state already fits, so callers can run this after any change
        // that might matter.
        if (wanted == (b.swept >= 0)) return;
        if (wanted) {
            for (auto& link : b.fixtures) sweptCircles.forget(*link.fixture);
            SweptCircles::Mover& m = sweptCircles.add(b);
            m.origin = fromB2(b.body->GetPosition());
            m.velocity = fromB2(b.body->GetLinearVelocity());
            // attach may have parked the body already, before its fixture was made.
            if (b.body->GetWorld() != &parked) move(b, parked, false);
            shapeSwept(b);
            configureSwept(b);
            return;
        }
        // A copy, not a reference, because the mover is removed on the next line.
        const SweptCircles::Mover m = sweptCircles.mover(b);
        sweptCircles.remove(b);
        // During a sweep the mover holds the current origin and velocity and the Box2D body falls
        // behind. They are written back before move copies the body.
        b.body->SetTransform(toB2(m.origin), b.rotation * kDegToRad);
        b.body->SetLinearVelocity(toB2(m.velocity));
        move(b, world, b.enabled);
    }

    // Box2D bodies cannot change worlds: a copy is made there, fixtures and all, and the old one goes, its
    // contacts ending untold.
    void move(PhysicsBody& b, b2World& to, bool enabled) {
        // Carries over just what is listed here: a further property set on Box2D bodies must be
        // added, or it is lost whenever a sweep starts or ends.
        b2Body& old = *b.body;
        b2BodyDef def;
        def.type = old.GetType();
        def.position = old.GetPosition();
        def.angle = old.GetAngle();
        def.linearVelocity = old.GetLinearVelocity();
        def.angularVelocity = old.GetAngularVelocity();
        def.linearDamping = old.GetLinearDamping();
        def.fixedRotation = old.IsFixedRotation();
        def.bullet = old.IsBullet();
        def.gravityScale = old.GetGravityScale();
        def.enabled = enabled;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&b);
        b.body = to.CreateBody(&def);
        // The old fixtures die with the old body, so each link is pointed at a new one built from
        // its collider.
        for (auto& link : b.fixtures) link.fixture = createFixture(b, *link.collider);
        applyMass(b);
        old.GetWorld()->DestroyBody(&old);
    }

    // The circle as its mover sees it, read again when it is reshaped or turned.
    void shapeSwept(const PhysicsBody& b) {
        SweptCircles::Mover& m = sweptCircles.mover(b);
        const auto& circle = static_cast<const b2CircleShape&>(*b.fixtures.front().fixture->GetShape());
        const Vec2 offset = fromB2(circle.m_p);
        // The mover has no rotation, so the offset is stored already turned: (1, 0) on a body at
        // 90 degrees becomes about (0, 1). Every turn must therefore come through here again.
        m.offset = offset == Vec2{} ? offset : rotate(offset, b.rotation);
        m.radius = circle.m_radius;
    }

    // What the mover needs of the components that code may change at any time, read afresh before each step.
    void configureSwept(const PhysicsBody& b) {
        SweptCircles::Mover& m = sweptCircles.mover(b);
        const Rigidbody2D& rb = *b.rigidbody;
        const FixtureLink& link = b.fixtures.front();
        // A mass of 0 counts as kMinMass, giving an inverse of about 10000 rather than a division
        // by zero.
        m.inverseMass = 1 / std::max(rb.mass_, kMinMass);
        m.gravityScale = rb.gravityScale_;
        m.layer = b.layer;
        m.active = b.enabled;
        m.simulated = link.simulated;
        m.trigger = link.collider->trigger_;
        m.collider = link.collider;
    }

    // For a swept circle the mover is the one to ask, since the velocity of its parked body is not
    // kept current.
    Vec2 velocityOf(const PhysicsBody& b) {
        return b.swept >= 0 ? sweptCircles.mover(b).velocity : fromB2(b.body->GetLinearVelocity());
    }

    // --- Stepping ---

    // Brings each body in line with its object: activity, rigidbody removal,
    // scale, layer, collider switches, and moves made by code.
    void syncIn(PhysicsBody& b) {
        const GameObject& object = *b.object;
        const bool active = object.activeInHierarchy();
        if (active != b.enabled) {
            b.enabled = active;
            if (b.swept >= 0)
                sweptCircles.setActive(b, active);
            else
                b.body->SetEnabled(active);
        }
        // Later changes are not lost on an inactive body: the stamp, layer and pose remembered
        // here stay old, so the differences show when it becomes active again.
        if (!active) return;
        if (b.rigidbody && !b.rigidbody->alive()) {  // released at frame end
            // A dead rigidbody no longer wants a sweep, so this brings the body back to the
            // stepped world, where it stands still until the release.
            updateSweep(b);
            b.body->SetType(b2_staticBody);
        }

        // An object whose transform nothing touched since the last read keeps its pose, scale included.
        const uint64_t stamp = object.worldTransformStamp();
        const bool moved = stamp != b.transformStamp;
        b.transformStamp = stamp;
        if (const Vec2 scale = moved ? scaleOf(object) : b.scale; scale != b.scale) {
            // Set before reshape, which builds the shapes from b.scale.
            b.scale = scale;
            reshape(b);
        }
        const bool relayered = object.layer() != b.layer;
        b.layer = object.layer();
        for (auto& link : b.fixtures) {
            const bool simulated = isSimulated(*link.collider);
            // A new layer affects every fixture, a collider switch just its own. Fixtures with
            // neither change are skipped, because filtering again has a cost.
            if (!relayered && simulated == link.simulated) continue;
            link.simulated = simulated;
            link.fixture->Refilter();
        }

        const Vec2 position = moved ? object.position().xy() : b.position;
        const float rotation = moved ? object.rotation() : b.rotation;
        // Compared with the pose remembered from the last sync, so what the step itself wrote does
        // not count as a move by code.
        if (position != b.position || rotation != b.rotation) {
            const bool turned = rotation != b.rotation;
            b.position = position;
            b.rotation = rotation;
            if (b.swept < 0) {
                // Puts the body there at once and leaves its velocity alone.
                b.body->SetTransform(toB2(position), rotation * kDegToRad);
            } else {
                sweptCircles.mover(b).origin = position;
                if (turned) shapeSwept(b);
            }
        }
        // Last, because it copies the layer, activity and collider switch settled above.
        if (b.swept >= 0) configureSwept(b);
    }

    // Moving bodies write their pose back to their objects.
    void syncOut(PhysicsBody& b) {
        if (!b.enabled) return;
        if (b.swept >= 0) {
            const Vec2 p = sweptCircles.mover(b).origin;
            // A circle that did not move leaves its object's transform untouched.
            if (p != b.position) place(b, p, std::nullopt);
            return;
        }
        // A step does not move static bodies, so their objects need no writing.
        if (b.body->GetType() == b2_staticBody) return;
        place(b, fromB2(b.body->GetPosition()), b.body->GetAngle() * kRadToDeg);
    }

    // Swept circles leave their rotation to code.
    static void place(PhysicsBody& b, Vec2 p, std::optional<float> rotation) {
        GameObject& object = *b.object;
        // Physics knows no depth, so the object's own z is kept.
        object.setPosition({p.x, p.y, object.position().z});
        if (rotation) object.setRotation(*rotation);
        // Read after the writes, so that the next syncIn does not take them for a move by code.
        b.transformStamp = object.worldTransformStamp();
        if (!object.parent()) {
            b.position = p;
            if (rotation) b.rotation = *rotation;
            return;
        }
        // Under a parent the round trip through local space may round; remember what reads back.
        b.position = object.position().xy();
        b.rotation = object.rotation();
    }

    void step(float dt) {
        for (auto& b : bodies) syncIn(*b);
        stepping = true;
        world.Step(dt, kVelocityIterations, kPositionIterations);
        // Runs after Box2D, so the circles meet the other bodies where this step has put them.
        sweptCircles.step(dt);
        stepping = false;
        // Poses go out before the events, so callbacks see where the objects are after the step.
        for (auto& b : bodies) syncOut(*b);
        deliverEvents();
    }

    // --- Contacts ---

    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override {
        const Collider2D& a = colliderOf(*fixtureA);
        const Collider2D& b = colliderOf(*fixtureB);
        // Reads the layers from the objects at the time Box2D asks. It asks when a pair appears or
        // is filtered again, hence the Refilter calls when a layer or switch changes.
        return isSimulated(a) && isSimulated(b) && layersCollide(a.object().layer(), b.object().layer());
    }

    // Box2D also ends contacts when bodies are removed or disabled between
    // steps; only what happens during a step is reported.
    void BeginContact(b2Contact* contact) override {
        if (!stepping) return;
        const bool trigger = isTrigger(*contact);
        // The reference points into events and may dangle after the next record, so the event is
        // completed at once.
        ContactEvent& e = record(*contact, trigger ? EventKind::TriggerEnter : EventKind::Enter);
        // Sensors have no contact geometry, so point and normal stay zero for triggers.
        if (trigger) return;
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        e.normal = fromB2(manifold.normal);
        if (contact->GetManifold()->pointCount > 0) e.point = fromB2(manifold.points[0]);
    }

    void EndContact(b2Contact* contact) override {
        if (!stepping) return;
        record(*contact, isTrigger(*contact) ? EventKind::TriggerExit : EventKind::Exit);
    }

    static bool isTrigger(b2Contact& contact) {
        return contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor();
    }

    ContactEvent& record(b2Contact& contact, EventKind kind) {
        b2Fixture& a = *contact.GetFixtureA();
        b2Fixture& b = *contact.GetFixtureB();
        // Second minus first, taken when the contact is reported: a at (1, 0) and b at (-2, 0)
        // give (-3, 0).
        const Vec2 relative = fromB2(b.GetBody()->GetLinearVelocity() - a.GetBody()->GetLinearVelocity());
        events.push_back({&colliderOf(a), &colliderOf(b), kind, {}, {}, relative});
        return events.back();
    }

    // After the step, where behaviours may destroy, create and move freely.
    void deliverEvents() {
        // Callbacks may edit bodies and so make Box2D end contacts. As stepping is false by now,
        // BeginContact and EndContact add nothing to the list being walked.
        for (const ContactEvent& e : events) {
            // Both sides hear of each event, each seeing itself as self and the other as the
            // partner.
            deliver(*e.a, *e.b, e, 1);
            deliver(*e.b, *e.a, e, -1);
        }
        events.clear();
    }

    // `side` is 1 for the event's first collider, -1 for its second.
    void deliver(Collider2D& self, Collider2D& other, const ContactEvent& e, float side) {
        GameObject& object = self.object();
        Collision2D collision;
        collision.gameObject = &other.object();
        collision.collider = &other;
        collision.otherCollider = &self;
        collision.rigidbody = other.attachedRigidbody();
        // Comes out as the other's velocity minus self's for both sides, since the sign flips
        // along with the roles.
        collision.relativeVelocity = e.relativeVelocity * side;
        collision.point = e.point;
        // Box2D's normal points from the first collider to the second; here it points from the
        // other towards self. With a floor first and a ball on it, (0, 1) reaches the ball as (0,
        // 1) and the floor as (0, -1).
        collision.normal = e.normal * -side;
        const auto& components = object.components();
        const size_t count = components.size();  // behaviours added by a callback wait for the next contact
        // Goes by index because a callback may add a component, and the growing list would
        // invalidate iterators.
        for (size_t i = 0; i < count; ++i) {
            // Dead once it or its object is destroyed, perhaps by an earlier callback.
            Behaviour* behaviour = behaviourTypes.asBehaviour(*components[i]);
            if (!behaviour || !behaviour->alive()) continue;
            switch (e.kind) {
                case EventKind::Enter: behaviour->OnCollisionEnter2D(collision); break;
                case EventKind::Exit: behaviour->OnCollisionExit2D(collision); break;
                case EventKind::TriggerEnter: behaviour->OnTriggerEnter2D(other); break;
                case EventKind::TriggerExit: behaviour->OnTriggerExit2D(other); break;
            }
        }
    }

    // --- Scene hand-over ---

    // Objects kept across a scene load live in the next scene by now: their
    // bodies move to its world, keeping their velocities.
    void carryOverPersistent() {
        auto remaining = std::move(bodies);
        // A moved-from vector has no promised content, so it is emptied explicitly.
        bodies.clear();
        for (auto& b : remaining) {
            std::vector<Collider2D*> colliders;
            for (auto& link : b->fixtures) {
                // Cleared before anything attaches elsewhere: existingBody in the next scene would
                // otherwise find this old body and use it there.
                link.collider->body_ = nullptr;
                if (link.collider->alive()) colliders.push_back(link.collider);
            }
            Rigidbody2D* rb = b->rigidbody && b->rigidbody->alive() ? b->rigidbody : nullptr;
            if (b->rigidbody) b->rigidbody->body_ = nullptr;
            if (rb) {
                // Saved in the component because attach in the next world starts from the stored
                // values. The pose needs no saving, as it is read from the object.
                rb->velocity_ = velocityOf(*b);
                rb->angularVelocity_ = b->body->GetAngularVelocity() * kRadToDeg;
            }
            Scene& next = b->object->scene();
            // Objects that stay behind end with this scene; having no body pointer now, their
            // components release without touching this world.
            if (&next == scene || !b->object->alive()) continue;
            Impl& target = *next.physics().impl_;
            // The rigidbody goes first, so that a circle attached after it can be recognised as
            // swept and parked straight away.
            if (rb) target.attach(*rb);
            for (auto* collider : colliders) target.attach(*collider);
        }
    }
};

// --- PhysicsWorld ---

PhysicsWorld::PhysicsWorld(Scene& scene) : impl_(std::make_unique<Impl>(scene)) {}

// Defined here, where Impl is complete, as the unique_ptr needs it to be.
PhysicsWorld::~PhysicsWorld() = default;


void PhysicsWorld::setGravity(Vec2 gravity) { impl_->world.SetGravity(toB2(gravity)); }

void PhysicsWorld::setLayersCollide(int a, int b, bool collide) {
    const bool known = LayerMatrix::inRange(a) && LayerMatrix::inRange(b);
    // Where asserts are compiled out, an unknown layer just leaves the matrix as it is.
    assert(known && "physics layers are 0 to kLayerCount - 1");
    if (!known) return;
    impl_->layers.set(a, b, collide);
    impl_->refilterAll();
}

bool PhysicsWorld::layersCollide(int a, int b) const { return impl_->layersCollide(a, b); }

void PhysicsWorld::step(float dt) { impl_->step(dt); }

// --- Collider2D ---

void Collider2D::onAttached() { scene().physics().impl_->attach(*this); }

void Collider2D::onReleased() {
    // There is no body when another component's release has already destroyed it.
    if (body_) body_->world->detach(*this);
}

void Collider2D::setTrigger(bool trigger) {
    trigger_ = trigger;
    if (body_) PhysicsWorld::Impl::linkOf(*this).fixture->SetSensor(trigger);
}

void Collider2D::setFriction(float friction) {
    friction_ = friction;
    if (!body_) return;
    b2Fixture& fixture = *PhysicsWorld::Impl::linkOf(*this).fixture;
    fixture.SetFriction(friction);
    // New contacts would pick the value up by themselves; those already touching would not.
    PhysicsWorld::Impl::refreshContacts(fixture);
}

void Collider2D::setRestitution(float restitution) {
    restitution_ = restitution;
    if (!body_) return;
    b2Fixture& fixture = *PhysicsWorld::Impl::linkOf(*this).fixture;
    fixture.SetRestitution(restitution);
    PhysicsWorld::Impl::refreshContacts(fixture);
}

void Collider2D::setOffset(Vec2 offset) {
    offset_ = offset;
    reshape();
}

void Collider2D::reshape() {
    // Before attachment there is nothing to reshape: createFixture reads the values current at
    // that time.
    if (body_) body_->world->reshape(*body_);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    Rigidbody2D* rb = body_ ? body_->rigidbody : nullptr;
    // A destroyed rigidbody may still be linked until its release and counts as none.
    return rb && rb->alive() ? rb : nullptr;
}

// Worked out from the object's present transform rather than from Box2D, so it is right at once
// after a move by code. The minimum box thickness is not applied: a box of zero height reports
// zero height.
Bounds2D Collider2D::bounds() const {
    using Impl = PhysicsWorld::Impl;
    const GameObject& o = object();
    const Vec2 scale = scaleOf(o);
    const float rotation = o.rotation();
    const Vec2 center = o.position().xy() + rotate(Impl::scaledCenter(*this, scale), rotation);
    Vec2 extent;
    if (shape_ == Shape::Circle) {
        const float r = Impl::scaledRadius(static_cast<const CircleCollider2D&>(*this), scale);
        extent = {r, r};
    } else {
        const Vec2 half = Impl::scaledHalfSize(static_cast<const BoxCollider2D&>(*this), scale);
        // The upright box around a turned one: half extents (2, 1) at 90 degrees give about (1,
        // 2).
        const float c = std::abs(std::cos(rotation * kDegToRad)), s = std::abs(std::sin(rotation * kDegToRad));
        extent = {c * half.x + s * half.y, s * half.x + c * half.y};
    }
    return {center - extent, center + extent};
}

void CircleCollider2D::setRadius(float radius) {
    radius_ = radius;
    reshape();
}

void BoxCollider2D::setSize(Vec2 size) {
    size_ = size;
    reshape();
}

// --- Rigidbody2D ---

void Rigidbody2D::onAttached() { scene().physics().impl_->attach(*this); }

void Rigidbody2D::onReleased() {
    if (body_) body_->world->detach(*this);
}

void Rigidbody2D::setBodyType(BodyType type) {
    type_ = type;
    if (!body_) return;
    body_->body->SetType(toB2(type));
    PhysicsWorld::Impl::applyMass(*body_);
    // Comes after the new type, which decides whether a sweep is allowed: a swept circle made
    // kinematic goes back to the stepped world.
    body_->world->updateSweep(*body_);
}

void Rigidbody2D::setSweptCircle(bool swept) {
    sweptCircle_ = swept;
    if (body_) body_->world->updateSweep(*body_);
}

Vec2 Rigidbody2D::velocity() const { return body_ ? body_->world->velocityOf(*body_) : velocity_; }

void Rigidbody2D::setVelocity(Vec2 velocity) {
    // Also kept in the component, so a velocity set before there is a body takes effect on
    // attachment.
    velocity_ = velocity;
    if (!body_) return;
    if (body_->swept >= 0)
        body_->world->sweptCircles.mover(*body_).velocity = velocity;
    else
        body_->body->SetLinearVelocity(toB2(velocity));
}

void Rigidbody2D::addForce(Vec2 force) {
    // A force without a body is dropped, not kept for later.
    if (!body_) return;
    if (body_->swept >= 0)
        body_->world->sweptCircles.mover(*body_).force += force;
    else
        body_->body->ApplyForceToCenter(toB2(force), true);
}

void Rigidbody2D::setGravityScale(float scale) {
    gravityScale_ = scale;
    // A swept circle gets the new scale from configureSwept before its next step.
    if (body_) body_->body->SetGravityScale(scale);
}

void Rigidbody2D::setMass(float mass) {
    mass_ = mass;
    // applyMass leaves bodies that are not dynamic alone; the stored mass applies once they become
    // dynamic.
    if (body_) PhysicsWorld::Impl::applyMass(*body_);
}

void Rigidbody2D::setFixedRotation(bool fixed) {
    fixedRotation_ = fixed;
    if (!body_) return;
    body_->body->SetFixedRotation(fixed);  // resets the mass to Box2D's own
    PhysicsWorld::Impl::applyMass(*body_);
}

}  // namespace host
