/*
 * Chooses between the device mixer and the silent one, and holds the process-wide mixer in a
 * single slot that Current, ReplaceCurrent and HandOver share.
 */
#include "runtime/platform/AudioMixer.h"

#include <algorithm>
#include <exception>
#include <string>

#include "runtime/platform/Log.h"
#include "runtime/platform/SdlAudioMixer.h"
#include "runtime/platform/SilentAudioMixer.h"
#include "runtime/platform/ServiceSlot.h"

namespace rt::platform {

namespace {

ServiceSlot<AudioMixer>& CurrentSlot() {
    static ServiceSlot<AudioMixer> slot;
    return slot;
}

} // namespace

std::unique_ptr<AudioMixer> AudioMixer::OpenDevice() {
    try {
        return std::make_unique<SdlAudioMixer>();
    } catch (const std::exception& error) {
        Log::Warn(std::string("AUDIO OFF: ") + error.what());
        return std::make_unique<SilentAudioMixer>();
    }
}

AudioMixer& AudioMixer::Current() {
    return CurrentSlot().Get([] { return std::make_unique<SilentAudioMixer>(); });
}

std::unique_ptr<AudioMixer> AudioMixer::ReplaceCurrent(std::unique_ptr<AudioMixer> mixer) {
    return CurrentSlot().Replace(std::move(mixer));
}

void AudioMixer::HandOver(std::unique_ptr<AudioMixer> mixer) {
    if (!mixer) return;
    // Channel numbers go on from the higher count: if the old mixer gave out 0 to 4, the new one
    // gives 5 next. This must precede the replacement, while Current() is still the old mixer.
    mixer->nextChannel = std::max(mixer->nextChannel, Current().nextChannel);
    ReplaceCurrent(std::move(mixer));
}

} // namespace rt::platform
