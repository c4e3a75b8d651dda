/*
 * Builds, refills and prints cards; the shorter constructors delegate to the longest one, which
 * sets every field.
 */
#include "engine/Card.h"

#include <sstream>

namespace SolitaireEngine {

namespace {
const char* BoolText(bool value) {
    return value ? "True" : "False";
}
} // namespace

Card::Card(int id, int rank, int suit) : Card(id, rank, suit, false) {}

Card::Card(int id, int rank, int suit, bool isOpened) : Card(id, rank, suit, isOpened, false, false) {}

Card::Card(int id, int rank, int suit, bool isOpened, bool isMovedToCommunity, bool isMovedToThron)
    : id(id), rank(rank), suit(suit), isOpened(isOpened), isMovedToCommunity(isMovedToCommunity),
      isMovedToThron(isMovedToThron) {}

// Leaves isMovedToCommunity and isMovedToThron alone, so a refilled card keeps the flags it had.
void Card::SetCard(int newId, int newRank, int newSuit, bool newIsOpened) {
    id = newId;
    rank = newRank;
    suit = newSuit;
    isOpened = newIsOpened;
}

// The two moved flags are not printed, so two cards with the same text can still compare unequal.
std::string Card::ToString() const {
    std::ostringstream out;
    out << "[Card: Id=" << id << ", Rank=" << rank << ", Suit=" << suit << ", IsOpened=" << BoolText(isOpened)
        << ", IsRed=" << BoolText(IsRed()) << ", IsAce=" << BoolText(IsAce())
        << ", IsKing=" << BoolText(IsKing()) << "]";
    return out.str();
}

} // namespace SolitaireEngine
