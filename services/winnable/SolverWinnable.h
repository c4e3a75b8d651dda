#pragma once

#include "services/winnable/IWinnableSolver.h"
#include "solver/SolverOptions.h"

#include <cstddef>

// Asks the game's solver: a search from the table in play, stopped by its budget or by the next question.
class SolverWinnable : public IWinnableSolver {
public:
    // A phone must keep playing smoothly beside the search: a few seconds of one core and the solver's own
    // memory bound; a question that needs more stays undecided. With less memory, one position in a few hundred
    // along the prepared deals' solutions could not be decided.
    static constexpr int BUDGET_MS = 3000;
    static constexpr std::size_t BUDGET_BYTES = std::size_t{64} << 20;
    // Standard scoring turns the waste over without limit; a line of play never needs more turn-overs than this.
    static constexpr int UNLIMITED_RECYCLES = 250;

    SolverWinnable();
    explicit SolverWinnable(SolitaireSolver::SolverOptions options);

    Winnability Decide(const WinnableQuestion& question, std::stop_token stop) override;

    // The options of the game's questions.
    static SolitaireSolver::SolverOptions GameOptions();

private:
    SolitaireSolver::SolverOptions options;
};
