/*
 * Finds the component by its object's name and searches again whenever the cached reference tests
 * false.
 */
#include "services/Settings.h"

#include "runtime/GameObject.h"
#include "runtime/Ref.h"

#include <stdexcept>

namespace {

rt::Ref<Settings>& Cached() {
    static rt::Ref<Settings> cached;
    return cached;
}

} // namespace

Settings& Settings::Instance() {
    auto& cached = Cached();
    if (!cached) {
        rt::GameObject* holder = rt::GameObject::Find(OBJECT_NAME);
        cached = holder != nullptr ? holder->GetComponent<Settings>() : nullptr;
        // Reached both when the object is missing and when it lacks the component.
        if (!cached)
            throw std::logic_error("Can't find SETTINGS");
    }
    return *cached;
}
