#pragma once

#include "engine/Data.h"
#include "solver/Deal.h"

#include <array>
#include <string>
#include <vector>

namespace SolitaireSolver {

// A table in play as the solver takes it. Cards are codes (suit * 13 + rank - 1); every one of the 52
// is in exactly one place.
struct TablePosition {
    static constexpr int UNLIMITED = -1;

    struct Column {
        std::vector<int> down; // face-down cards, bottom first
        std::vector<int> up;   // face-up cards, bottom first: a run down in alternating colours
    };

    std::array<Column, Deal::COLUMN_COUNT> columns;
    std::array<int, 4> foundation{}; // cards on each suit's foundation, by suit
    // The deck in turning order: the waste from its bottom card to its top, then the stock from the card
    // the next turn shows. A turn-over of the waste keeps this order.
    std::vector<int> deck;
    int waste = 0;                // cards of the deck that are turned; deck[waste - 1] is the waste top
    int recyclesUsed = 0;         // turn-overs of the waste so far
    int recyclesLeft = UNLIMITED; // turn-overs still allowed (Vegas limits), or UNLIMITED

    // Each card's id in the commands of a solution: code + 1 unless the table says otherwise.
    std::array<int, Deal::CARD_COUNT> ids{};

    TablePosition();

    // The dealt position of a deal: column tops face up, the whole stock face down.
    static TablePosition Dealt(const Deal& deal);
    // The engine's table as it stands: deck slot (face-down stock at the front, turned cards at the
    // back), foundations and columns, with the recycle counts of the game.
    static TablePosition FromHolders(const SolitaireEngine::Data::Holders& holders, int recyclesUsed,
                                     int recyclesLeft);

    // Empty when the position is one a game can reach; otherwise what is wrong with it.
    std::string Fault() const;
};

} // namespace SolitaireSolver
