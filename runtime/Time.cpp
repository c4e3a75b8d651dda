/*
 * Keeps the process-wide frame clock: each Advance counts one frame and updates scaled and
 * unscaled time.
 */
#include "runtime/Time.h"

#include <algorithm>

namespace rt {

void Time::Reset()
{
    deltaTime_ = unscaledDeltaTime_ = frameDeltaTime_ = 0;
    time_ = unscaledTime_ = 0;
    timeScale_ = 1;
    frameCount_ = 0;
    fixedDeltaTime_ = DEFAULT_FIXED_STEP;
    targetFrameRate_ = 60;
    wakeAt_ = std::numeric_limits<double>::infinity();
}

void Time::Advance(double unscaledSeconds)
{
    // Only scaled time is cut: a 0.5 s stall at scale 1 adds about 0.333 to `time_` but 0.5 to
    // `unscaledTime_`.
    const float clamped = std::min(static_cast<float>(std::max(unscaledSeconds, 0.0)), MAXIMUM_DELTA_TIME);
    unscaledDeltaTime_ = static_cast<float>(std::max(unscaledSeconds, 0.0));
    unscaledTime_ += unscaledDeltaTime_;
    frameDeltaTime_ = clamped * timeScale_;
    deltaTime_ = frameDeltaTime_;
    time_ += deltaTime_;
    ++frameCount_;
}

// Inside FixedUpdate the frame time reads as the fixed step, as fixed-rate code expects.
void Time::SetFixedPhase(bool inFixed)
{
    // `frameDeltaTime_` keeps the frame's value, so leaving the phase restores it.
    deltaTime_ = inFixed ? fixedDeltaTime_ : frameDeltaTime_;
}

} // namespace rt
