#pragma once

#include <cstdint>
#include <memory>

namespace host {

// Shared liveness flag of an object or component. It goes dead the moment the
// owner is destroyed (not at the end of the frame when memory is released), so
// that a destroyed object counts as none from then on. An object kept for reuse
// (GameObject::retire) starts a new life when revived: what watched an earlier
// life still reads it as over.
struct LifeToken {
    bool alive = true;
    uint32_t life = 0;

    bool inLife(uint32_t watched) const { return alive && life == watched; }
};

class Lifetime {
public:
    Lifetime() : token_(std::make_shared<LifeToken>()) {}
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    virtual ~Lifetime() { token_->alive = false; }

    bool alive() const { return token_->alive; }
    const std::shared_ptr<LifeToken>& token() const { return token_; }

protected:
    void markDead() { token_->alive = false; }
    void beginNewLife() {
        token_->alive = true;
        ++token_->life;
    }

private:
    std::shared_ptr<LifeToken> token_;
};

// Whether one life of an object or component goes on, without keeping its memory.
class LifeWatch {
public:
    LifeWatch() = default;  // watches nothing: never alive
    explicit LifeWatch(const Lifetime& watched) : token_(watched.token()), life_(watched.token()->life) {}

    bool alive() const {
        const auto token = token_.lock();
        return token && token->inLife(life_);
    }
    // The life watched is `target`'s present one, over or not.
    bool watches(const Lifetime& target) const {
        return token_.lock() == target.token() && life_ == target.token()->life;
    }

private:
    std::weak_ptr<LifeToken> token_;
    uint32_t life_ = 0;
};

// A weak reference to an object or component: reads as null once its target
// has been destroyed, even before the memory is released.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: allow `ref = nullptr`
    Ref(T* target)  // NOLINT
        : ptr_(target), token_(target ? target->token() : nullptr), life_(target ? token_->life : 0) {}
    Ref(T& target) : Ref(&target) {}  // NOLINT

    T* get() const { return token_ && token_->inLife(life_) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> token_;
    uint32_t life_ = 0;
};

}  // namespace host
