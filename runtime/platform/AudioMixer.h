#pragma once

#include <memory>

#include "runtime/platform/AudioClip.h"

namespace rt::platform {

// Plays clips on numbered channels, one clip per channel at a time: a new play on a channel cuts what it was
// playing. Each audio source takes a channel of its own with OpenChannel. Main thread only.
class AudioMixer {
public:
    virtual ~AudioMixer() = default;

    int OpenChannel() { return nextChannel++; }

    virtual void Play(int channel, std::shared_ptr<const AudioClip> clip, bool loop = false) = 0;
    virtual void Stop(int channel) = 0;
    virtual bool IsPlaying(int channel) const = 0;
    // From 0 (silent) to 1 (full); applies to what plays now and later.
    virtual void SetVolume(int channel, float volume) = 0;
    // Moves a mixer without a device along the game's clock; a device mixer follows real time and ignores it.
    virtual void Advance(double seconds) { static_cast<void>(seconds); }

    // The SDL2_mixer mixer on the system's audio device; when there is none, says so in the log and gives the
    // silent mixer.
    static std::unique_ptr<AudioMixer> OpenDevice();

    // The process-wide mixer: the silent one until a backend puts another in place.
    static AudioMixer& Current();
    static std::unique_ptr<AudioMixer> ReplaceCurrent(std::unique_ptr<AudioMixer> mixer);
    // Puts `mixer` in the current one's place as its continuation: the channels that sources opened on the old
    // one keep their numbers (a window opens its audio device while the game is already running).
    static void HandOver(std::unique_ptr<AudioMixer> mixer);

private:
    int nextChannel = 0;
};

} // namespace rt::platform
