/*
 * Gates each named vibration by the player's switch and the device's ability, then sends it in the
 * form the platform level supports. Init must run first, since it makes the vibrator and decides
 * between effects and the older calls; until then, and after Reset, requests do nothing. A factory
 * set beforehand replaces the default rumble vibrator.
 */
#include "services/haptics/ManagerHaptics.h"

#include "persistence/ManagerSave.h"
#include "runtime/platform/Device.h"
#include "services/haptics/RumbleVibrator.h"

#include <cctype>
#include <string>

namespace {

ManagerHaptics::VibratorFactory& Factory() {
    static ManagerHaptics::VibratorFactory factory;
    return factory;
}

constexpr std::size_t LEVEL_DIGITS = 2;

} // namespace

// Takes effect at the next Init; a vibrator already made stays in use.
void ManagerHaptics::SetVibratorFactory(VibratorFactory factory) {
    Factory() = std::move(factory);
}

void ManagerHaptics::Reset() {
    vibrator.reset();
    hasVibrationEffect = false;
}

void ManagerHaptics::Init() {
    auto& factory = Factory();
    vibrator = factory ? factory() : std::make_unique<RumbleVibrator>();
    hasVibrationEffect = AndroidVersion() >= EFFECT_API_LEVEL;
}

int ManagerHaptics::AndroidVersion() {
    const std::string description = rt::platform::Device::OperatingSystem();
    const auto marker = description.find(API_MARKER);
    if (marker == std::string::npos)
        return 0;
    const std::string digits = description.substr(marker + std::string(API_MARKER).size(), LEVEL_DIGITS);
    // Both characters must be digits: "30" after the marker gives 30, while a lone "9" or "9)"
    // gives 0, the same as no marker at all.
    if (digits.size() != LEVEL_DIGITS || !std::isdigit(static_cast<unsigned char>(digits[0])) ||
        !std::isdigit(static_cast<unsigned char>(digits[1])))
        return 0;
    return std::stoi(digits);
}

bool ManagerHaptics::HasVibrator() {
    return vibrator != nullptr && vibrator->HasVibrator();
}

bool ManagerHaptics::MayVibrate() {
    // The switch is read first, so the device is not asked while haptics are off. A switch never
    // stored counts as off.
    return ManagerSave::GetBool(VAR_HAPTICS, false) && HasVibrator();
}

void ManagerHaptics::VibratePop() {
    if (MayVibrate())
        VibrateAndroid(POP_MS);
}

void ManagerHaptics::VibratePeek() {
    if (MayVibrate())
        VibrateAndroid(PEEK_MS);
}

void ManagerHaptics::VibrateNope() {
    if (MayVibrate())
        VibrateAndroid(NOPE_PATTERN, NO_REPEAT);
}

void ManagerHaptics::Vibrate() {
    // Calls the vibrator directly, which is sound because MayVibrate has already ruled out a null
    // one.
    if (MayVibrate())
        vibrator->DefaultVibration();
}

void ManagerHaptics::VibrateAndroid(long milliseconds) {
    if (vibrator == nullptr)
        return;
    if (hasVibrationEffect)
        vibrator->Vibrate(VibrationEffect::CreateOneShot(milliseconds, VibrationEffect::DEFAULT_AMPLITUDE));
    else
        vibrator->Vibrate(milliseconds);
}

void ManagerHaptics::VibrateAndroid(const std::vector<long>& pattern, int repeat) {
    if (vibrator == nullptr)
        return;
    // The pattern and repeat value are the same on both paths; only the form of the request
    // differs.
    if (hasVibrationEffect)
        vibrator->Vibrate(VibrationEffect::CreateWaveform(pattern, repeat));
    else
        vibrator->Vibrate(pattern, repeat);
}
