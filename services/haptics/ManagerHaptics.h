#pragma once

#include "services/haptics/IVibrator.h"

#include <functional>
#include <memory>
#include <vector>

// The vibration service, shaped like the phone's: the old calls by duration or pattern below API level 26, the
// effect calls from 26 on. Every vibration needs the "haptics" switch on and a vibrator on the device (on the
// desktop, a game controller that can rumble).
class ManagerHaptics {
public:
    static constexpr const char* VAR_HAPTICS = "haptics";
    static constexpr const char* API_MARKER = "API-";
    // From this level on the effect calls exist.
    static constexpr int EFFECT_API_LEVEL = 26;
    static constexpr long POP_MS = 50;
    static constexpr long PEEK_MS = 100;
    static constexpr int NO_REPEAT = -1;
    // Off, on, off, on, in milliseconds.
    static inline const std::vector<long> NOPE_PATTERN{0, 50, 50, 50};

    // Start-up: takes the device's vibrator, and notes whether the effect calls exist.
    static void Init();
    // 0 off Android; otherwise the two characters after "API-" in the system's description, as a number.
    static int AndroidVersion();

    static void VibratePop();
    static void VibratePeek();
    static void VibrateNope();
    static void Vibrate();
    static void VibrateAndroid(long milliseconds);
    static void VibrateAndroid(const std::vector<long>& pattern, int repeat);
    static bool HasVibrator();

    // What Init takes as the device's vibrator: the desktop's rumble unless a test put another in place.
    using VibratorFactory = std::function<std::unique_ptr<IVibrator>()>;
    static void SetVibratorFactory(VibratorFactory factory);
    // Forgets the vibrator, as a new run starts (tests).
    static void Reset();

private:
    static bool MayVibrate();

    static inline std::unique_ptr<IVibrator> vibrator;
    static inline bool hasVibrationEffect = false;
};
