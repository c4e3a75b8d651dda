#pragma once

#include "runtime/Component.h"
#include "runtime/Routine.h"
#include "runtime/RoutineHandle.h"
#include "view/layout/OrientationSubscription.h"

// Follows the device's turns for the board: one second after each turn the piles move to their places for the
// new orientation, the cards are rescaled and every column is spaced again.
class BoardOrientation : public rt::Component {
public:
    static constexpr float MOVE_DELAY_SECONDS = 1.0f;

    void Start() override;
    void OnDestroy() override;

private:
    rt::Routine RefreshAfterDelay();

    SmartOrientation::OrientationSubscription subscription;
    rt::RoutineHandle pending;
};
