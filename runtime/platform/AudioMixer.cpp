#include "runtime/platform/AudioMixer.h"

#include <exception>
#include <string>

#include "runtime/platform/Log.h"
#include "runtime/platform/SdlAudioMixer.h"
#include "runtime/platform/SilentAudioMixer.h"

namespace rt::platform {

namespace {

std::unique_ptr<AudioMixer>& CurrentSlot() {
    static std::unique_ptr<AudioMixer> current;
    return current;
}

} // namespace

std::unique_ptr<AudioMixer> AudioMixer::OpenDevice() {
    try {
        return std::make_unique<SdlAudioMixer>();
    } catch (const std::exception& error) {
        Log::Write(std::string("AUDIO OFF: ") + error.what());
        return std::make_unique<SilentAudioMixer>();
    }
}

AudioMixer& AudioMixer::Current() {
    auto& current = CurrentSlot();
    if (!current) current = std::make_unique<SilentAudioMixer>();
    return *current;
}

std::unique_ptr<AudioMixer> AudioMixer::ReplaceCurrent(std::unique_ptr<AudioMixer> mixer) {
    auto previous = std::move(CurrentSlot());
    CurrentSlot() = std::move(mixer);
    return previous;
}

} // namespace rt::platform
