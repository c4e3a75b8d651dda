#pragma once

#include "engine/Card.h"
#include "solver/Deal.h"
#include "solver/Solver.h"

#include <climits>
#include <random>
#include <vector>

namespace DealFixture {

// Shuffle `index` (counted from 0) of the generator seeded with 11. Of these, with at most two recycles:
// Draw 1 wins 9 and 10 quickly; Draw 3 wins 2, 5 and 9, and 4 is lost from the start.
inline SolitaireSolver::Deal Shuffle(int index) {
    std::mt19937_64 random(11);
    SolitaireSolver::Deal deal = SolitaireSolver::Deal::Shuffled(random);
    for (int i = 0; i < index; ++i) {
        deal = SolitaireSolver::Deal::Shuffled(random);
    }
    return deal;
}

// The shuffles above that each draw mode wins.
struct Won {
    int draw;
    int shuffle;
};
inline constexpr Won WON[] = {{1, 9}, {1, 10}, {3, 2}, {3, 5}, {3, 9}};

// The options the deal generator solves with: bounded by nodes only, so results never depend on timing.
inline SolitaireSolver::SolverOptions Options(int draw, int maxRecycles = 2) {
    SolitaireSolver::SolverOptions options;
    options.draw = draw;
    options.maxRecycles = maxRecycles;
    options.budgetMs = INT_MAX;
    options.maxNodes = 1000000;
    options.maxBytes = std::size_t{128} << 20;
    options.deterministic = true;
    return options;
}

inline SolitaireSolver::SolveOutcome Solve(int draw, int index, int maxRecycles = 2) {
    return SolitaireSolver::Solver(Shuffle(index), Options(draw, maxRecycles)).Solve();
}

// The engine's cards of a deal, in dealing order, as its deck text names them.
inline std::vector<SolitaireEngine::Card> Cards(const SolitaireSolver::Deal& deal) {
    std::vector<SolitaireEngine::Card> cards;
    for (int position = 0; position < SolitaireSolver::Deal::CARD_COUNT; ++position) {
        int code = deal.cards[static_cast<std::size_t>(position)];
        cards.emplace_back(SolitaireSolver::Deal::Id(code), SolitaireSolver::Deal::Rank(code),
                           SolitaireSolver::Deal::Suit(code), SolitaireSolver::Deal::IsColumnTop(position));
    }
    return cards;
}

} // namespace DealFixture
