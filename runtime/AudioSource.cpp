/*
 * Plays clips on one mixer channel, which Awake opens and the other methods share. While channel_
 * is negative, playing and stopping do nothing, but SetVolume still records the level for later.
 */
#include "runtime/AudioSource.h"

#include "runtime/platform/AudioMixer.h"

namespace rt {

void AudioSource::Awake()
{
    channel_ = platform::AudioMixer::Current().OpenChannel();
    // Set before Play, so a clip that starts on awake is heard at the right level from the
    // beginning.
    platform::AudioMixer::Current().SetVolume(channel_, volume_);
    if (playOnAwake) {
        Play();
    }
}

void AudioSource::Play()
{
    if (clip && channel_ >= 0) {
        // Again on each play: the mixer may have changed since Awake (the window's device opens late).
        platform::AudioMixer::Current().SetVolume(channel_, volume_);
        platform::AudioMixer::Current().Play(channel_, clip, loop);
    }
}

void AudioSource::PlayOneShot(std::shared_ptr<const platform::AudioClip> once)
{
    if (once && channel_ >= 0) {
        // Uses the same channel as Play but never loops, and leaves clip as it was.
        platform::AudioMixer::Current().Play(channel_, std::move(once), false);
    }
}

void AudioSource::Stop()
{
    if (channel_ >= 0) {
        platform::AudioMixer::Current().Stop(channel_);
    }
}

bool AudioSource::IsPlaying() const
{
    return channel_ >= 0 && platform::AudioMixer::Current().IsPlaying(channel_);
}

void AudioSource::SetVolume(float volume)
{
    volume_ = volume;
    if (channel_ >= 0) {
        platform::AudioMixer::Current().SetVolume(channel_, volume);
    }
}

void AudioSource::OnDisable()
{
    // Because the channel is shared, this ends a one-shot as well as the main clip.
    Stop();
}

} // namespace rt
