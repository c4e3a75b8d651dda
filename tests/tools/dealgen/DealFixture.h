#pragma once

#include "calendar/CalendarParser.h"
#include "tools/dealgen/Deal.h"
#include "tools/dealgen/DealGenerator.h"
#include "tools/dealgen/Solver.h"

#include <random>

namespace DealFixture {

// Shuffle `index` (counted from 0) of the generator seeded with 11. Of these, with at most two recycles:
// Draw 1 wins 9 and 10 quickly; Draw 3 wins 2, 5 and 9, and 4 is lost from the start.
inline DealGen::Deal Shuffle(int index) {
    std::mt19937_64 random(11);
    DealGen::Deal deal = DealGen::Deal::Shuffled(random);
    for (int i = 0; i < index; ++i) {
        deal = DealGen::Deal::Shuffled(random);
    }
    return deal;
}

inline DealGen::SolveOutcome Solve(int draw, int index, int maxRecycles = 2) {
    return DealGen::Solver(Shuffle(index), DealGen::DealGenerator::SolverFor(draw, maxRecycles)).Solve();
}

inline std::vector<SolitaireEngine::Card> Cards(const DealGen::Deal& deal) {
    return CalendarParser::DeckParse(deal.DeckText());
}

} // namespace DealFixture
