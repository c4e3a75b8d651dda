/*
 * Turns a card record into one line of text for comparing board and table. Each name function
 * passes its own table and the enum's first value to NameOf, which does the range check for all
 * three.
 */
#include "engine/IDebugCardInfo.h"

#include <array>
#include <sstream>

namespace SolitaireEngine {

namespace {

// An enum value without a name is written as its number.
template <std::size_t N>
std::string NameOf(const std::array<const char*, N>& names, int value, int first) {
    // Rank 11 with first 1 gives index 10, "Jack". Rank 14 gives index 13, past the thirteen
    // names, so it is written as "14".
    int index = value - first;
    if (index >= 0 && index < static_cast<int>(N)) {
        return names[static_cast<std::size_t>(index)];
    }
    return std::to_string(value);
}

} // namespace

std::string IDebugCardInfo::RankName(Rank rank) {
    static const std::array<const char*, 13> names{"Ace",   "Two",  "Three", "Four", "Five", "Six", "Seven",
                                                   "Eight", "Nine", "Ten",   "Jack", "Quen", "King"};
    // Ranks start at 1, so the ace must map to index 0; suits and zones start at 0 already.
    return NameOf(names, static_cast<int>(rank), 1);
}

std::string IDebugCardInfo::SuitName(Suit suit) {
    static const std::array<const char*, 4> names{"Diamonds", "Heart", "Clubs", "Spades"};
    return NameOf(names, static_cast<int>(suit), 0);
}

std::string IDebugCardInfo::ZoneName(Zone zone) {
    static const std::array<const char*, 3> names{"Deck", "Foundation", "Tableu"};
    return NameOf(names, static_cast<int>(zone), 0);
}

std::string IDebugCardInfo::ToString() const {
    std::ostringstream out;
    out << "Card Id: " << id << " Open: " << (isOpen ? "True" : "False") << " Rank: " << RankName(rank)
        << " Suit: " << SuitName(suit) << " Zone: " << ZoneName(zone) << " ZoneIndex: " << zoneIndex
        << " InStackIndex: " << cardIndexInStack;
    return out.str();
}

} // namespace SolitaireEngine
