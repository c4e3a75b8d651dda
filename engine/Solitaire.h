#pragma once

#include "engine/Card.h"
#include "engine/ConstantContainer.h"
#include "engine/ContractCommand.h"
#include "engine/Data.h"
#include "engine/IBoard.h"
#include "engine/IDebugCardInfo.h"
#include "engine/Logic.h"
#include "engine/TableBoard.h"

#include <memory>
#include <vector>

namespace SolitaireEngine {

// The engine facade: one table, the rules over it, and the deal's solution.
class Solitaire {
public:
    // Reads its own table through a TableBoard: a complete game model on its own.
    Solitaire(std::vector<Card> deck, std::vector<ContractCommand> solutionCommands);
    // The rules read the given board, which must outlive this object.
    Solitaire(std::vector<Card> deck, std::vector<ContractCommand> solutionCommands, const IBoard& board);

    Solitaire(Solitaire&&) noexcept = default;
    Solitaire& operator=(Solitaire&&) noexcept = default;

    ConstantContainer GetStackHolderId() const;
    std::vector<int> GetStartingCardsId() const;
    std::vector<Card> GetStartingCards() const;

    bool CanAttach(int idFrom, int idTo) const;
    bool HasBetterPlace(int id);
    int GetBetterPlace(int id);
    std::vector<ContractCommand> GetHints() const;
    int ShouldOpenDownCard(int id) const;

    bool IsComplete() const;
    bool IsCommunityHasAllOpenCard() const;
    bool IsDeckEmpty() const;
    int DeckRestCardsCount() const;
    int DeckTotalCardsCount() const;
    bool HasHintInDeck(bool isOneCardSet);
    int GetLastClosedCardInDeck() const;

    int GetParentID(int id) const;
    bool IsIdInThronOrThronBase(int id) const;
    bool IsIdInCommunityOrCommunityBase(int id) const;
    bool GetThronCardMove(int id) const;
    bool GetCommunityCardMove(int id) const;
    const std::vector<ContractCommand>& GetSolution() const { return solutionCommands; }
    std::vector<IDebugCardInfo> GetAllCards() const;

    bool Move(int idFrom, int idTo);
    void TurnCard(int id);
    int ShiftDeck();
    void UndoShiftDeck();
    void ReverseDeck(bool isOpenCard);
    void SetThronCardMove(int id, bool isMoved);
    void SetCommunityCardMove(int id, bool isMoved);
    void Restart();

    IDebugCardInfo::Rank DebugRank(int rank) const;
    IDebugCardInfo::Suit DebugSuit(int suit) const;
    // Throws std::out_of_range("Out of raange zone") for a slot index outside 0-11.
    IDebugCardInfo::Zone DebugZone(int slotIndex) const;
    // Throws std::out_of_range("Out of range zone index") for a slot index outside 0-11.
    int DebugZoneIndex(int slotIndex, const Card& card) const;
    int DebugDeckIndexInStack(int elementIndex) const;

    const Data& GetData() const { return *data; }
    Logic& GetLogic() { return *logic; }

private:
    std::unique_ptr<Data> data;
    std::unique_ptr<TableBoard> ownBoard;
    std::unique_ptr<Logic> logic;
    std::vector<ContractCommand> solutionCommands;
};

} // namespace SolitaireEngine
