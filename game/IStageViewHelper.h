#pragma once

#include <functional>

#include "game/MovementSpeed.h"

// What the stage manager asks of the board view besides the view commands: clearing and resetting the table, the
// stock picture, the glide speed, the auto-complete routine and the win dance.
class IStageViewHelper {
public:
    virtual ~IStageViewHelper() = default;

    // Destroys every card object.
    virtual void RemoveCards() = 0;
    // Forgets transient effects and leaves the solution layout.
    virtual void ResetView() = 0;
    // The stock shows that the waste may be turned over (true) or not.
    virtual void SetDeckImage(bool canTurn) = 0;
    virtual void SetSpeed(MovementSpeed speed) = 0;
    // Starts the routine that taps the column tops; `onEnd` runs when a pass sends no card up (the table is
    // cleared, or nothing more can go up).
    virtual void AutoMoveCard(std::function<void()> onEnd) = 0;
    // Stops that routine without running its `onEnd`.
    virtual void StopAutoMove() {}
    virtual void ShowDance(std::function<void()> action) = 0;
    // A deal is being laid out on the table (cards still on their way from the stock).
    virtual bool IsDealing() const { return false; }
};
