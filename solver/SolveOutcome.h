#pragma once

#include "engine/ContractCommand.h"
#include "solver/SolveResult.h"

#include <cstddef>
#include <vector>

namespace SolitaireSolver {

// What the solver found for one deal.
struct SolveOutcome {
    SolveResult result = SolveResult::Timeout;
    std::vector<SolitaireEngine::ContractCommand> commands;
    // Figures of the solution found (zero when none was).
    int cardMoves = 0;   // moves of a card, the safe foundation moves included
    int recycles = 0;    // turn-overs of the waste
    int forcedMoves = 0; // moves chosen where the search saw no other useful move
    int autoMoves = 0;   // safe foundation moves, played without a choice
    // Figures of the search.
    double ms = 0;
    std::size_t nodes = 0;      // positions searched, by every search of the solve
    std::size_t firstNodes = 0; // positions the first search needed to decide the deal
    std::size_t peakBytes = 0; // the most storage one search reserved
};

} // namespace SolitaireSolver
