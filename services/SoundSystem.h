#pragma once

#include "runtime/Prefab.h"

// The template of the sound player: an object with the `Sound` component, a `SoundLocator` that keeps it
// across scene loads, and a child "SoundFX" with the audio source that plays every effect.
class SoundSystem {
public:
    static constexpr const char* EFFECTS_SOURCE_NAME = "SoundFX";

    // The template copied by Sound::Instance(); the game's own one unless another was put in place.
    static const rt::Prefab& Template();
    // Tests and the resources container may put another template in place; an empty one restores the game's.
    static void SetTemplate(rt::Prefab prefab);
    // The game's own template.
    static rt::Prefab Default();
};
