/*
 * Owns a scene's objects and carries their behaviours from start to release. objects_ holds the
 * ownership, while roots_, the child lists, behaviours_ and the queues only refer to what it owns.
 * Destruction takes two steps: queueDestroy marks and queues, and flushDestroyed later releases
 * and frees, so pointers stay usable in between. Retired objects pass through the same queue but
 * stay in objects_ and are listed in retired_, from where reuse brings them back by name. Update,
 * LateUpdate and FixedUpdate reach only behaviours that startPending has already started.
 */
#include "host/Scene.h"

#include <algorithm>
#include <unordered_set>

#include "host/Physics.h"

namespace host {

Scene::Scene(Host& host, std::string name)
    : host_(&host), name_(std::move(name)), physics_(std::make_unique<PhysicsWorld>(*this)) {}

Scene::~Scene() {
    // Teardown takes the normal destroy path so that components get their onReleased call.
    // physics_ is reset only after the flush, so the physics world still exists while they are
    // being released.
    for (auto* root : std::vector<GameObject*>(roots_)) queueDestroy(*root);
    flushDestroyed();
    physics_.reset();
}

GameObject& Scene::create(std::string name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& object = *objects_.back();
    if (parent) {
        object.parent_ = parent;
        parent->children_.push_back(&object);
    } else {
        roots_.push_back(&object);
    }
    return object;
}

GameObject& Scene::instantiate(const Template& tmpl, GameObject* parent) {
    GameObject& object = create(tmpl.name, parent);
    // The object is already linked to its parent or the roots when build runs. A template without
    // a build function yields a bare object.
    if (tmpl.build) tmpl.build(object);
    return object;
}

GameObject& Scene::instantiate(const Template& tmpl, Vec3 worldPosition, GameObject* parent) {
    GameObject& object = instantiate(tmpl, parent);
    // Set after build has run, so code called from build does not see this position yet.
    object.setPosition(worldPosition);
    return object;
}

GameObject& Scene::reuse(const Template& tmpl, GameObject* parent) {
    // Retired objects are matched by name alone, so templates that share a name share their stock.
    // A revived object keeps the components it has: build runs only when none is found.
    GameObject* object = takeRetired(tmpl.name);
    if (!object) return instantiate(tmpl, parent);
    object->parent_ = parent;
    if (parent)
        parent->children_.push_back(object);
    else
        roots_.push_back(object);
    // Only the top object's transform is reset here, since its old place belonged to its former
    // parent.
    object->position_ = {};
    object->rotation_ = 0;
    object->scale_ = {1, 1, 1};
    object->touchTransform();
    object->beginNewLifeRecursive();
    reattach(*object);
    return *object;
}

void Scene::stock(const Template& tmpl, size_t count) {
    // retiredCount also counts objects still waiting in the queue, so calling this twice before a
    // flush does not overfill the stock. With 2 at hand and a count of 5, three are built.
    for (size_t have = retiredCount(tmpl.name); have < count; ++have) instantiate(tmpl).retire();
}

bool Scene::dropRetired(size_t most) {
    // Frees at most this many per call, from the back of the list, and returns whether some are
    // left, so the work can be spread out. With 10 retired and a limit of 4, three calls leave 6,
    // 2 and 0, and the last returns false.
    const size_t dropped = std::min(most, retired_.size());
    if (dropped == 0) return false;
    // Clearing kept_ is what lets dropFlushedObjects free them, as they have been doomed since
    // their retirement.
    for (size_t i = retired_.size() - dropped; i < retired_.size(); ++i) unkeep(*retired_[i]);
    retired_.resize(retired_.size() - dropped);
    dropFlushedObjects();
    return !retired_.empty();
}

// A retired object, and its subtree, released at its retirement already: what is left is to free them.
void Scene::unkeep(GameObject& object) {
    object.kept_ = false;
    for (auto* child : object.children_) unkeep(*child);
}

GameObject* Scene::takeRetired(const std::string& name) {
    // New entries join retired_ at the back, so this picks the one that has been retired longest.
    const auto found = std::find_if(retired_.begin(), retired_.end(), [&](GameObject* o) { return o->name() == name; });
    if (found == retired_.end()) return nullptr;
    GameObject* object = *found;
    retired_.erase(found);
    object->retired_ = false;
    return object;
}

size_t Scene::retiredCount(const std::string& name) const {
    const auto named = [&](const GameObject* o) { return o->name() == name; };
    const auto retiring = [&](const GameObject* o) { return o->retireQueued_ && named(o); };
    return static_cast<size_t>(std::count_if(retired_.begin(), retired_.end(), named) +
                               std::count_if(destroyQueue_.begin(), destroyQueue_.end(), retiring));
}

// In tree order, each object's components in the order they were added.
void Scene::reattach(GameObject& object) {
    for (auto& c : object.components_) {
        // The flush took the behaviour out of behaviours_ at retirement. Clearing started_ and
        // registering it again makes Start run once more in its new life.
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) b->started_ = false;
        c->onAttached();
        registerComponent(*c);
    }
    for (auto* child : object.children_) reattach(*child);
}

void Scene::forEachObject(const std::function<void(GameObject&)>& visit) const {
    // A dead object hides its whole subtree from the walk. roots_ is iterated in place, so visit
    // must not add or remove roots.
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        if (!o.alive()) return;
        visit(o);
        for (auto* c : o.children()) walk(*c);
    };
    for (auto* root : roots_) walk(*root);
}

namespace {

// The first live object in tree order that `matches`, searched without allocating (the camera is looked up
// every frame).
template <class Matches>
GameObject* findIn(const std::vector<GameObject*>& objects, const Matches& matches) {
    // Depth first: a match deep under the first root is found before the second root itself. Only
    // alive() is tested, so inactive objects are found too.
    for (auto* o : objects) {
        if (!o->alive()) continue;
        if (matches(*o)) return o;
        if (GameObject* found = findIn(o->children(), matches)) return found;
    }
    return nullptr;
}

}  // namespace

GameObject* Scene::find(const std::string& name) const {
    return findIn(roots_, [&](const GameObject& o) { return o.name() == name; });
}

GameObject* Scene::findWithTag(const std::string& tag) const {
    return findIn(roots_, [&](const GameObject& o) { return o.tag() == tag; });
}

std::vector<GameObject*> Scene::findAllWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    forEachObject([&](GameObject& o) {
        if (o.tag() == tag) out.push_back(&o);
    });
    return out;
}

void Scene::registerComponent(Component& component) {
    if (auto* b = dynamic_cast<Behaviour*>(&component)) {
        behaviours_.push_back(b);
        pendingStart_.emplace_back(b);
    }
}

void Scene::addRoot(GameObject& object) { roots_.push_back(&object); }

void Scene::removeRoot(GameObject& object) { std::erase(roots_, &object); }

void Scene::queueDestroy(GameObject& object) {
    // An object must not enter the queue twice, or it would be detached twice in one flush. The
    // check has to come before the marking, which changes the state it reads.
    if (object.destroyQueued_ || !object.alive()) return;
    object.destroyQueued_ = true;
    object.markDestroyedRecursive();
    destroyQueue_.push_back(&object);
}

void Scene::queueDestroy(Component& component) {
    if (component.destroyPending_ || !component.alive()) return;
    component.destroyPending_ = true;
    component.markDead();
    componentDestroyQueue_.push_back(&component);
}

template <class Fn>
void Scene::forEachLiveBehaviour(Fn&& fn) {
    // Index loop: behaviours may be added while we iterate; those start next frame.
    const size_t count = behaviours_.size();
    // The list is indexed anew each round because a callback may make the vector reallocate. The
    // second bound covers a list that shrank during the loop.
    for (size_t i = 0; i < count && i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (b->started_ && b->activeAndEnabled()) fn(*b);
    }
}

void Scene::startPending() {
    // A behaviour starts on the first frame its object is active; until then it waits.
    starting_.swap(pendingStart_);
    // Behaviours registered from inside a Start go into this emptied list, not into the one being
    // looped over.
    pendingStart_.clear();
    for (auto& ref : starting_) {
        Behaviour* b = ref.get();
        // The reference reads as null when its behaviour is gone.
        if (!b) continue;
        if (!b->activeAndEnabled()) {
            waiting_.push_back(ref);
            continue;
        }
        b->started_ = true;
        b->Start();
    }
    starting_.clear();
    // Those still waiting go ahead of the new ones. If A is inactive and B's Start adds C, the
    // next call sees A, then C.
    waiting_.insert(waiting_.end(), pendingStart_.begin(), pendingStart_.end());
    pendingStart_.swap(waiting_);
    waiting_.clear();
}

void Scene::runUpdates() {
    forEachLiveBehaviour([](Behaviour& b) { b.Update(); });
}

void Scene::runLateUpdates() {
    forEachLiveBehaviour([](Behaviour& b) { b.LateUpdate(); });
}

void Scene::runFixedUpdates() {
    forEachLiveBehaviour([](Behaviour& b) { b.FixedUpdate(); });
}

void Scene::broadcastFocus(bool hasFocus) {
    forEachLiveBehaviour([&](Behaviour& b) { b.OnApplicationFocus(hasFocus); });
}

void Scene::broadcastPause(bool paused) {
    forEachLiveBehaviour([&](Behaviour& b) { b.OnApplicationPause(paused); });
}

void Scene::flushDestroyed() {
    // OnDestroy handlers may destroy more; keep going until nothing is queued.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        // Swapping empties the queues before any handler runs, so what a handler destroys is
        // queued for the next round of the loop and does not disturb the lists being walked.
        flushedComponents_.swap(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto* c : flushedComponents_) c->doomed_ = true;
        for (auto* c : flushedComponents_) c->onReleased();

        flushedRoots_.swap(destroyQueue_);
        destroyQueue_.clear();
        // All roots are marked before the first one is notified, so handlers run with doomed_ and
        // kept_ settled for the whole batch.
        for (auto* root : flushedRoots_) doom(*root, root->retireQueued_);
        for (auto* root : flushedRoots_) notifyReleased(*root);

        // These are bare pointers, so they must go before the components they point at are freed
        // below.
        std::erase_if(behaviours_, [](const Behaviour* b) { return b->doomed_; });
        detachFlushedRoots();
        for (auto* c : flushedComponents_) {
            GameObject& owner = c->object();
            // A component destroyed on its own inside a retired object has to be erased here,
            // because that object stays. This loop reads the owner, so it must run before
            // dropFlushedObjects.
            if (owner.doomed_ && !owner.kept_) continue;  // goes with its object
            std::erase_if(owner.components_, [c](const auto& owned) { return owned.get() == c; });
        }
        dropFlushedObjects();
        flushedComponents_.clear();
        flushedRoots_.clear();
    }
}

// A destroyed object inside a retired one goes, and takes its subtree with it.
void Scene::doom(GameObject& object, bool kept) {
    // An object can be reached both as a queued root and through its parent; the first visit
    // decides whether it is kept.
    if (object.doomed_) return;
    object.doomed_ = true;
    // Queued without retireQueued_ means destroyed, not retired. Such a child of a retired object
    // gets false even though kept is true, and passes false on to its own children.
    object.kept_ = kept && !(object.destroyQueued_ && !object.retireQueued_);
    for (auto& c : object.components_) c->doomed_ = true;
    for (auto* child : object.children_) doom(*child, object.kept_);
}

void Scene::notifyReleased(GameObject& object) {
    // Components queued on their own are skipped, since the loop over flushedComponents_ calls
    // onReleased for them.
    for (auto& c : object.components_)
        if (!c->destroyPending_) c->onReleased();
    for (auto* child : object.children_) notifyReleased(*child);
}

void Scene::detachFlushedRoots() {
    for (auto* root : flushedRoots_) {
        GameObject* parent = root->parent_;
        if (parent && parent->doomed_ && !parent->kept_) continue;  // goes with its destroyed parent
        if (parent)
            parent->detachChild(root);
        else
            removeRoot(*root);
        // A destroyed root only needed unlinking. A retired one moves to retired_ without a
        // parent, and reuse later gives it a new one.
        if (!root->kept_) continue;
        root->parent_ = nullptr;
        root->retired_ = true;
        retired_.push_back(root);
    }
}

// Retired objects are doomed as well, so kept_ is what holds them in objects_.
void Scene::dropFlushedObjects() {
    std::erase_if(objects_, [](const auto& owned) { return owned->doomed_ && !owned->kept_; });
}

void Scene::handOverPersistent(Scene& next) {
    std::unordered_set<GameObject*> moving;
    std::function<void(GameObject&)> collect = [&](GameObject& o) {
        moving.insert(&o);
        for (auto* c : o.children_) collect(*c);
    };
    // Only the flag on a root counts, and its whole subtree moves along. Retired objects are not
    // among the roots, so they stay with this scene.
    for (auto* root : roots_)
        if (root->persistent_ && root->alive()) collect(*root);
    if (moving.empty()) return;

    // Loops over a copy because removeRoot erases from roots_.
    for (auto* root : std::vector<GameObject*>(roots_)) {
        if (moving.count(root) == 0) continue;
        removeRoot(*root);
        next.roots_.push_back(root);
    }
    for (auto& owned : objects_) {
        if (!owned || moving.count(owned.get()) == 0) continue;
        owned->scene_ = &next;
        // Moving leaves a null entry behind; the nulls are erased after the loop so that its
        // iterators stay valid.
        next.objects_.push_back(std::move(owned));
    }
    std::erase_if(objects_, [](const auto& owned) { return !owned; });
    std::vector<Behaviour*> kept;
    for (auto* b : behaviours_) {
        if (moving.count(&b->object()) > 0)
            next.behaviours_.push_back(b);
        else
            kept.push_back(b);
    }
    behaviours_ = std::move(kept);
    // A moved behaviour that has not started must be pending in the next scene, or its updates
    // there would be skipped for good.
    for (auto& ref : pendingStart_)
        if (ref && moving.count(&ref->object()) > 0) next.pendingStart_.push_back(ref);
}

}  // namespace host
