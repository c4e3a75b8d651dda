#pragma once

#include "runtime/Object.h"
#include "runtime/RectTransform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace rt {

class CanvasGroup;
class Component;
class Graphic;
class RectMask2D;

// A scene object: a name, an active flag, a place in the hierarchy (sibling order is draw order), a rectangle
// transform and its components. Objects are owned by their parent, or by the scene when they are roots.
class GameObject final : public Object {
public:
    // A new active object under `parent`, or a root of the loaded scene when parent is null.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // The first active object with this name among the loaded scene and the kept objects; null if none.
    static GameObject* Find(std::string_view name);
    // Destroyed at the end of the frame (its components first get OnDisable and OnDestroy then).
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
    // Destroyed at the end of the first frame at least `delay` seconds of scaled time from now.
    static void Destroy(GameObject* object, float delay);
    static void DestroyImmediate(GameObject* object);
    static void DestroyImmediate(Component* component);
    // Keeps a root object (and so its subtree) across scene loads; a child's root is kept.
    static void DontDestroyOnLoad(GameObject* object);

    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    bool IsDestroying() const { return destroying_; }
    bool KeptOnLoad() const { return keepOnLoad_; }

    RectTransform& Transform() { return transform_; }
    const RectTransform& Transform() const { return transform_; }

    GameObject* Parent() const { return parent_; }
    GameObject* Root();
    // Moves the object under `parent` (null: to the scene's roots), as its last child. With worldPositionStays
    // the world position, rotation and scale are kept; otherwise the local values are. The same parent again
    // changes nothing (use SetAsLastSibling to bring it to the front).
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    bool IsChildOf(const GameObject* ancestor) const;
    int ChildCount() const { return static_cast<int>(children_.size()); }
    GameObject* Child(int index) const { return children_.at(static_cast<std::size_t>(index)).get(); }
    // A child by name; "a/b" walks down the path. Inactive children are found too.
    GameObject* FindChild(std::string_view path) const;
    // The first object with this name anywhere below, inactive ones included.
    GameObject* FindDescendant(std::string_view name) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    template <class T, class... Args>
    T* AddComponent(Args&&... args)
    {
        static_assert(std::is_base_of_v<Component, T>);
        PrepareComponent();
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        AttachComponent(std::move(component));
        return raw;
    }

    template <class T>
    T* GetComponent() const
    {
        for (const auto& c : components_) {
            if (auto* typed = dynamic_cast<T*>(c.get()); typed != nullptr && !IsRemoved(c.get())) {
                return typed;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const
    {
        std::vector<T*> found;
        for (const auto& c : components_) {
            if (auto* typed = dynamic_cast<T*>(c.get()); typed != nullptr && !IsRemoved(c.get())) {
                found.push_back(typed);
            }
        }
        return found;
    }

    // This object first, then its children depth first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const
    {
        if (!includeInactive && !ActiveInHierarchy()) {
            return nullptr;
        }
        if (T* own = GetComponent<T>()) {
            return own;
        }
        for (const auto& child : children_) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> found;
        CollectInChildren<T>(found, includeInactive);
        return found;
    }

    // This object first, then its parents up to the root.
    template <class T>
    T* GetComponentInParent() const
    {
        for (const GameObject* o = this; o != nullptr; o = o->parent_) {
            if (T* found = o->GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // The components that the drawing and hit-testing passes look at on every object and frame, sorted out once
    // per change of the list rather than by a cast per component each time.
    struct DrawParts {
        std::vector<Graphic*> graphics;
        std::vector<const CanvasGroup*> groups;
        const RectMask2D* mask = nullptr;
    };
    const DrawParts& Parts() const;

    // Moves on with every change of an active flag, a parent or a component's enabled flag: what is active
    // stays as it was while it stands still.
    static std::uint64_t ActivationVersion() { return activationVersion_; }

private:
    friend class Engine;
    friend class Component;

    explicit GameObject(std::string name);

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const
    {
        if (!includeInactive && !ActiveInHierarchy()) {
            return;
        }
        for (T* c : GetComponents<T>()) {
            found.push_back(c);
        }
        for (const auto& child : children_) {
            child->CollectInChildren<T>(found, includeInactive);
        }
    }

    void PrepareComponent();
    void AttachComponent(std::unique_ptr<Component> component);
    static bool IsRemoved(const Component* component);
    void PropagateActivation(bool nowActive);
    void MarkDestroying();
    std::unique_ptr<GameObject> Detach();
    void Adopt(std::unique_ptr<GameObject> child, int index);
    std::vector<std::unique_ptr<GameObject>>& SiblingList();

    static inline std::uint64_t activationVersion_ = 1;

    std::string name_;
    bool activeSelf_ = true;
    // ActiveInHierarchy's answer while the activation version is `activeVersion_`: the frame loop asks it of
    // every component several times a frame.
    mutable bool activeInHierarchy_ = false;
    mutable DrawParts parts_;
    mutable bool partsKnown_ = false;
    mutable std::uint64_t activeVersion_ = 0;
    bool destroying_ = false;
    bool keepOnLoad_ = false;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    RectTransform transform_{*this};
};

} // namespace rt
