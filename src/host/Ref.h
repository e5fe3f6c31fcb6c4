#pragma once

#include <memory>

namespace host {

// Shared liveness flag of an object or component. It goes dead the moment the
// owner is destroyed (not at the end of the frame when memory is released), so
// that a destroyed object counts as none from then on.
struct LifeToken {
    bool alive = true;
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

private:
    std::shared_ptr<LifeToken> token_;
};

// A weak reference to an object or component: reads as null once its target
// has been destroyed, even before the memory is released.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: allow `ref = nullptr`
    Ref(T* target) : ptr_(target), token_(target ? target->token() : nullptr) {}  // NOLINT
    Ref(T& target) : Ref(&target) {}  // NOLINT

    T* get() const { return token_ && token_->alive ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> token_;
};

}  // namespace host
