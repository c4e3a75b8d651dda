/*
 * Gathers a card's face, identity and place in one value, so that two descriptions of a card can
 * be compared with == and printed when they differ.
 */
#pragma once

#include <string>

namespace SolitaireEngine {

// One card as the consistency checks compare it between the board and the table.
struct IDebugCardInfo {
    // Uses the same numbers as Card, with the ace at 1 and the king at 13.
    enum class Rank : int {
        Ace = 1,
        Two = 2,
        Three = 3,
        Four = 4,
        Five = 5,
        Six = 6,
        Seven = 7,
        Eight = 8,
        Nine = 9,
        Ten = 10,
        Jack = 11,
        Quen = 12,
        King = 13,
    };
    // The red suits come first, in line with Card::RED_SUIT_RANGE.
    enum class Suit : int { Diamonds = 0, Heart = 1, Clubs = 2, Spades = 3 };
    enum class Zone : int { Deck = 0, Foundation = 1, Tableu = 2 };

    int id = 0;
    bool isOpen = false;
    Rank rank = Rank::Ace;
    Suit suit = Suit::Diamonds;
    Zone zone = Zone::Deck;
    int zoneIndex = 0;
    int cardIndexInStack = 0;

    std::string ToString() const;

    static std::string RankName(Rank rank);
    static std::string SuitName(Suit suit);
    static std::string ZoneName(Zone zone);

    // Position counts too: the same card one place higher in its stack is not equal.
    bool operator==(const IDebugCardInfo&) const = default;
};

} // namespace SolitaireEngine
