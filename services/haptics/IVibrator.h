#pragma once

#include "services/haptics/VibrationEffect.h"

#include <vector>

// The device's vibrator, with both ways of asking for a vibration: the old calls by duration or pattern, and the
// newer one by effect.
class IVibrator {
public:
    virtual ~IVibrator() = default;
    virtual bool HasVibrator() = 0;
    virtual void Vibrate(long milliseconds) = 0;
    virtual void Vibrate(const std::vector<long>& pattern, int repeat) = 0;
    virtual void Vibrate(const VibrationEffect& effect) = 0;
    // The platform's default short vibration of a handheld.
    virtual void DefaultVibration() = 0;
};
