/*
 * Interpolates one card's timed flight: SetFlyToStart arms it, and each NextFrameToStart moves it
 * on until the time is exceeded.
 */
#include "view/board/DancerCard.h"

#include <algorithm>
#include <stdexcept>

namespace Dance {

void DancerCard::SetFlyToStart(rt::Vector2 from, rt::Vector2 to, float time) {
    fromStartPosition = from;
    toStartPosition = to;
    totalTimeStartFlying = time;
    currentTimeStartFlying = 0;
    isFlyingToStart = true;
}

rt::Vector2 DancerCard::NextFrameToStart(float time) {
    if (!isFlyingToStart) {
        throw std::logic_error("Flying mode is not activated.");
    }
    currentTimeStartFlying += time;
    // Overshoot is cut to the total, so the last frame lands on the target instead of beyond it.
    if (currentTimeStartFlying > totalTimeStartFlying) {
        currentTimeStartFlying = totalTimeStartFlying;
        isFlyingToStart = false;
    }
    // A flight of no duration is at its target at once.
    const float t =
        totalTimeStartFlying > 0 ? std::clamp(currentTimeStartFlying / totalTimeStartFlying, 0.0f, 1.0f) : 1.0f;
    return fromStartPosition + (toStartPosition - fromStartPosition) * t;
}

} // namespace Dance
