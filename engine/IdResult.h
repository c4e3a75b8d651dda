#pragma once

#include "engine/Card.h"

namespace SolitaireEngine {

// What the table knows about one id: a card, a slot holder, or nothing (every field at its default).
struct IdResult {
    int id = -1;
    bool isFind = false;
    bool isBase = false;
    bool isInThronBase = false;
    bool isInCommunityBase = false;
    bool isCard = false;
    bool isInDeck = false;
    bool isInThron = false;
    bool isInCommunity = false;
    // A copy of the card as it lies in the table; change the table itself through Data.
    Card card{-1, -1, -1};
    int conteinerIndex = -1;
    int elementIndex = -1;
    bool isFirst = false;
    bool isLast = false;
    int parentId = -1;
};

} // namespace SolitaireEngine
