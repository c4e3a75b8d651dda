#pragma once

#include <array>

namespace SolitaireEngine {

// The holder ids that the board view gives to its stack holders.
struct ConstantContainer {
    // Filled from the table's own constants by Data::GetStackHolderId().
    int nullCard = 0;
    int deckStackHolder = 0;
    std::array<int, 4> foundationStackHolder{};
    std::array<int, 7> tableauStackHolder{};

    int NULL_CARD() const { return nullCard; }
    int DECK_STACK_HOLDER() const { return deckStackHolder; }
    const std::array<int, 4>& FOUNDATION_STACK_HOLDER() const { return foundationStackHolder; }
    const std::array<int, 7>& TABLEAU_STACK_HOLDER() const { return tableauStackHolder; }
};

} // namespace SolitaireEngine
