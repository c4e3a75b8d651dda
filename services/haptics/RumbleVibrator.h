#pragma once

#include "services/haptics/IVibrator.h"

#include "runtime/Ref.h"

class HapticsPlayer;

// The desktop's vibrator: the rumble of a connected game controller, nothing without one. A pattern's pulses are
// timed by a small kept player object, in real time, so no frame waits for them.
class RumbleVibrator : public IVibrator {
public:
    static constexpr long DEFAULT_VIBRATION_MS = 400;

    bool HasVibrator() override;
    void Vibrate(long milliseconds) override;
    void Vibrate(const std::vector<long>& pattern, int repeat) override;
    void Vibrate(const VibrationEffect& effect) override;
    void DefaultVibration() override;

private:
    rt::Ref<HapticsPlayer> player;
};
