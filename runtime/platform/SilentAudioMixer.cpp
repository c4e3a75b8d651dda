/*
 * Simulates playback by counting down each channel's remaining seconds as Advance is called. A
 * channel plays exactly while it holds a clip, so Stop and the end of a clip both just drop it.
 */
#include "runtime/platform/SilentAudioMixer.h"

namespace rt::platform {

void SilentAudioMixer::Play(int channel, std::shared_ptr<const AudioClip> clip, bool loop) {
    if (!clip) return;
    ChannelState& state = channels[channel];
    plays.push_back({channel, clip->Name(), loop});
    state.remaining = clip->LengthSeconds();
    state.loop = loop;
    state.clip = std::move(clip);
}

void SilentAudioMixer::Stop(int channel) {
    // The entry itself stays, so the channel's volume survives a stop.
    if (auto found = channels.find(channel); found != channels.end()) found->second.clip.reset();
}

bool SilentAudioMixer::IsPlaying(int channel) const {
    auto found = channels.find(channel);
    return found != channels.end() && found->second.clip != nullptr;
}

void SilentAudioMixer::SetVolume(int channel, float volume) { channels[channel].volume = volume; }

float SilentAudioMixer::Volume(int channel) const {
    auto found = channels.find(channel);
    return found == channels.end() ? 1.0f : found->second.volume;
}

void SilentAudioMixer::Advance(double seconds) {
    for (auto& [channel, state] : channels) {
        // Looping clips skip the countdown and end only through Stop or another Play.
        if (!state.clip || state.loop) continue;
        state.remaining -= seconds;
        if (state.remaining <= 0.0) state.clip.reset();
    }
}

} // namespace rt::platform
