#include "host/Scene.h"

#include <algorithm>
#include <unordered_set>

#include "host/Physics.h"

namespace host {

Scene::Scene(Host& host, std::string name)
    : host_(&host), name_(std::move(name)), physics_(std::make_unique<PhysicsWorld>(*this)) {}

Scene::~Scene() {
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
    if (tmpl.build) tmpl.build(object);
    return object;
}

GameObject& Scene::instantiate(const Template& tmpl, Vec3 worldPosition, GameObject* parent) {
    GameObject& object = instantiate(tmpl, parent);
    object.setPosition(worldPosition);
    return object;
}

void Scene::forEachObject(const std::function<void(GameObject&)>& visit) const {
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        if (!o.alive()) return;
        visit(o);
        for (auto* c : o.children()) walk(*c);
    };
    for (auto* root : roots_) walk(*root);
}

GameObject* Scene::find(const std::string& name) const {
    GameObject* found = nullptr;
    std::function<bool(GameObject&)> walk = [&](GameObject& o) {
        if (!o.alive()) return false;
        if (o.name() == name) {
            found = &o;
            return true;
        }
        for (auto* c : o.children())
            if (walk(*c)) return true;
        return false;
    };
    for (auto* root : roots_)
        if (walk(*root)) break;
    return found;
}

GameObject* Scene::findWithTag(const std::string& tag) const {
    auto all = findAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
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
    for (size_t i = 0; i < count && i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (b->started_ && b->activeAndEnabled()) fn(*b);
    }
}

void Scene::startPending() {
    // A behaviour starts on the first frame its object is active; until then it waits.
    std::vector<Ref<Behaviour>> waiting;
    auto batch = std::move(pendingStart_);
    pendingStart_.clear();
    for (auto& ref : batch) {
        Behaviour* b = ref.get();
        if (!b) continue;
        if (!b->activeAndEnabled()) {
            waiting.push_back(ref);
            continue;
        }
        b->started_ = true;
        b->Start();
    }
    waiting.insert(waiting.end(), pendingStart_.begin(), pendingStart_.end());
    pendingStart_ = std::move(waiting);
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
        auto components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        std::unordered_set<Component*> doomedComponents(components.begin(), components.end());
        for (auto* c : components) c->onReleased();

        auto roots = std::move(destroyQueue_);
        destroyQueue_.clear();
        std::unordered_set<GameObject*> doomed;
        std::function<void(GameObject&)> collect = [&](GameObject& o) {
            if (!doomed.insert(&o).second) return;
            for (auto& c : o.components_) doomedComponents.insert(c.get());
            for (auto* child : o.children_) collect(*child);
        };
        for (auto* root : roots) collect(*root);
        for (auto* root : roots) {
            std::function<void(GameObject&)> notify = [&](GameObject& o) {
                for (auto& c : o.components_)
                    if (!c->destroyPending_) c->onReleased();
                for (auto* child : o.children_) notify(*child);
            };
            notify(*root);
        }

        std::erase_if(behaviours_, [&](Behaviour* b) { return doomedComponents.count(b) > 0; });
        for (auto* root : roots) {
            if (doomed.count(root->parent_) > 0) continue;  // goes with its destroyed parent
            if (root->parent_)
                root->parent_->detachChild(root);
            else
                removeRoot(*root);
        }
        for (auto* c : components) {
            if (doomed.count(&c->object()) > 0) continue;
            std::erase_if(c->object().components_, [c](const auto& owned) { return owned.get() == c; });
        }
        std::erase_if(objects_, [&](const auto& owned) { return doomed.count(owned.get()) > 0; });
    }
}

void Scene::handOverPersistent(Scene& next) {
    std::unordered_set<GameObject*> moving;
    std::function<void(GameObject&)> collect = [&](GameObject& o) {
        moving.insert(&o);
        for (auto* c : o.children_) collect(*c);
    };
    for (auto* root : roots_)
        if (root->persistent_ && root->alive()) collect(*root);
    if (moving.empty()) return;

    for (auto* root : std::vector<GameObject*>(roots_)) {
        if (moving.count(root) == 0) continue;
        removeRoot(*root);
        next.roots_.push_back(root);
    }
    for (auto& owned : objects_) {
        if (!owned || moving.count(owned.get()) == 0) continue;
        owned->scene_ = &next;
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
    for (auto& ref : pendingStart_)
        if (ref && moving.count(&ref->object()) > 0) next.pendingStart_.push_back(ref);
}

}  // namespace host
