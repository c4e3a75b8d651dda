#pragma once

#include "engine/ContractCommand.h"
#include "tools/dealgen/Deal.h"
#include "tools/dealgen/SolveOutcome.h"
#include "tools/dealgen/SolveResult.h"
#include "tools/dealgen/SolverOptions.h"
#include "tools/dealgen/SolverMove.h"
#include "tools/dealgen/SolverState.h"

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace DealGen {

// A Klondike solver that sees every card. Depth-first style search (greedy best-first) with a visited
// set of canonical keys finds a solution; a bounded weighted search and detour cutting then shorten it.
class Solver {
public:
    using Clock = std::chrono::steady_clock;
    using Commands = std::vector<SolitaireEngine::ContractCommand>;

    Solver(const Deal& deal, SolverOptions options);

    SolveOutcome Solve();

    // Plays one move (with the stock turns it needs) and then every safe foundation move; appends the
    // engine commands to out when given. Returns the move's cost.
    int Play(SolverState& state, const SolverMove& move, Commands* out) const;
    int AutoPlay(SolverState& state, Commands* out) const;
    void Generate(const SolverState& state, std::vector<SolverMove>& moves) const;
    // The moves of a line of play as engine commands, from the dealt position.
    Commands ToCommands(const std::vector<SolverMove>& line) const;

private:
    struct Search {
        SolveResult result = SolveResult::Timeout;
        std::vector<SolverMove> line;
        int cost = 0;
        std::size_t nodes = 0;
        std::size_t reservedBytes = 0;
    };

    Search Run(int weightTenths, int costBound, Clock::time_point deadline, std::size_t nodeLimit) const;
    int Heuristic(const SolverState& state) const;
    int LineCost(const std::vector<SolverMove>& line) const;
    std::vector<SolverMove> CutDetours(std::vector<SolverMove> line) const;

    int DeckCards(const SolverState& state, std::uint8_t* codes, std::uint8_t* positions) const;
    int ReachDeck(SolverState& state, int position, Commands* out) const;
    void TurnUncovered(SolverState& state, int column, Commands* out) const;
    int FoundationTarget(const SolverState& state, int suit) const;
    int ColumnTarget(const SolverState& state, int column) const;
    bool IsSafe(const SolverState& state, int code) const;

    Deal deal;
    SolverOptions options;
};

} // namespace DealGen
