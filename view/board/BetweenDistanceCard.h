#pragma once

#include "runtime/Component.h"
#include "runtime/Routine.h"
#include "runtime/RoutineHandle.h"

class CardItem;

// Closes up one tableau column when it grows long: recomputes the steps between its cards 0.1 s after its
// number of cards has changed.
class BetweenDistanceCard : public rt::Component {
public:
    static constexpr float FIRST_COUNT_DELAY = 1.0f;
    static constexpr float RECOMPUTE_DELAY = 0.1f;
    static constexpr float MOVE_DURATION = 0.1f;

    bool trigger = false;
    int length = 0;

    void Start() override;
    // Stops a computation still waiting; with resetLength the column is recomputed even when unchanged.
    void CheckDistanceCard(bool resetLength);

private:
    int CountInColumn() const;
    rt::Routine FirstCount();
    rt::Routine Compute();

    rt::RoutineHandle running;
};
