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
    // An object of `tmpl` retired earlier (GameObject::retire), back in the scene as a new one: at its parent's
    // origin, unturned and unscaled, its components attached afresh (behaviours wake and start again), what
    // watched its earlier life still reading it as gone. A new instance when none is retired.
    GameObject& reuse(const Template& tmpl, GameObject* parent = nullptr);
    // Makes instances of `tmpl` and retires them until `count` wait for reuse (those still in the scene don't
    // count), so that later reuses make none.
    void stock(const Template& tmpl, size_t count);
    // Destroys up to `most` retired objects for good; true while more are left.
    bool dropRetired(size_t most);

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
    GameObject* takeRetired(const std::string& name);
    size_t retiredCount(const std::string& name) const;
    void reattach(GameObject& object);
    // The flush's steps, over the batch taken from the queues.
    void doom(GameObject& object, bool kept);
    void notifyReleased(GameObject& object);
    void detachFlushedRoots();
    void dropFlushedObjects();
    static void unkeep(GameObject& object);

    Host* host_;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::vector<Behaviour*> behaviours_;
    std::vector<Ref<Behaviour>> pendingStart_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    std::vector<GameObject*> retired_;  // roots
    // Storage kept from frame to frame, so that starting and releasing allocate nothing once warm.
    std::vector<Ref<Behaviour>> starting_, waiting_;
    std::vector<GameObject*> flushedRoots_;
    std::vector<Component*> flushedComponents_;
    std::unique_ptr<PhysicsWorld> physics_;
};

}  // namespace host
