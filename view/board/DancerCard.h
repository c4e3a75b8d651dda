#pragma once

#include "runtime/Vector2.h"

namespace Dance {

// One dancing card's flight from where it waits to the start of its track. A card sleeps until its flight
// begins; the flight is a straight line at even speed.
class DancerCard {
public:
    void SetFlyToStart(rt::Vector2 from, rt::Vector2 to, float time);
    // Advances the flight by `time` and answers where the card is now; the flight ends on reaching its
    // target. Throws std::logic_error ("Flying mode is not activated.") for a card that is not flying.
    rt::Vector2 NextFrameToStart(float time);

    bool IsFlyingToStart() const { return isFlyingToStart; }
    bool IsFlyingInfinity() const { return isFlyingInfinity; }
    bool IsSleep() const { return !isFlyingToStart && !isFlyingInfinity; }

private:
    bool isFlyingToStart = false;
    // Kept for the card's state as a whole; nothing sets it.
    bool isFlyingInfinity = false;
    rt::Vector2 fromStartPosition;
    rt::Vector2 toStartPosition;
    float totalTimeStartFlying = 0;
    float currentTimeStartFlying = 0;
};

} // namespace Dance
