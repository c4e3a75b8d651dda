#pragma once

#include <cstddef>

namespace DealGen {

// What the solver learns about a solvable deal that tracks how hard a person finds it.
struct DealFigures {
    bool solved = false;
    int cardMoves = 0;        // card moves of the shortest solution found
    int recycles = 0;         // fewest waste turn-overs a solution was found with (0 to the rating's limit)
    int steps = 0;            // moves of that solution (stock turns folded into the move that takes the card)
    int forcedSteps = 0;      // of those, the ones where the position offered no other move
    std::size_t searchNodes = 0; // positions the first search opened before it found a solution

    double ForcedShare() const { return steps > 0 ? static_cast<double>(forcedSteps) / steps : 0; }
};

} // namespace DealGen
