/*
 * Keeps a card's identity, face and two moved flags as plain values, and works out colour, ace and
 * king from rank and suit.
 */
#pragma once

#include <string>

namespace SolitaireEngine {

// One playing card of the engine's table. Copied freely; the table owns its cards by value.
struct Card {
    // Highest red suit: 0 and 1 are red, 2 and 3 black.
    static constexpr int RED_SUIT_RANGE = 1;
    static constexpr int ACE = 1;
    static constexpr int KING = 13;

    int id = 0;
    int rank = 0;
    int suit = 0;
    bool isOpened = false;
    bool isMovedToCommunity = false;
    bool isMovedToThron = false;

    Card() = default;
    Card(int id, int rank, int suit);
    Card(int id, int rank, int suit, bool isOpened);
    Card(int id, int rank, int suit, bool isOpened, bool isMovedToCommunity, bool isMovedToThron);

    bool IsPayedForCommunity() const { return isMovedToCommunity; }
    bool IsPayedForThron() const { return isMovedToThron; }
    bool IsRed() const { return suit <= RED_SUIT_RANGE; }
    bool IsAce() const { return rank == ACE; }
    bool IsKing() const { return rank == KING; }

    Card Copy() const { return *this; }
    void SetCard(int newId, int newRank, int newSuit, bool newIsOpened);
    std::string ToString() const;

    // Compares all six fields, so the same card face up and face down is not equal.
    bool operator==(const Card&) const = default;
};

} // namespace SolitaireEngine
