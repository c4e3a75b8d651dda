#pragma once

#include "engine/ContractCommand.h"
#include "tools/dealgen/SolveResult.h"

#include <cstddef>
#include <vector>

namespace DealGen {

// What the solver found for one deal.
struct SolveOutcome {
    SolveResult result = SolveResult::Timeout;
    std::vector<SolitaireEngine::ContractCommand> commands;
    int cardMoves = 0;
    int recycles = 0;
    double ms = 0;
    std::size_t nodes = 0;
    std::size_t peakBytes = 0; // the most storage one search reserved
};

} // namespace DealGen
