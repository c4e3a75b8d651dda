#pragma once

#include "runtime/platform/AudioClip.h"

#include <memory>
#include <string>

// A clip of the named-clip player and the name it is played by.
struct SoundData {
    std::string soundID;
    std::shared_ptr<const rt::platform::AudioClip> soundClip;
};
