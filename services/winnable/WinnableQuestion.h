#pragma once

#include "solver/TablePosition.h"

// One question to the solver: can this table still be won, turning this many cards at a time? The position
// carries the turn-overs of the waste still allowed (Vegas limits).
struct WinnableQuestion {
    SolitaireSolver::TablePosition position;
    int draw = 1;
    // False when the engine's table could not even be read as a position (a card that is not one of the 52).
    bool readable = true;
};
