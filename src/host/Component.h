#pragma once

#include "host/Ref.h"

namespace host {

class GameObject;
class Scene;
class Host;
struct Collision2D;
class Collider2D;

// Any piece attached to a game object. Plain components (renderers, colliders,
// bodies) are data that the host's systems read; behaviours add per-frame code.
class Component : public Lifetime {
public:
    ~Component() override = default;

    GameObject& object() const { return *object_; }
    Scene& scene() const;
    Host& host() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }
    // Enabled, on a live object that is active in the hierarchy.
    bool activeAndEnabled() const;

    // Deferred: the component counts as none at once and is released at the end of the frame.
    void destroy();

protected:
    // Called once right after the component is attached and its object is set.
    virtual void onAttached() {}
    // Called when the component is released (its object destroyed or itself removed).
    virtual void onReleased() {}

private:
    friend class GameObject;
    friend class Scene;
    GameObject* object_ = nullptr;
    bool enabled_ = true;
    bool destroyPending_ = false;
    bool doomed_ = false;  // released in the scene's present flush
};

// A component with code that runs on the host's life cycle:
// start before its first frame, then update, late update after all updates,
// and fixed update per physics step.
class Behaviour : public Component {
public:
    // As soon as the behaviour is attached (it may be hit by physics before its first frame).
    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDestroy() {}

    // Physics callbacks, delivered after the step, where destroying objects is safe.
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}

    // Application events, delivered to every behaviour of the scene.
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class Scene;
    void onAttached() final { Awake(); }
    void onReleased() final { OnDestroy(); }
    bool started_ = false;
};

}  // namespace host
