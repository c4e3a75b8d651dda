#pragma once

#include "engine/ContractCommand.h"
#include "solver/Deal.h"
#include "solver/SolveOutcome.h"
#include "solver/SolveResult.h"
#include "solver/SolverOptions.h"
#include "solver/SolverMove.h"
#include "solver/SolverState.h"
#include "solver/TablePosition.h"

#include <chrono>
#include <cstddef>
#include <stop_token>
#include <string>
#include <vector>

namespace SolitaireSolver {

// A Klondike solver that sees every card. A weighted best-first search with a visited set of canonical
// keys finds a solution; bounded searches with lighter weights and detour cutting then shorten it.
class Solver {
public:
    using Clock = std::chrono::steady_clock;
    using Commands = std::vector<SolitaireEngine::ContractCommand>;

    Solver(const Deal& deal, SolverOptions options);
    // A search from a table in play. Its turn-overs are limited by the position's recycles left (the
    // options' limit when unlimited); the solution starts from the position. Throws
    // std::invalid_argument when the position is not one a game can reach.
    Solver(const TablePosition& position, SolverOptions options);

    // Returns "cancelled" soon after stop is requested (checked at every node).
    SolveOutcome Solve(std::stop_token stop = {});

    // Plays one move (with the stock turns it needs, and turning the card it uncovers); appends the engine
    // commands to out when given. Returns the move's cost.
    int Play(SolverState& state, const SolverMove& move, Commands* out) const;
    // Then every safe foundation move, the same way.
    int AutoPlay(SolverState& state, Commands* out) const;
    void Generate(const SolverState& state, std::vector<SolverMove>& moves) const;
    // The moves of a line of play as engine commands, from the starting position.
    Commands ToCommands(const std::vector<SolverMove>& line) const;
    // The position the search starts from, before the safe foundation moves.
    const SolverState& Start() const { return start; }

private:
    struct Search {
        SolveResult result = SolveResult::Timeout;
        std::vector<SolverMove> line;
        int cost = 0;
        std::size_t nodes = 0;
        std::size_t reservedBytes = 0;
    };

    Search Run(int weightTenths, int costBound, Clock::time_point deadline, std::size_t nodeLimit,
               const std::stop_token& stop) const;
    Search RunWithin(std::size_t maxBytes, int weightTenths, int costBound, Clock::time_point deadline,
                     std::size_t nodeLimit, const std::stop_token& stop) const;
    void CountFigures(const std::vector<SolverMove>& line, SolveOutcome& outcome) const;
    int Heuristic(const SolverState& state) const;
    int LineCost(const std::vector<SolverMove>& line) const;
    std::vector<SolverMove> CutDetours(std::vector<SolverMove> line, const std::stop_token& stop) const;

    int DeckCards(const SolverState& state, std::uint8_t* codes, std::uint8_t* positions) const;
    // The stock position of the index-th card still in the deck.
    static int DeckPosition(const SolverState& state, int index);
    int ReachDeck(SolverState& state, int position, Commands* out) const;
    void TurnUncovered(SolverState& state, int column, Commands* out) const;
    int FoundationTarget(const SolverState& state, int suit) const;
    int ColumnTarget(const SolverState& state, int column) const;
    bool IsSafe(const SolverState& state, int code) const;

    int Id(int code) const { return ids[static_cast<std::size_t>(code)]; }

    // The cards where the search finds them: face-down cards at their column's dealt places, the deck
    // from stock position 0 on.
    Deal deal;
    SolverState start;
    // What the search running now pays for a stock turn and a turn-over, in tenths of a card move.
    struct Costs {
        int shift = 1;
        int recycle = 30;
    };
    Costs costs;
    std::array<int, Deal::CARD_COUNT> ids{};
    SolverOptions options;
};

} // namespace SolitaireSolver
