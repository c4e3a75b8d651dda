#pragma once

#include "runtime/AudioSource.h"
#include "runtime/Component.h"
#include "runtime/Ref.h"
#include "services/audio/SoundData.h"

#include <memory>
#include <string>
#include <vector>

// A second sound player, of named clips, gated by the options panel's "audio" switch (the game's own effects
// follow the sound setting instead). Lives on the object "ManagerAudio"; plays on one source of its own, a new
// clip cutting off the one playing.
class ManagerAudio : public rt::Component {
public:
    static constexpr const char* OBJECT_NAME = "ManagerAudio";
    static constexpr const char* SOURCE_NAME = "AudioSource";
    static constexpr const char* VAR_AUDIO = "audio";

    std::vector<SoundData> soundData;

    // The component of the object "ManagerAudio", found on first use and cached; null when there is none.
    static ManagerAudio* Current();
    // The kept object "ManagerAudio" with the game's named clips, unless it exists.
    static ManagerAudio* Create();
    // The game's named clips, taken from its effect set.
    static std::vector<SoundData> GameClips();

    static void PlaySound(const std::string& soundID);
    // The first clip of that name, or none.
    static std::shared_ptr<const rt::platform::AudioClip> GetSound(const std::string& soundID);
    // The source every named clip plays on, made on first use.
    static rt::AudioSource* MainSource();

private:
    static inline rt::Ref<ManagerAudio> current;
    static inline rt::Ref<rt::AudioSource> mainSource;
};
