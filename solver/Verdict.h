#pragma once

#include <string>

namespace SolitaireSolver {

// The result of replaying a solution through the engine.
struct Verdict {
    bool isWon = false;
    std::string error;   // the first fault, with the index of its command; empty when won
    int cardMoves = 0;
    int recycles = 0;
    int entries = 0;     // commands the playback runs, Draw 1 shifts counted one per card
};

} // namespace SolitaireSolver
