#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/GameObject.h"

namespace host {

class Host;
class PhysicsWorld;
class Behaviour;

// A template (prefab): a named factory that fills in a freshly created object.
struct Template {
    std::string name;
    std::function<void(GameObject&)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

// One loaded scene: the object tree, its behaviours and its physics world.
class Scene {
public:
    Scene(Host& host, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Host& host() const { return *host_; }
    const std::string& name() const { return name_; }
    PhysicsWorld& physics() { return *physics_; }

    GameObject& create(std::string name, GameObject* parent = nullptr);
    GameObject& instantiate(const Template& tmpl, GameObject* parent = nullptr);
    GameObject& instantiate(const Template& tmpl, Vec3 worldPosition, GameObject* parent = nullptr);

    // Exact, case-sensitive look-ups over live objects (active or not), in tree order.
    GameObject* find(const std::string& name) const;
    GameObject* findWithTag(const std::string& tag) const;
    std::vector<GameObject*> findAllWithTag(const std::string& tag) const;

    const std::vector<GameObject*>& roots() const { return roots_; }
    // Visits every live object depth-first in tree order (parents before children).
    void forEachObject(const std::function<void(GameObject&)>& visit) const;
    size_t objectCount() const { return objects_.size(); }

    // Life cycle, driven by the host.
    void startPending();
    void runUpdates();
    void runLateUpdates();
    void runFixedUpdates();
    void broadcastFocus(bool hasFocus);
    void broadcastPause(bool paused);
    // Releases everything destroyed during the frame.
    void flushDestroyed();

    // Moves the persistent roots (and their subtrees) of this scene into `next`.
    void handOverPersistent(Scene& next);

private:
    friend class GameObject;
    friend class Component;
    void registerComponent(Component& component);
    void queueDestroy(GameObject& object);
    void queueDestroy(Component& component);
    void addRoot(GameObject& object);
    void removeRoot(GameObject& object);
    template <class Fn>
    void forEachLiveBehaviour(Fn&& fn);

    Host* host_;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::vector<Behaviour*> behaviours_;
    std::vector<Ref<Behaviour>> pendingStart_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    std::unique_ptr<PhysicsWorld> physics_;
};

}  // namespace host
