#pragma once
// What a tween is bound to: a scene object or component, held weakly. A tween whose target is gone is killed
// before its setter could run again. An unset target never dies (plain storage, virtual tweens).
#include <memory>

#include "engine/Handle.h"

namespace engine {

class TweenTarget {
  public:
    TweenTarget() = default;
    TweenTarget(const Object* object) : raw_(object) {  // NOLINT: implicit, like a handle
        if (object) token_ = object->LivenessToken();
    }
    template <class T>
    TweenTarget(const Handle<T>& handle)  // NOLINT: implicit, like a handle
        : raw_(static_cast<const Object*>(handle.Raw())), token_(handle.Token()) {}

    bool set() const { return raw_ != nullptr; }
    // Unset, or set and not destroyed.
    bool alive() const { return !raw_ || !token_.expired(); }
    // The same object (not merely the same address: a new object at a freed address is another target).
    bool Is(const TweenTarget& other) const {
        return raw_ && raw_ == other.raw_ && !token_.owner_before(other.token_) &&
               !other.token_.owner_before(token_);
    }

  private:
    const Object* raw_ = nullptr;
    std::weak_ptr<char> token_;
};

}  // namespace engine
