#pragma once

#include "engine/Card.h"

namespace SolitaireEngine {

// What the rules see of one object on the board: a card, or the holder at the bottom of a pile.
struct BoardObject {
    int id = -1;
    int rank = -1; // -1 for a holder
    int suit = -1; // -1 for a holder
    bool isOpened = false;
    bool isRoot = false;       // a pile's holder
    bool isDeck = false;       // marked as lying in the deck; the board marks only holders so
    int parentId = -1;         // the card below, or the holder for the bottom card; -1 for a holder
    bool hasChildCard = false; // a card lies on this object
    int rootId = -1;           // the holder at the bottom of its pile (itself for a holder)
    bool isFoundation = false; // that holder is a foundation holder

    bool IsKing() const { return rank == Card::KING; }
    bool IsAce() const { return rank == Card::ACE; }
    bool IsRed() const { return suit >= 0 && suit <= Card::RED_SUIT_RANGE; }
    bool IsBlack() const { return suit > Card::RED_SUIT_RANGE && suit <= 3; }
};

} // namespace SolitaireEngine
