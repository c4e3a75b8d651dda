#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace rt {

// The clock of the frame loop. Scaled values follow the time scale; unscaled ones run on while paused.
class Time {
public:
    static float DeltaTime() { return deltaTime_; }
    static float UnscaledDeltaTime() { return unscaledDeltaTime_; }
    static double TimeSinceStart() { return time_; }
    static double UnscaledTime() { return unscaledTime_; }
    static float TimeScale() { return timeScale_; }
    static void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    static std::int64_t FrameCount() { return frameCount_; }
    static float FixedDeltaTime() { return fixedDeltaTime_; }
    static void SetFixedDeltaTime(float step) { fixedDeltaTime_ = step; }
    // Frames per second the loop aims at; 0 or less means the display's rate.
    static int TargetFrameRate() { return targetFrameRate_; }
    // Asks the frame loop for a frame no later than `unscaledSeconds` from now. An idle window otherwise runs a
    // frame only every few tenths of a second; code that shows time in Update (a clock) asks for its tick.
    static void RequestFrameWithin(double unscaledSeconds)
    {
        wakeAt_ = std::min(wakeAt_, unscaledTime_ + std::max(unscaledSeconds, 0.0));
    }
    // The unscaled time of the earliest frame asked for (infinity when none), cleared by the reading.
    static double TakeRequestedFrameTime()
    {
        return std::exchange(wakeAt_, std::numeric_limits<double>::infinity());
    }
    static void SetTargetFrameRate(int rate) { targetFrameRate_ = rate; }
    // Frame time longer than this is cut, so one long stall does not run dozens of fixed steps.
    static constexpr float MAXIMUM_DELTA_TIME = 1.0f / 3.0f;
    static constexpr float DEFAULT_FIXED_STEP = 0.02f;

private:
    friend class Engine;
    static void Reset();
    static void Advance(double unscaledSeconds);
    static void SetFixedPhase(bool inFixed);

    static inline float deltaTime_ = 0;
    static inline float unscaledDeltaTime_ = 0;
    static inline float frameDeltaTime_ = 0;
    static inline double time_ = 0;
    static inline double unscaledTime_ = 0;
    static inline float timeScale_ = 1;
    static inline std::int64_t frameCount_ = 0;
    static inline float fixedDeltaTime_ = DEFAULT_FIXED_STEP;
    static inline int targetFrameRate_ = 60;
    static inline double wakeAt_ = std::numeric_limits<double>::infinity();
};

} // namespace rt
