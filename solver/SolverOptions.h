#pragma once

#include <cstddef>

namespace SolitaireSolver {

// How one deal is searched.
struct SolverOptions {
    int draw = 1;           // 1 or 3 cards per stock turn
    int maxRecycles = 2;    // waste turn-overs a solution may use
    int budgetMs = 10000;   // wall-clock budget for one deal
    std::size_t maxNodes = 4000000; // search nodes kept at most
    std::size_t maxBytes = std::size_t{64} << 20; // storage one search reserves at most
    bool shorten = true;    // spend part of the budget on a shorter solution
    bool deterministic = false; // bound the shortening by nodes only, so results never depend on timing
};

} // namespace SolitaireSolver
