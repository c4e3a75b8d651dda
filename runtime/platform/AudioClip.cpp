/*
 * Makes 16-bit sound clips from float samples, a wave function or a WAV file, and turns a clip
 * back into WAV bytes. Synthesise samples its function into floats and passes them to FromSamples,
 * which scales them to integers; LoadWav lets SDL decode and convert. Both ways end in the
 * constructor, which checks the format, cuts an incomplete last frame and takes a new id.
 */
#include "runtime/platform/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace rt::platform {

namespace {

constexpr int BITS_PER_SAMPLE = 16;
// Full scale on both sides: 1 becomes 32767 and -1 becomes -32767, so -32768 does not come out of
// FromSamples.
constexpr float SAMPLE_SCALE = 32767.0f;

// Ids count up from 1. The counter is atomic, so clips made on different threads still get
// different ids.
std::uint64_t NextClipId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

// Lowest byte first: 44100 is 0xAC44, and with size 4 it is written as 44 AC 00 00. Bytes of the
// value above `size` are dropped.
void AppendLittleEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Writes exactly four characters and no terminator, so a shorter tag needs padding, as in "fmt ".
void AppendTag(std::vector<std::uint8_t>& bytes, const char* tag) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(tag[i]));
}

} // namespace

AudioClip::AudioClip(std::string clipName, int rate, int channelCount, std::vector<std::int16_t> clipSamples)
    : name(std::move(clipName)), sampleRate(rate), channels(channelCount), samples(std::move(clipSamples)),
      id(NextClipId()) {
    // Must come before the next line, which would otherwise divide by zero channels.
    if (sampleRate <= 0 || channels <= 0) throw std::invalid_argument("audio clip needs a sample rate and channels");
    // Keeps whole frames only: 7 samples in stereo become 6.
    samples.resize(samples.size() - samples.size() % static_cast<std::size_t>(channels));
}

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name, int sampleRate, int channels,
                                                        const std::vector<float>& samples) {
    std::vector<std::int16_t> converted(samples.size());
    std::transform(samples.begin(), samples.end(), converted.begin(), [](float sample) {
        return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * SAMPLE_SCALE));
    });
    return std::make_shared<const AudioClip>(std::move(name), sampleRate, channels, std::move(converted));
}

std::shared_ptr<const AudioClip> AudioClip::Synthesise(std::string name, double seconds,
                                                       const std::function<float(double t)>& wave, int sampleRate) {
    // Half a second at 44100 gives 22050 samples; a negative length gives an empty clip.
    const auto count = static_cast<std::size_t>(std::max(0.0, std::round(seconds * sampleRate)));
    std::vector<float> samples(count);
    for (std::size_t i = 0; i < count; ++i) samples[i] = wave(static_cast<double>(i) / sampleRate);
    return FromSamples(std::move(name), sampleRate, 1, samples);
}

std::shared_ptr<const AudioClip> AudioClip::LoadWav(const std::filesystem::path& file) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &spec, &buffer, &length)) {
        throw std::runtime_error("cannot read " + file.string() + ": " + SDL_GetError());
    }
    SDL_AudioCVT conversion;
    // Only the sample format changes; channels and rate are the same on both sides.
    if (SDL_BuildAudioCVT(&conversion, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, spec.channels,
                          spec.freq) < 0) {
        SDL_FreeWAV(buffer);
        throw std::runtime_error("cannot convert " + file.string() + ": " + SDL_GetError());
    }
    // SDL converts in place, so the buffer needs room for the data at its largest, len_mult times
    // the input.
    std::vector<std::uint8_t> work(static_cast<std::size_t>(length) * static_cast<std::size_t>(conversion.len_mult));
    std::memcpy(work.data(), buffer, length);
    // Freed as soon as it is copied, so the throw below leaks nothing.
    SDL_FreeWAV(buffer);
    conversion.buf = work.data();
    conversion.len = static_cast<int>(length);
    if (conversion.needed && SDL_ConvertAudio(&conversion) < 0) {
        throw std::runtime_error("cannot convert " + file.string() + ": " + SDL_GetError());
    }
    // len_cvt is the length after a conversion; when none was needed, the input length stands.
    const auto byteCount = static_cast<std::size_t>(conversion.needed ? conversion.len_cvt : conversion.len);
    std::vector<std::int16_t> samples(byteCount / sizeof(std::int16_t));
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(std::int16_t));
    return std::make_shared<const AudioClip>(file.stem().string(), spec.freq, spec.channels, std::move(samples));
}

std::vector<std::uint8_t> AudioClip::ToWav() const {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));
    // Bytes in one frame: 2 channels * 16 / 8 = 4.
    const auto blockAlign = static_cast<std::uint32_t>(channels * BITS_PER_SAMPLE / 8);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(44 + dataBytes);
    AppendTag(bytes, "RIFF");
    // Counts all that follows this field: the 44 header bytes less the first 8, plus the samples.
    AppendLittleEndian(bytes, 36 + dataBytes, 4);
    AppendTag(bytes, "WAVE");
    AppendTag(bytes, "fmt ");
    // Length of the format fields up to the "data" tag: 2 + 2 + 4 + 4 + 2 + 2.
    AppendLittleEndian(bytes, 16, 4);
    AppendLittleEndian(bytes, 1, 2); // PCM
    AppendLittleEndian(bytes, static_cast<std::uint32_t>(channels), 2);
    AppendLittleEndian(bytes, static_cast<std::uint32_t>(sampleRate), 4);
    AppendLittleEndian(bytes, static_cast<std::uint32_t>(sampleRate) * blockAlign, 4);
    AppendLittleEndian(bytes, blockAlign, 2);
    AppendLittleEndian(bytes, BITS_PER_SAMPLE, 2);
    AppendTag(bytes, "data");
    AppendLittleEndian(bytes, dataBytes, 4);
    // The unsigned cast keeps the bit pattern: -2 is written as FE FF.
    for (std::int16_t sample : samples) AppendLittleEndian(bytes, static_cast<std::uint16_t>(sample), 2);
    return bytes;
}

} // namespace rt::platform
