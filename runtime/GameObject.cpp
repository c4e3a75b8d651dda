/*
 * Keeps the scene tree, where each object is owned by one list, its parent's children or the
 * engine's roots, and changes place by moving its unique_ptr between them. A change of activity
 * works in two steps: a counter shared by all objects makes the cached ActiveInHierarchy answers
 * stale, then PropagateActivation passes the change to the engine for each component affected.
 * Flags, parents and the counter must therefore be updated before propagating. Creation,
 * destruction and name lookup across the scene are handed to the engine.
 */
#include "runtime/GameObject.h"

#include "runtime/CanvasGroup.h"
#include "runtime/Component.h"
#include "runtime/Graphic.h"
#include "runtime/RectMask2D.h"
#include "runtime/Engine.h"
#include "runtime/Redraw.h"

#include <algorithm>
#include <stdexcept>

namespace rt {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent)
{
    return Engine::Current().CreateObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view name)
{
    return Engine::Current().Find(name);
}

void GameObject::Destroy(GameObject* object)
{
    // The mark covers the whole subtree, so a second call, or one on a child of an object already
    // marked, queues nothing.
    if (object != nullptr && !object->destroying_) {
        object->MarkDestroying();
        Engine::Current().QueueDestroy(object);
    }
}

void GameObject::Destroy(GameObject* object, float delay)
{
    if (object != nullptr) {
        Engine::Current().QueueDestroy(object, delay);
    }
}

void GameObject::Destroy(Component* component)
{
    if (component != nullptr) {
        Engine::Current().QueueDestroy(component);
    }
}

void GameObject::DestroyImmediate(GameObject* object)
{
    if (object != nullptr) {
        Engine::Current().DestroyNow(object);
    }
}

void GameObject::DestroyImmediate(Component* component)
{
    if (component != nullptr) {
        Engine::Current().DestroyNow(component);
    }
}

void GameObject::DontDestroyOnLoad(GameObject* object)
{
    if (object != nullptr) {
        object->Root()->keepOnLoad_ = true;
    }
}

bool GameObject::ActiveInHierarchy() const
{
    // Each object is worked out at most once per version, on demand, and asks its parent's cache
    // in turn. The counter starts at 1 and activeVersion_ at 0, so the first call always computes.
    if (activeVersion_ != activationVersion_) {
        activeInHierarchy_ = activeSelf_ && (parent_ == nullptr || parent_->ActiveInHierarchy());
        activeVersion_ = activationVersion_;
    }
    return activeInHierarchy_;
}

void GameObject::SetActive(bool active)
{
    if (active == activeSelf_) {
        return;
    }
    // Under an inactive parent the flag changes, but the effective state does not, so no component
    // is told.
    const bool parentActive = parent_ == nullptr || parent_->ActiveInHierarchy();
    activeSelf_ = active;
    ++activationVersion_;
    Redraw::Request();
    if (parentActive) {
        PropagateActivation(active);
    }
}

// Walks the part of the subtree whose active-in-hierarchy state has just changed.
void GameObject::PropagateActivation(bool nowActive)
{
    Engine& engine = Engine::Current();
    // The count is taken up front because a component added during the walk gets its activation
    // from AttachComponent; the second test in the loop covers a list that shrinks.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count && i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (nowActive) {
            engine.Activate(c);
        } else {
            engine.Deactivate(c);
        }
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        // A child that is off by itself was not active before and is not now.
        if (children_[i]->activeSelf_) {
            children_[i]->PropagateActivation(nowActive);
        }
    }
}

void GameObject::MarkDestroying()
{
    destroying_ = true;
    for (auto& child : children_) {
        child->MarkDestroying();
    }
}

GameObject* GameObject::Root()
{
    GameObject* o = this;
    while (o->parent_ != nullptr) {
        o = o->parent_;
    }
    return o;
}

bool GameObject::IsChildOf(const GameObject* ancestor) const
{
    for (const GameObject* o = this; o != nullptr; o = o->parent_) {
        if (o == ancestor) {
            return true;
        }
    }
    return false;
}

std::vector<std::unique_ptr<GameObject>>& GameObject::SiblingList()
{
    return parent_ != nullptr ? parent_->children_ : Engine::Current().Roots();
}

std::unique_ptr<GameObject> GameObject::Detach()
{
    // On return parent_ still names the old parent; the caller has to set the new one.
    auto& siblings = SiblingList();
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
    if (it == siblings.end()) {
        throw std::logic_error("object not in its parent");
    }
    // Ownership is taken out before the erase, which would otherwise delete the object.
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    ++activationVersion_;
    return self;
}

void GameObject::Adopt(std::unique_ptr<GameObject> child, int index)
{
    child->parent_ = this;
    ++activationVersion_;
    // A negative or too large index appends.
    const auto at = index < 0 ? children_.size() : std::min(children_.size(), static_cast<std::size_t>(index));
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(at), std::move(child));
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays)
{
    if (parent == parent_) {
        return;
    }
    // IsChildOf counts the object itself, so this also refuses making it its own parent. A cycle
    // would leave the subtree owning itself, out of reach of the roots.
    if (parent != nullptr && parent->IsChildOf(this)) {
        throw std::logic_error("an object cannot become a child of its own subtree");
    }
    // World values depend on the chain of parents, so they are read before the object is detached.
    const Vector3 worldPosition = transform_.Position();
    const float worldRotation = transform_.WorldRotationZ();
    const Vector3 worldScale = transform_.LossyScale();
    const bool wasActive = ActiveInHierarchy();

    std::unique_ptr<GameObject> self = Detach();
    if (parent != nullptr) {
        parent->Adopt(std::move(self), -1);
    } else {
        parent_ = nullptr;
        ++activationVersion_;
        Engine::Current().Roots().push_back(std::move(self));
    }
    if (worldPositionStays) {
        const RectTransform* p = transform_.Parent();
        const Vector3 ps = p != nullptr ? p->LossyScale() : Vector3{1, 1, 1};
        // A world scale of 2 under a parent scale of 0.5 gives a local 4. A parent scale of zero
        // can't be divided by, so the world value is used as it is.
        const auto safe = [](float a, float b) { return b != 0.0f ? a / b : a; };
        transform_.SetLocalScale({safe(worldScale.x, ps.x), safe(worldScale.y, ps.y), safe(worldScale.z, ps.z)});
        transform_.SetLocalRotationZ(worldRotation - (p != nullptr ? p->WorldRotationZ() : 0.0f));
        transform_.SetPosition(worldPosition);
    }
    Redraw::Request();
    const bool nowActive = ActiveInHierarchy();
    // A move between two active parents tells the components nothing, since their effective state
    // is the same.
    if (wasActive != nowActive) {
        PropagateActivation(nowActive);
    }
}

GameObject* GameObject::FindChild(std::string_view path) const
{
    // Without a slash the head is the whole path. The first child matching the head decides: if it
    // lacks the rest, a later sibling of the same name is not tried.
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& child : children_) {
        if (child->name_ == head && !child->destroying_) {
            return slash == std::string_view::npos ? child.get() : child->FindChild(path.substr(slash + 1));
        }
    }
    return nullptr;
}

GameObject* GameObject::FindDescendant(std::string_view name) const
{
    // A match deep under an earlier child wins over a direct child that comes later.
    for (const auto& child : children_) {
        if (child->name_ == name && !child->destroying_) {
            return child.get();
        }
        if (GameObject* found = child->FindDescendant(name)) {
            return found;
        }
    }
    return nullptr;
}

int GameObject::SiblingIndex() const
{
    const auto& siblings = const_cast<GameObject*>(this)->SiblingList();
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void GameObject::SetSiblingIndex(int index)
{
    auto& siblings = SiblingList();
    const int current = SiblingIndex();
    const int last = static_cast<int>(siblings.size()) - 1;
    // The target is the index after the move: in A, B, C, moving A to 2 first leaves B, C, then
    // inserts at 2 for B, C, A.
    const int target = std::clamp(index, 0, last);
    if (current == target) {
        return;
    }
    std::unique_ptr<GameObject> self = std::move(siblings[static_cast<std::size_t>(current)]);
    siblings.erase(siblings.begin() + current);
    siblings.insert(siblings.begin() + target, std::move(self));
    Redraw::Request();
}

void GameObject::SetAsLastSibling()
{
    SetSiblingIndex(static_cast<int>(SiblingList().size()) - 1);
}

namespace {
// Carries the owner from PrepareComponent to ComponentOwnerForConstruction, so AddComponent need
// not pass it to the constructor.
thread_local GameObject* constructingOwner = nullptr;
}

void GameObject::PrepareComponent()
{
    constructingOwner = this;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component)
{
    Component* raw = component.get();
    // The component is stored and the sorted parts are marked stale before the engine hears of it,
    // so code run by Register or Activate finds it in the list.
    components_.push_back(std::move(component));
    partsKnown_ = false;
    Redraw::Request();
    Engine::Current().Register(raw);
    if (ActiveInHierarchy()) {
        Engine::Current().Activate(raw);
    }
}

const GameObject::DrawParts& GameObject::Parts() const
{
    if (!partsKnown_) {
        // These are bare pointers into components_, so a change to that list has to clear
        // partsKnown_. Only the first mask is kept.
        parts_ = {};
        for (const auto& c : components_) {
            if (auto* graphic = dynamic_cast<Graphic*>(c.get())) {
                parts_.graphics.push_back(graphic);
            } else if (const auto* group = dynamic_cast<const CanvasGroup*>(c.get())) {
                parts_.groups.push_back(group);
            } else if (const auto* mask = dynamic_cast<const RectMask2D*>(c.get()); mask != nullptr && parts_.mask == nullptr) {
                parts_.mask = mask;
            }
        }
        partsKnown_ = true;
    }
    return parts_;
}

bool GameObject::IsRemoved(const Component* component)
{
    return component->removed_;
}

GameObject* ComponentOwnerForConstruction()
{
    GameObject* owner = constructingOwner;
    if (owner == nullptr) {
        throw std::logic_error("components are created with GameObject::AddComponent");
    }
    // Cleared on reading, so one PrepareComponent serves one construction and a component made
    // without AddComponent throws. A constructor that has taken its owner can itself add further
    // components.
    constructingOwner = nullptr;
    return owner;
}

} // namespace rt
