#pragma once

#include "runtime/Object.h"

#include <memory>

namespace rt {

// A pointer to a scene object or component that turns null once its target is destroyed, so a component can
// keep references to others across frames without dangling.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target)
    {
        if (target != nullptr) {
            life_ = target->LifeToken();
        }
    }

    T* Get() const { return life_.expired() ? nullptr : target_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target_ = nullptr;
    std::weak_ptr<const int> life_;
};

} // namespace rt
