#pragma once

#include <map>
#include <string>
#include <vector>

#include "runtime/platform/AudioMixer.h"

namespace rt::platform {

// A mixer without a device, for headless runs and tests: a clip plays for its length of stepped time (Advance),
// and every play is written down.
class SilentAudioMixer : public AudioMixer {
public:
    struct PlayRecord {
        int channel;
        std::string clipName;
        bool loop;
    };

    void Play(int channel, std::shared_ptr<const AudioClip> clip, bool loop = false) override;
    void Stop(int channel) override;
    bool IsPlaying(int channel) const override;
    void SetVolume(int channel, float volume) override;
    void Advance(double seconds) override;

    const std::vector<PlayRecord>& Plays() const { return plays; }
    float Volume(int channel) const;

private:
    struct ChannelState {
        std::shared_ptr<const AudioClip> clip;
        bool loop = false;
        double remaining = 0.0;
        float volume = 1.0f;
    };

    std::map<int, ChannelState> channels;
    std::vector<PlayRecord> plays;
};

} // namespace rt::platform
