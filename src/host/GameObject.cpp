/*
 * Keeps a tree of objects whose stored transforms are local, and derives world position, rotation
 * and scale by walking up the parents on each call, with nothing cached. An object with a layout
 * box under a parent stores an anchored position instead, from which its local position is
 * computed. Transform setters stamp the object they change, so readers can compare stamps rather
 * than poses. Destroying or retiring only queues the object with the scene.
 */
#include "host/GameObject.h"

#include <algorithm>

#include "host/Scene.h"

namespace host {

namespace {
// Stamps only grow, so the largest along an object's ancestry tells whether anything there changed.
uint64_t g_transformStamps = 0;

// A zero scale has no inverse, so that axis yields 0 rather than infinity or NaN.
Vec2 divideSafe(Vec2 v, Vec3 scale) {
    return {scale.x != 0 ? v.x / scale.x : 0, scale.y != 0 ? v.y / scale.y : 0};
}
}  // namespace

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) { touchTransform(); }

void GameObject::touchTransform() { transformStamp_ = ++g_transformStamps; }

// With stamp 5 here and 9 on the parent the result is 9; moving this object next gives at least
// 10.
uint64_t GameObject::worldTransformStamp() const {
    uint64_t stamp = transformStamp_;
    for (const GameObject* o = parent_; o; o = o->parent_) stamp = std::max(stamp, o->transformStamp_);
    return stamp;
}

GameObject::~GameObject() = default;

Host& GameObject::host() const { return scene_->host(); }

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->active_ || !o->alive()) return false;
    return true;
}

void GameObject::destroy() { scene_->queueDestroy(*this); }

// Ignored once the object is queued or dead, so an earlier destroy is not turned into a reuse.
void GameObject::retire() {
    if (destroyQueued_ || !alive()) return;
    retireQueued_ = true;
    scene_->queueDestroy(*this);
}

// Frees nothing: components and child links stay in place, so beginNewLifeRecursive can revive the
// same subtree.
void GameObject::markDestroyedRecursive() {
    markDead();
    for (auto& c : components_) c->markDead();
    for (auto* c : children_) c->markDestroyedRecursive();
}

void GameObject::beginNewLifeRecursive() {
    beginNewLife();
    destroyQueued_ = retireQueued_ = doomed_ = kept_ = false;
    for (auto& c : components_) {
        c->beginNewLife();
        c->destroyPending_ = c->doomed_ = false;
    }
    for (auto* c : children_) c->beginNewLifeRecursive();
}

// The owner is set and the component stored before onAttached, because a behaviour's Awake runs
// inside it and may call object() or get().
void GameObject::attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.object_ = this;
    components_.push_back(std::move(component));
    c.onAttached();
    scene_->registerComponent(c);
}

void GameObject::detachChild(GameObject* child) { std::erase(children_, child); }

void GameObject::setParent(GameObject* parent, bool keepWorld) {
    if (parent == parent_ || parent == this) return;
    // Read before the links change; afterwards these would be computed through the new parent.
    const Vec3 worldPos = position();
    const float worldRot = rotation();
    const Vec3 worldScale = lossyScale();
    if (parent_)
        parent_->detachChild(this);
    else
        scene_->removeRoot(*this);
    parent_ = parent;
    // Needed even without keepWorld, when no setter runs below but the world transform may still
    // differ.
    touchTransform();
    if (parent_)
        parent_->children_.push_back(this);
    else
        scene_->addRoot(*this);
    if (!keepWorld) return;
    const Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
    // A world scale of 6 under a new parent scaled by 2 becomes a local 3.
    const Vec2 s = divideSafe({worldScale.x, worldScale.y}, parentScale);
    scale_ = {s.x, s.y, parentScale.z != 0 ? worldScale.z / parentScale.z : 0};
    setRotation(worldRot);
    setPosition(worldPos);
}

std::string GameObject::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

Vec2 GameObject::anchorReference() const {
    if (!parent_) return {};
    const Vec2 size = parent_->rectSize();
    const Vec2 min = parent_->rectMin();
    const Vec2 a{lerp(rect_->anchorMin.x, rect_->anchorMax.x, rect_->pivot.x),
                 lerp(rect_->anchorMin.y, rect_->anchorMax.y, rect_->pivot.y)};
    return {min.x + a.x * size.x, min.y + a.y * size.y};
}

Vec3 GameObject::localPosition() const {
    if (!rect_ || !parent_) return position_;
    const Vec2 p = anchorReference() + rect_->anchoredPosition;
    return {p.x, p.y, position_.z};
}

// Under a parent, a box stores x and y relative to the anchor reference, so localPosition adds it
// back and returns p.
void GameObject::setLocalPosition(Vec3 p) {
    touchTransform();
    if (rect_ && parent_) {
        rect_->anchoredPosition = Vec2{p.x, p.y} - anchorReference();
        position_.z = p.z;
        return;
    }
    position_ = p;
}

RectTransform& GameObject::makeRect() {
    touchTransform();
    if (!rect_) rect_.emplace();
    return *rect_;
}

// Equal anchors leave sizeDelta as the size; anchors 0 and 1 in a parent 300 wide with sizeDelta
// -20 give 280.
Vec2 GameObject::rectSize() const {
    if (!rect_) return {};
    Vec2 size = rect_->sizeDelta;
    if (parent_) {
        const Vec2 parentSize = parent_->rectSize();
        size.x += (rect_->anchorMax.x - rect_->anchorMin.x) * parentSize.x;
        size.y += (rect_->anchorMax.y - rect_->anchorMin.y) * parentSize.y;
    }
    return size;
}

Vec2 GameObject::rectMin() const {
    if (!rect_) return {};
    const Vec2 size = rectSize();
    return {-rect_->pivot.x * size.x, -rect_->pivot.y * size.y};
}

Vec2 GameObject::transformPoint(Vec2 local) const {
    const Vec3 lp = localPosition();
    const Vec2 v = rotate({local.x * scale_.x, local.y * scale_.y}, rotation_) + Vec2{lp.x, lp.y};
    return parent_ ? parent_->transformPoint(v) : v;
}

// Undoes transformPoint from the root down, in reverse order: offset, rotation, then scale.
Vec2 GameObject::inverseTransformPoint(Vec2 world) const {
    const Vec2 inParent = parent_ ? parent_->inverseTransformPoint(world) : world;
    const Vec3 lp = localPosition();
    return divideSafe(rotate(inParent - Vec2{lp.x, lp.y}, -rotation_), scale_);
}

Vec3 GameObject::position() const {
    const Vec3 lp = localPosition();
    if (!parent_) return lp;
    const Vec2 p = parent_->transformPoint({lp.x, lp.y});
    // Depth just adds up along the parents, unscaled; setPosition subtracts it the same way.
    return {p.x, p.y, parent_->position().z + lp.z};
}

void GameObject::setPosition(Vec3 p) {
    if (!parent_) {
        setLocalPosition(p);
        return;
    }
    const Vec2 local = parent_->inverseTransformPoint({p.x, p.y});
    setLocalPosition({local.x, local.y, p.z - parent_->position().z});
}

float GameObject::rotation() const { return parent_ ? parent_->rotation() + rotation_ : rotation_; }

void GameObject::setRotation(float degrees) {
    rotation_ = parent_ ? degrees - parent_->rotation() : degrees;
    touchTransform();
}

Vec3 GameObject::lossyScale() const {
    if (!parent_) return scale_;
    const Vec3 p = parent_->lossyScale();
    return {p.x * scale_.x, p.y * scale_.y, p.z * scale_.z};
}

}  // namespace host
