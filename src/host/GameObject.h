#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "host/Component.h"
#include "host/Math.h"
#include "host/Ref.h"

namespace host {

// Layout box of an object on a UI canvas, in its parent's units. The object's
// local position follows from it: the anchor point inside the parent's box plus
// the anchored position. Anchors and pivot are fractions of the box (0..1).
struct RectTransform {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};
};

class GameObject : public Lifetime {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    Scene& scene() const { return *scene_; }
    Host& host() const;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool active) { active_ = active; }

    // Destroy is deferred to the end of the frame; the object and its
    // descendants count as none from this call on.
    void destroy();
    bool destroyed() const { return !alive(); }
    // Like destroy, but the object and its subtree are kept, out of the scene, for Scene::reuse to bring
    // back as new: objects made in numbers during play (a pack's sharks) then cost no memory per use.
    void retire();

    // Survives scene loads (moved into the next scene with its subtree).
    void keepAcrossScenes() { persistent_ = true; }

    // Hierarchy; child order is kept (creation or reparenting order).
    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    GameObject* child(size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
    size_t childCount() const { return children_.size(); }
    // keepWorld: keep the world position/rotation/scale instead of the local ones.
    void setParent(GameObject* parent, bool keepWorld = true);
    // Path of names from the root, joined by "/".
    std::string path() const;

    // Local transform.
    Vec3 localPosition() const;
    void setLocalPosition(Vec3 p);
    float localRotation() const { return rotation_; }  // degrees about z
    void setLocalRotation(float degrees) {
        rotation_ = degrees;
        touchTransform();
    }
    Vec3 localScale() const { return scale_; }
    void setLocalScale(Vec3 s) {
        scale_ = s;
        touchTransform();
    }

    // World transform.
    Vec3 position() const;
    void setPosition(Vec3 p);
    float rotation() const;
    void setRotation(float degrees);
    Vec3 lossyScale() const;
    Vec2 transformPoint(Vec2 local) const;
    // Changes whenever the world transform may have changed (a transform setter or a reparenting here or on
    // an ancestor), so that systems can skip re-reading unmoved objects. Layout boxes changed through rect()
    // are not tracked.
    uint64_t worldTransformStamp() const;
    Vec2 inverseTransformPoint(Vec2 world) const;

    // UI layout; present only on objects that live on a canvas.
    RectTransform* rect() { return rect_ ? &*rect_ : nullptr; }
    const RectTransform* rect() const { return rect_ ? &*rect_ : nullptr; }
    RectTransform& makeRect();
    // Size of the object's own layout box in its local units (zero without a rect).
    Vec2 rectSize() const;
    // Local-space offset of the box's lower-left corner from the object's origin.
    Vec2 rectMin() const;

    template <class T, class... Args>
    T& add(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        attach(std::move(owned));
        return ref;
    }

    template <class T>
    T* get() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && t->alive()) return t;
        return nullptr;
    }

    template <class T>
    T* getInChildren() const {
        if (!alive()) return nullptr;
        if (auto* t = get<T>()) return t;
        for (auto* c : children_)
            if (auto* t = c->getInChildren<T>()) return t;
        return nullptr;
    }

    // Visits the components getAll lists, without making the list.
    template <class T, class Visit>
    void forEachOf(Visit&& visit) const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && t->alive()) visit(*t);
    }

    template <class T>
    std::vector<T*> getAll() const {
        std::vector<T*> out;
        forEachOf<T>([&](T& t) { out.push_back(&t); });
        return out;
    }

    // Components of this type on the object and its live descendants, in tree order.
    template <class T>
    std::vector<T*> getAllInChildren() const {
        std::vector<T*> out = getAll<T>();
        for (auto* c : children_) {
            if (!c->alive()) continue;
            auto below = c->getAllInChildren<T>();
            out.insert(out.end(), below.begin(), below.end());
        }
        return out;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;
    void attach(std::unique_ptr<Component> component);
    void markDestroyedRecursive();
    // A new life for the object, its components and its subtree, as out of its template.
    void beginNewLifeRecursive();
    void detachChild(GameObject* child);
    // Local offset of the anchor reference point inside the parent's box.
    Vec2 anchorReference() const;
    void touchTransform();

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool active_ = true;
    bool persistent_ = false;
    bool destroyQueued_ = false;
    bool retireQueued_ = false;
    // While the scene releases what was destroyed: going, and kept for reuse rather than freed.
    bool doomed_ = false;
    bool kept_ = false;
    bool retired_ = false;  // out of the scene, waiting for reuse
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    Vec3 position_;  // local; for rect objects the anchored position drives it
    float rotation_ = 0;
    Vec3 scale_{1, 1, 1};
    uint64_t transformStamp_ = 0;
    std::optional<RectTransform> rect_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace host
