#pragma once

#include "engine/ContractCommand.h"
#include "solver/Deal.h"
#include "tools/dealgen/DealFigures.h"

#include <functional>
#include <string>
#include <vector>

namespace DealGen {

// The difficulty of a prepared deal, 1 (easy) to 5 (hard), from solver figures that track how hard a person
// finds it: how much search the solution took, how long the shortest solution found is, how many waste
// turn-overs it needs and how many of its moves had no alternative. Every search is bounded by nodes, never by
// time, so the same deal always gets the same figures and the same rating.
class DealRater {
public:
    static constexpr int LEVELS = 5;
    // The most turn-overs the prepared deals are made with.
    static constexpr int MAX_RECYCLES = 2;

    // Solves the deal first; a deal the solver does not win has no figures (solved false).
    static DealFigures Measure(const SolitaireSolver::Deal& deal, int draw);
    // With the deal's known solution, which must be one of this solver's (std::logic_error otherwise).
    static DealFigures Measure(const SolitaireSolver::Deal& deal, int draw,
                               const std::vector<SolitaireEngine::ContractCommand>& solution);
    // The figures' score, higher for harder deals; the levels are bands of it.
    static double Score(const DealFigures& figures, int draw);
    // 1 to 5; 0 for a deal the solver did not win.
    static int Rate(const DealFigures& figures, int draw);

    // The ratings file of a prepared deal resource: a header that names the resource by its deal count and
    // checksum, then one line per deal in resource order, the rating first and its figures after it.
    static std::string RatingsText(const std::string& resourceText, const std::vector<DealFigures>& figures,
                                   int draw);
    // Measures every deal of a resource text, each with its own solution, with `jobs` threads; progress(done) after each deal. Throws
    // std::invalid_argument for a deal line that does not parse.
    static std::vector<DealFigures> MeasureResource(const std::string& resourceText, int draw, int jobs,
                                                    const std::function<void(int)>& progress = nullptr);
};

} // namespace DealGen
