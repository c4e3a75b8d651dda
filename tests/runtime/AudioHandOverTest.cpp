#include "RuntimeFixture.h"

#include "runtime/AudioSource.h"
#include "runtime/platform/AudioClip.h"
#include "runtime/platform/AudioMixer.h"
#include "runtime/platform/SilentAudioMixer.h"

#include <gtest/gtest.h>

namespace rt::test {
namespace {

// A window opens its audio device while the game runs: sources made before keep their own channels and volumes
// on the mixer that takes over, and sources made after get channels of their own.
TEST_F(RuntimeFixture, AMixerHandedOverKeepsTheSourcesChannelsAndVolumes)
{
    auto previous = platform::AudioMixer::ReplaceCurrent(std::make_unique<platform::SilentAudioMixer>());
    auto* early = GameObject::Create("Early")->AddComponent<AudioSource>();
    early->SetVolume(0.25f);
    auto* second = GameObject::Create("Second")->AddComponent<AudioSource>();

    platform::AudioMixer::HandOver(std::make_unique<platform::SilentAudioMixer>());
    auto& device = dynamic_cast<platform::SilentAudioMixer&>(platform::AudioMixer::Current());
    auto* late = GameObject::Create("Late")->AddComponent<AudioSource>();
    for (AudioSource* source : {early, second, late}) {
        source->clip = platform::AudioClip::Synthesise(source->gameObject->Name(), 1.0, [](double) { return 0.1f; });
        source->Play();
    }
    ASSERT_EQ(device.Plays().size(), 3u);
    EXPECT_NE(device.Plays()[2].channel, device.Plays()[0].channel);
    EXPECT_NE(device.Plays()[2].channel, device.Plays()[1].channel);
    EXPECT_FLOAT_EQ(device.Volume(device.Plays()[0].channel), 0.25f);
    EXPECT_TRUE(device.IsPlaying(device.Plays()[1].channel));
    platform::AudioMixer::ReplaceCurrent(std::move(previous));
}

} // namespace
} // namespace rt::test
