/*
 * Holds the template that Sound::Instance copies, building the default one when none is in place.
 */
#include "services/SoundSystem.h"

#include "runtime/AudioSource.h"
#include "runtime/GameObject.h"
#include "services/Sound.h"
#include "services/SoundLocator.h"

namespace {

rt::Prefab& Held() {
    static rt::Prefab held;
    return held;
}

} // namespace

const rt::Prefab& SoundSystem::Template() {
    auto& held = Held();
    if (!held)
        held = Default();
    return held;
}

void SoundSystem::SetTemplate(rt::Prefab prefab) {
    // Affects later copies only; a player already made stays as it is.
    Held() = std::move(prefab);
}

rt::Prefab SoundSystem::Default() {
    return rt::Prefab([](rt::GameObject* parent) {
        rt::GameObject* system = rt::GameObject::Create("SoundSystem(Clone)", parent);
        system->AddComponent<Sound>();
        system->AddComponent<SoundLocator>();
        // The source goes on a child under the name Sound::Instance searches for; renaming it on
        // one side would leave effects silent.
        rt::GameObject::Create(EFFECTS_SOURCE_NAME, system)->AddComponent<rt::AudioSource>();
        return system;
    });
}
