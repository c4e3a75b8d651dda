#include "services/winnable/SolverWinnable.h"

#include "solver/Solver.h"

#include <stdexcept>

using SolitaireSolver::SolveResult;

SolitaireSolver::SolverOptions SolverWinnable::GameOptions() {
    SolitaireSolver::SolverOptions options;
    options.budgetMs = BUDGET_MS;
    options.maxBytes = BUDGET_BYTES;
    options.maxRecycles = UNLIMITED_RECYCLES;
    // Only whether a way exists matters, not how short it is.
    options.shorten = false;
    return options;
}

SolverWinnable::SolverWinnable() : SolverWinnable(GameOptions()) {}

SolverWinnable::SolverWinnable(SolitaireSolver::SolverOptions solverOptions) : options(solverOptions) {}

Winnability SolverWinnable::Decide(const WinnableQuestion& question, std::stop_token stop) {
    // A table that play cannot reach has no sound answer.
    if (!question.readable || !question.position.Fault().empty()) return Winnability::Unknown;
    SolitaireSolver::SolverOptions asked = options;
    asked.draw = question.draw;
    try {
        SolveResult result = SolitaireSolver::Solver(question.position, asked).Solve(stop).result;
        if (result == SolveResult::Unsolvable && !asked.complete) {
            // The quick search leaves out moves that rarely matter; only a search over every legal move may
            // call the table lost.
            asked.complete = true;
            result = SolitaireSolver::Solver(question.position, asked).Solve(stop).result;
        }
        switch (result) {
        case SolveResult::Solved:
            return Winnability::Winnable;
        case SolveResult::Unsolvable:
            return Winnability::Lost;
        default:
            // Past the budget in time, nodes or memory, or cancelled: never a guess.
            return Winnability::Unknown;
        }
    } catch (const std::invalid_argument&) {
        return Winnability::Unknown;
    }
}
