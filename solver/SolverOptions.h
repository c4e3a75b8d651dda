#pragma once

#include <cstddef>

namespace SolitaireSolver {

// How one deal is searched.
struct SolverOptions {
    int draw = 1;           // 1 or 3 cards per stock turn
    int maxRecycles = 2;    // waste turn-overs a solution may use
    int budgetMs = 10000;   // wall-clock budget for one deal
    std::size_t maxNodes = 4000000; // search nodes kept at most
    std::size_t maxBytes = std::size_t{64} << 20; // storage one search reserves at most
    bool shorten = true;    // spend part of the budget on a shorter solution
    bool deterministic = false; // bound the shortening by nodes only, so results never depend on timing
    // Every legal move, without the cuts that speed the search up (splitting a run only to send the card it
    // uncovers up, bringing a foundation card down only for a card waiting to join it): slower, but an
    // "unsolvable" then proves that no line wins.
    bool complete = false;
    // What a line pays, in tenths of a card move, for one stock turn and one turn-over of the waste:
    // in the first search, and in the shortening, which keeps the line that costs least by its own.
    int shiftCost = 1;
    int recycleCost = 30;
    int shortenShiftCost = 1;
    int shortenRecycleCost = 30;
    // When the first search stops at a cap, a second one with this turn-over cost (and the shortening's
    // stock-turn cost) tries other lines first; below 0, none.
    int retryRecycleCost = -1;
    // Nodes of each shortening search: this many per node of the first search, at least the minimum.
    std::size_t shortenNodesPerFirst = 10;
    std::size_t shortenMinNodes = 30000;

    // The options for play and for measuring: the fastest search to the shortest solutions. The first
    // search keeps the costly turn-overs, which decide the most deals; the shortening counts card moves
    // almost alone, which finds shorter lines. In Draw 3 a capped first search is tried again with cheap
    // turn-overs, which wins some deals the first order does not reach. The deal generator keeps the defaults above, which the
    // shipped deals were made with.
    static SolverOptions ForPlay(int draw) {
        SolverOptions options;
        options.draw = draw;
        // Draw 1 lines come out shorter than Draw 3 ones already, so its shortening gets less room.
        options.shortenNodesPerFirst = draw == 1 ? 2 : 3;
        options.shortenMinNodes = 5000;
        options.shortenShiftCost = 0;
        options.shortenRecycleCost = 5;
        if (draw == 3) {
            options.retryRecycleCost = 5;
        }
        return options;
    }
};

} // namespace SolitaireSolver
