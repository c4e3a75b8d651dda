/*
 * Gives static access to one container: Instance finds and keeps it, Require turns a missing one
 * into AssetNotFound, and the settings getters also throw for an empty slot, so callers get no
 * null from them.
 */
#include "ui/ResourcesContainer.h"

#include "ui/WindowSettings.h"

ResourcesContainer* ResourcesContainer::Instance() {
    if (!instance) {
        if (rt::GameObject* o = rt::GameObject::Find(OBJECT_NAME)) {
            instance = o->GetComponent<ResourcesContainer>();
        }
    }
    return instance.Get();
}

ResourcesContainer& ResourcesContainer::Require() {
    ResourcesContainer* container = Instance();
    if (container == nullptr) {
        throw rt::platform::AssetNotFound(OBJECT_NAME);
    }
    return *container;
}

std::shared_ptr<::GameSettings> ResourcesContainer::GameSettings() {
    auto held = Require().refGameSettings;
    if (!held) {
        throw rt::platform::AssetNotFound("GameSettings");
    }
    return held;
}

std::shared_ptr<::WindowSettings> ResourcesContainer::WindowSettings() {
    auto held = Require().refWindowSettings;
    if (!held) {
        throw rt::platform::AssetNotFound("WindowSettings");
    }
    return held;
}

void ResourcesContainer::Awake() {
    // The first container to register stays; a later one does not replace it.
    if (!instance) {
        instance = this;
    }
}

void ResourcesContainer::OnDestroy() {
    // Only the registered container clears the reference, so destroying a second one leaves it.
    if (instance.Get() == this) {
        instance = nullptr;
    }
}
