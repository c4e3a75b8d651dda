#pragma once

#include <functional>
#include <utility>

namespace rt {

class GameObject;

// A template of objects: a factory that builds a fresh object tree under a parent each time it is copied.
class Prefab {
public:
    using Builder = std::function<GameObject*(GameObject* parent)>;

    Prefab() = default;
    explicit Prefab(Builder builder) : builder_(std::move(builder)) {}

    explicit operator bool() const { return static_cast<bool>(builder_); }
    GameObject* Instantiate(GameObject* parent = nullptr) const { return builder_ ? builder_(parent) : nullptr; }

private:
    Builder builder_;
};

} // namespace rt
