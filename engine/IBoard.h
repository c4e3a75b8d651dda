#pragma once

#include "engine/BoardObject.h"

#include <optional>
#include <vector>

namespace SolitaireEngine {

// The board as the rules read it. The board view implements it over its card objects;
// TableBoard implements it over the engine's own table.
class IBoard {
public:
    virtual ~IBoard() = default;

    // The object with this id (card or holder), or nothing.
    virtual std::optional<BoardObject> FindObject(int id) const = 0;
    // The holder followed by its cards bottom to top; empty when holderId names no holder.
    virtual std::vector<BoardObject> GetPile(int holderId) const = 0;
    // The four foundation holders and the seven tableau holders, in board order.
    virtual std::vector<int> GetFoundationHolders() const = 0;
    virtual std::vector<int> GetTableauHolders() const = 0;
    // The stock holder (face-down deck cards, -100) and the waste holder (turned deck cards, -300).
    virtual int GetStockHolder() const = 0;
    virtual int GetWasteHolder() const = 0;
};

} // namespace SolitaireEngine
