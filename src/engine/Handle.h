#pragma once
// Weak handles: a reference to a GameObject or Component that may outlive its target. Get() yields nullptr
// once the target has been destroyed (at the end of the frame in which Destroy was called), never a dangling
// pointer. Handles are cheap to copy and compare by target.
#include <memory>

namespace engine {

// Base of everything a handle can point at. The liveness token dies with the object.
class Object {
  public:
    Object() : alive_(std::make_shared<char>(0)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    const std::shared_ptr<char>& LivenessToken() const { return alive_; }

  private:
    std::shared_ptr<char> alive_;
};

template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : ptr_(target) {  // NOLINT: implicit by design, like a pointer
        if (target) alive_ = static_cast<const Object*>(target)->LivenessToken();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : ptr_(other.Raw()), alive_(other.Token()) {}

    T* Get() const { return alive_.expired() ? nullptr : ptr_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool Alive() const { return Get() != nullptr; }
    void Reset() {
        ptr_ = nullptr;
        alive_.reset();
    }

    // The pointer as it was set, even when the target is gone: only for identity comparisons.
    T* Raw() const { return ptr_; }
    const std::weak_ptr<char>& Token() const { return alive_; }

    // Same target: the same address and the same liveness token, so a new object at a dead one's address
    // differs.
    friend bool operator==(const Handle& a, const Handle& b) {
        return a.ptr_ == b.ptr_ && !a.alive_.owner_before(b.alive_) && !b.alive_.owner_before(a.alive_);
    }
    // Compares the live target: a handle to a destroyed object equals nullptr.
    friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

  private:
    T* ptr_ = nullptr;
    std::weak_ptr<char> alive_;
};

}  // namespace engine
