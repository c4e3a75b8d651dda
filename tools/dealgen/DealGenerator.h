#pragma once

#include "tools/dealgen/GeneratorOptions.h"
#include "solver/Solver.h"

#include <cstdint>
#include <functional>
#include <string>

namespace DealGen {

// Writes a prepared deal resource: the seeded shuffles in order, each kept when the solver wins it
// within its node budget and the recycle limit and the engine replays the solution to a win.
// The search is bounded by nodes, not time, so the same options always give the same bytes.
class DealGenerator {
public:
    // progress(tried, kept) is called after each shuffle.
    static std::string Generate(const GeneratorOptions& options,
                                const std::function<void(int, int)>& progress = nullptr);
    // The solver options of a generator run.
    static SolitaireSolver::SolverOptions SolverFor(int draw, int maxRecycles);
};

} // namespace DealGen
