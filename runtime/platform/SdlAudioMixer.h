#pragma once

#include <cstdint>
#include <map>

#include "runtime/platform/AudioMixer.h"

struct Mix_Chunk;

namespace rt::platform {

// The mixer on the system's audio device through SDL2_mixer (one at a time: it owns the device). Each clip is
// converted once to the device's format and kept while it can still be played.
class SdlAudioMixer : public AudioMixer {
public:
    // Opens the audio device; throws std::runtime_error when there is none.
    SdlAudioMixer();
    ~SdlAudioMixer() override;
    SdlAudioMixer(const SdlAudioMixer&) = delete;
    SdlAudioMixer& operator=(const SdlAudioMixer&) = delete;

    void Play(int channel, std::shared_ptr<const AudioClip> clip, bool loop = false) override;
    void Stop(int channel) override;
    bool IsPlaying(int channel) const override;
    void SetVolume(int channel, float volume) override;

private:
    struct CachedChunk {
        std::weak_ptr<const AudioClip> clip;
        Mix_Chunk* chunk = nullptr;
    };

    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
    void EnsureChannel(int channel);
    void ReleaseUnusedChunks();

    std::map<std::uint64_t, CachedChunk> chunks;
    int allocatedChannels = 0;
};

} // namespace rt::platform
