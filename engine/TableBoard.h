#pragma once

#include "engine/Data.h"
#include "engine/IBoard.h"

namespace SolitaireEngine {

// An IBoard over the engine's own table, for play without a screen: the stock is the run of
// face-down cards at the front of the deck slot (its top is the front card, the next to be turned),
// the waste (-300) holds the rest of the deck slot in list order (its top is the last card).
class TableBoard : public IBoard {
public:
    static constexpr int WASTE_HOLDER = -300;

    explicit TableBoard(const Data& data);

    std::optional<BoardObject> FindObject(int id) const override;
    std::vector<BoardObject> GetPile(int holderId) const override;
    std::vector<int> GetFoundationHolders() const override;
    std::vector<int> GetTableauHolders() const override;
    int GetStockHolder() const override;
    int GetWasteHolder() const override;

private:
    // The cards of a holder's pile, bottom to top; false when holderId names no holder.
    bool PileCards(int holderId, std::vector<const Card*>& cards) const;
    std::size_t StockCount() const;

    const Data& data;
};

} // namespace SolitaireEngine
