#pragma once

#include <cstdint>

namespace SolitaireSolver {

// One step of the search. Stock turns are folded into deck moves: a deck move names the position of
// the card in the remaining deck, and playing it turns the stock (and the waste over) until that card
// is the waste top.
struct SolverMove {
    enum class Kind : std::uint8_t { DeckToFoundation, DeckToColumn, ColumnToFoundation, ColumnToColumn, FoundationToColumn };

    Kind kind = Kind::ColumnToFoundation;
    std::uint8_t from = 0;  // deck position, source column or suit
    std::uint8_t to = 0;    // destination column
    std::uint8_t index = 0; // first card of the moved run within the source column's face-up cards
};

} // namespace SolitaireSolver
