#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt::platform {

// A sound held in memory as interleaved signed 16-bit samples. Clips are shared and never change once made.
class AudioClip {
public:
    static constexpr int DEFAULT_SAMPLE_RATE = 44100;

    AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples);

    // Samples from -1 to 1 (clipped outside), interleaved when there is more than one channel.
    static std::shared_ptr<const AudioClip> FromSamples(std::string name, int sampleRate, int channels,
                                                        const std::vector<float>& samples);
    // A mono clip of the given length whose sample at time t (seconds) is wave(t).
    static std::shared_ptr<const AudioClip> Synthesise(std::string name, double seconds,
                                                       const std::function<float(double t)>& wave,
                                                       int sampleRate = DEFAULT_SAMPLE_RATE);
    // A WAV file in any format SDL reads, converted to 16-bit samples. Throws std::runtime_error when it can't.
    static std::shared_ptr<const AudioClip> LoadWav(const std::filesystem::path& file);

    const std::string& Name() const { return name; }
    int SampleRate() const { return sampleRate; }
    int Channels() const { return channels; }
    const std::vector<std::int16_t>& Samples() const { return samples; }
    std::size_t FrameCount() const { return samples.size() / static_cast<std::size_t>(channels); }
    double LengthSeconds() const { return static_cast<double>(FrameCount()) / sampleRate; }
    // Unique for the run of the process, so a backend can cache its own form of the clip.
    std::uint64_t Id() const { return id; }

    // The clip as a 16-bit PCM WAV file.
    std::vector<std::uint8_t> ToWav() const;

private:
    std::string name;
    int sampleRate;
    int channels;
    std::vector<std::int16_t> samples;
    std::uint64_t id;
};

} // namespace rt::platform
