#pragma once

#include "runtime/Component.h"
#include "runtime/platform/AudioClip.h"

#include <memory>

namespace rt {

// Plays one clip at a time on a mixer channel of its own: a new Play cuts the previous one.
class AudioSource : public Component {
public:
    std::shared_ptr<const platform::AudioClip> clip;
    bool loop = false;
    bool playOnAwake = false;

    void Play();
    void PlayOneShot(std::shared_ptr<const platform::AudioClip> once);
    void Stop();
    bool IsPlaying() const;
    float Volume() const { return volume_; }
    void SetVolume(float volume);

    void Awake() override;
    void OnDisable() override;

private:
    int channel_ = -1;
    float volume_ = 1.0f;
};

} // namespace rt
