/*
 * Plays clips on numbered SDL_mixer channels, which grow in number on demand. Play looks the clip
 * up by id in a cache of loaded chunks and, on a miss, first frees stale chunks and then loads the
 * clip from an in-memory WAV. The cache holds clips weakly but owns their chunks, so a chunk must
 * outlive both the last outside holder of its clip and any channel still sounding it.
 */
#include "runtime/platform/SdlAudioMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace rt::platform {

namespace {

constexpr int DEVICE_FREQUENCY = 44100;
constexpr int DEVICE_CHANNELS = 2;
constexpr int DEVICE_CHUNK_FRAMES = 1024;
constexpr int INITIAL_CHANNELS = 8;

} // namespace

SdlAudioMixer::SdlAudioMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        throw std::runtime_error(std::string("no audio: ") + SDL_GetError());
    }
    if (Mix_OpenAudio(DEVICE_FREQUENCY, MIX_DEFAULT_FORMAT, DEVICE_CHANNELS, DEVICE_CHUNK_FRAMES) != 0) {
        // Copied before the subsystem is shut down, since later SDL calls may overwrite the error
        // text.
        std::string message = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error("no audio device: " + message);
    }
    allocatedChannels = Mix_AllocateChannels(INITIAL_CHANNELS);
}

SdlAudioMixer::~SdlAudioMixer() {
    // Channels stop before their chunks are freed, and the chunks go before the device closes.
    Mix_HaltChannel(-1);
    for (auto& entry : chunks) Mix_FreeChunk(entry.second.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioMixer::EnsureChannel(int channel) {
    // Doubling keeps reallocations rare: with 8 channels, channel 8 gives 16, while channel 40
    // gives 41.
    if (channel >= allocatedChannels) allocatedChannels = Mix_AllocateChannels(std::max(channel + 1, allocatedChannels * 2));
}

Mix_Chunk* SdlAudioMixer::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    if (auto found = chunks.find(clip->Id()); found != chunks.end()) return found->second.chunk;
    ReleaseUnusedChunks();
    const auto wav = clip->ToWav();
    SDL_RWops* source = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    // The 1 makes SDL_mixer close the source, even on failure. The samples are decoded into the
    // chunk, so wav may go when this function returns.
    Mix_Chunk* chunk = source ? Mix_LoadWAV_RW(source, 1) : nullptr;
    if (!chunk) throw std::runtime_error("cannot load clip " + clip->Name() + ": " + Mix_GetError());
    chunks[clip->Id()] = {clip, chunk};
    return chunk;
}

// Frees the device copies of clips that nobody holds any more and no channel is playing.
void SdlAudioMixer::ReleaseUnusedChunks() {
    for (auto entry = chunks.begin(); entry != chunks.end();) {
        bool inUse = !entry->second.clip.expired();
        for (int channel = 0; !inUse && channel < allocatedChannels; ++channel) {
            // A channel still names its last chunk after finishing, so the chunk counts as used
            // only while the channel plays.
            inUse = Mix_Playing(channel) && Mix_GetChunk(channel) == entry->second.chunk;
        }
        if (inUse) {
            ++entry;
        } else {
            Mix_FreeChunk(entry->second.chunk);
            entry = chunks.erase(entry);
        }
    }
}

void SdlAudioMixer::Play(int channel, std::shared_ptr<const AudioClip> clip, bool loop) {
    if (!clip || channel < 0) return;
    EnsureChannel(channel);
    Mix_Chunk* chunk = ChunkFor(clip);
    // Playing on a busy channel replaces what it played.
    Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
}

void SdlAudioMixer::Stop(int channel) {
    if (channel >= 0 && channel < allocatedChannels) Mix_HaltChannel(channel);
}

bool SdlAudioMixer::IsPlaying(int channel) const {
    return channel >= 0 && channel < allocatedChannels && Mix_Playing(channel) != 0;
}

void SdlAudioMixer::SetVolume(int channel, float volume) {
    if (channel < 0) return;
    EnsureChannel(channel);
    // Scales 0 to 1 onto the mixer's 0 to 128: 0.5 gives 64, and 1.7 is clamped to 128.
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

} // namespace rt::platform
