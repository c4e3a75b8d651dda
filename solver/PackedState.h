#pragma once

#include "solver/Deal.h"

#include <array>
#include <cstdint>

namespace SolitaireSolver {

// The packed form of a position, kept for the search's checkpoints. Each column is one code:
// face-down count (3 bits) | face-up length (4 bits) | bottom face-up card (6 bits) | one suit bit per
// further face-up card (12 bits). The face-up part is always a run down in alternating colours, so the
// bottom card and the suit bits name it exactly; the face-down cards are the dealt ones of that column.
struct PackedState {
    std::array<std::uint32_t, Deal::COLUMN_COUNT> columns{};
    std::uint32_t stock = 0;      // bit i: the card dealt at stock position i is still in the deck
    std::uint16_t foundation = 0; // 4 bits per suit: cards on that suit's foundation
    std::uint8_t waste = 0;       // how many of the remaining deck cards are turned
    std::uint8_t recycles = 0;    // waste turn-overs used so far
};

} // namespace SolitaireSolver
