/*
 * Checks audio clips and the two mixers that play them. Clips are built from a function, from
 * float samples or from a WAV file, and hold 16-bit samples. The silent mixer keeps time only
 * through Advance, so its tests are exact, while the SDL mixer runs on SDL's dummy driver and uses
 * clips too long to finish during the test. The driver is chosen through the environment, which
 * has to be set before a mixer is opened.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>

#include "runtime/platform/AudioClip.h"
#include "runtime/platform/LogCapture.h"
#include "runtime/platform/SdlAudioMixer.h"
#include "runtime/platform/SilentAudioMixer.h"
#include "tests/runtime/platform/ScopedEnv.h"
#include "tests/runtime/platform/TempFolder.h"

namespace rt::platform {
namespace {

// A 440 Hz sine at half amplitude; the mixer tests depend on its length and name, not on its
// sound.
std::shared_ptr<const AudioClip> Tone(const char* name, double seconds) {
    return AudioClip::Synthesise(name, seconds, [](double t) {
        return static_cast<float>(0.5 * std::sin(2.0 * std::numbers::pi * 440.0 * t));
    });
}

TEST(AudioClipTest, SynthesisedSamplesAreScaledAndClipped) {
    // 0.001 s at 8000 Hz gives 8 frames, and each frame adds 3000 / 8000 = 0.375 to the ramp.
    auto clip = AudioClip::Synthesise("ramp", 0.001, [](double t) { return static_cast<float>(t * 3000.0 - 1.5); },
                                      8000);
    ASSERT_EQ(clip->FrameCount(), 8u);
    EXPECT_DOUBLE_EQ(clip->LengthSeconds(), 0.001);
    // -1.5 and -1.125 clip to -1, then -0.75 ... 1.125 clipped to 1.
    const std::vector<std::int16_t> expected{-32767, -32767, -24575, -12288, 0, 12288, 24575, 32767};
    EXPECT_EQ(clip->Samples(), expected);

    auto stereo = AudioClip::FromSamples("odd", 8000, 2, {0.1f, 0.2f, 0.3f});
    EXPECT_EQ(stereo->FrameCount(), 1u) << "a half frame at the end is dropped";
    EXPECT_NE(clip->Id(), stereo->Id());
}

TEST(AudioClipTest, WavFileRoundTripKeepsEverySample) {
    TempFolder folder;
    auto clip = AudioClip::FromSamples("pair", 22050, 2, {0.0f, -1.0f, 1.0f, 0.25f, -0.5f, 0.75f});
    const auto bytes = clip->ToWav();
    // The header takes 44 bytes, and six samples of two bytes follow it.
    ASSERT_EQ(bytes.size(), 44u + 12u);
    const auto file = folder.Path() / "click.wav";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                 static_cast<std::streamsize>(bytes.size()));

    auto loaded = AudioClip::LoadWav(file);
    // A loaded clip is named after its file without the extension, not after the clip that was
    // saved.
    EXPECT_EQ(loaded->Name(), "click");
    EXPECT_EQ(loaded->SampleRate(), 22050);
    EXPECT_EQ(loaded->Channels(), 2);
    EXPECT_EQ(loaded->Samples(), clip->Samples());
    EXPECT_THROW(AudioClip::LoadWav(folder.Path() / "absent.wav"), std::runtime_error);
}

TEST(SilentAudioMixerTest, PlaysForTheClipsLengthOfSteppedTimeAndANewPlayCutsTheOld) {
    SilentAudioMixer mixer;
    const int effects = mixer.OpenChannel();
    const int music = mixer.OpenChannel();
    ASSERT_NE(effects, music);

    mixer.Play(effects, Tone("long", 1.0));
    mixer.Advance(0.5);
    mixer.Play(effects, Tone("short", 0.2));
    EXPECT_TRUE(mixer.IsPlaying(effects));
    // The old clip would have run for another 0.5 s, so silence after 0.25 s shows that only the
    // 0.2 s clip is timed.
    mixer.Advance(0.25);
    EXPECT_FALSE(mixer.IsPlaying(effects)) << "the cut clip's remaining half second no longer counts";

    mixer.Play(music, Tone("loop", 0.1), true);
    // Fifty times the clip's length, so only looping can keep the channel playing.
    mixer.Advance(5.0);
    EXPECT_TRUE(mixer.IsPlaying(music));
    mixer.Stop(music);
    EXPECT_FALSE(mixer.IsPlaying(music));
    // Playing a null clip leaves the channel silent and is not recorded, which is why three plays
    // are counted below.
    mixer.Play(music, nullptr);
    EXPECT_FALSE(mixer.IsPlaying(music));

    ASSERT_EQ(mixer.Plays().size(), 3u);
    EXPECT_EQ(mixer.Plays()[1].clipName, "short");
    EXPECT_TRUE(mixer.Plays()[2].loop);
}

TEST(SdlAudioMixerTest, PlaysStopsAndCutsOnTheDummyDevice) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    SdlAudioMixer mixer;
    const int channel = 20; // beyond the channels first allocated
    auto first = Tone("first", 5.0);
    mixer.Play(channel, first);
    EXPECT_TRUE(mixer.IsPlaying(channel));
    mixer.Play(channel, Tone("second", 5.0));
    EXPECT_TRUE(mixer.IsPlaying(channel));
    first.reset(); // the device copy of a clip nobody holds goes with the next new clip
    mixer.Play(channel, Tone("third", 5.0));
    mixer.SetVolume(channel, 0.5f);
    mixer.Stop(channel);
    EXPECT_FALSE(mixer.IsPlaying(channel));
    // Asking about a channel that was never played on is allowed and answers false.
    EXPECT_FALSE(mixer.IsPlaying(99));
}

TEST(SdlAudioMixerTest, WithoutADeviceTheSilentMixerStandsIn) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    // The capture has to be in place before OpenDevice, which logs its one line while falling
    // back.
    LogCapture log;
    auto mixer = AudioMixer::OpenDevice();
    EXPECT_NE(dynamic_cast<SilentAudioMixer*>(mixer.get()), nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    // rfind from position 0 matches only at the start, so this tests the prefix and leaves the
    // reason after it open.
    EXPECT_EQ(log.Lines()[0].rfind("AUDIO OFF: ", 0), 0u) << log.Lines()[0];
}

} // namespace
} // namespace rt::platform
