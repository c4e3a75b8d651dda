/*
 * Turns vibration requests into controller rumble. Single durations go straight to Pulse, while
 * patterns go to a player that is made on first use, kept, and given Pulse as its output. Effects
 * are split over these two paths by their kind.
 */
#include "services/haptics/RumbleVibrator.h"

#include "runtime/Engine.h"
#include "runtime/platform/GameControllerRumble.h"
#include "services/haptics/HapticsPlayer.h"

using rt::platform::GameControllerRumble;

namespace {

void Pulse(long milliseconds) {
    // Drops zero and negative durations before the cast to unsigned, which would turn -1 into
    // 4294967295.
    if (milliseconds > 0)
        GameControllerRumble::Rumble(static_cast<std::uint32_t>(milliseconds));
}

} // namespace

bool RumbleVibrator::HasVibrator() {
    return GameControllerRumble::Available();
}

void RumbleVibrator::Vibrate(long milliseconds) {
    Pulse(milliseconds);
}

void RumbleVibrator::Vibrate(const std::vector<long>& pattern, int /*repeat*/) {
    // A controller's rumble has no endless patterns: a repeating one plays once.
    if (!HasVibrator() || !rt::Engine::HasCurrent())
        return;
    if (!player)
        player = HapticsPlayer::Create();
    player->Play(pattern, Pulse);
}

void RumbleVibrator::Vibrate(const VibrationEffect& effect) {
    // A one-shot without timings becomes 0, which Pulse ignores.
    if (effect.kind == VibrationEffect::Kind::OneShot)
        Vibrate(effect.timings.empty() ? 0 : effect.timings.front());
    else
        Vibrate(effect.timings, effect.repeat);
}

void RumbleVibrator::DefaultVibration() {
    Pulse(DEFAULT_VIBRATION_MS);
}
