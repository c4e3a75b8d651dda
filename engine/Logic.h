#pragma once

#include "engine/BoardObject.h"
#include "engine/ContractCommand.h"
#include "engine/Data.h"
#include "engine/IBoard.h"
#include "engine/TableBoard.h"
#include "engine/Utils.h"

#include <memory>
#include <optional>
#include <vector>

namespace SolitaireEngine {

// The Klondike rules. Drop legality, tap destinations, hints and the completion tests read the
// board; the deck mechanics and the usefulness filter work on the table.
class Logic {
public:
    // No table given: the rules work on an empty table of their own.
    Logic();
    // Reads the table itself through a TableBoard of its own.
    explicit Logic(Data& data);
    // Reads the given board, which must outlive this object.
    Logic(Data& data, const IBoard& board);

    Logic(Logic&&) noexcept = default;
    Logic& operator=(Logic&&) noexcept = default;

    bool CanAttach(int idFrom, int idTo) const;
    bool CanPutCardToCommunityBase(const BoardObject& from, const BoardObject& to) const;
    bool CanPutCardToThronBase(const BoardObject& from, const BoardObject& to) const;
    bool CanPutCardToCommunityCards(const BoardObject& from, const BoardObject& to) const;
    bool CanPutCardToThronCards(const BoardObject& from, const BoardObject& to) const;

    std::vector<int> FindAllPlaces(int id) const;
    std::vector<int> FindPlacesInThronBase(const BoardObject& card) const;
    std::vector<int> FindPlacesInThron(const BoardObject& card) const;
    std::vector<int> FindPlacesInCommunityBase() const;
    std::vector<int> FindPlacesInCommunity(const BoardObject& card) const;
    std::vector<int> FindUserPlace(int id);
    bool HasBetterPlace(int id);
    int GetBetterPlace(int id);
    std::vector<int> FindSolverPlace(int id);

    std::vector<ContractCommand> GetHints() const;
    std::vector<ContractCommand> GetFirstAndLastOpenCommunityCardHints() const;
    int ShouldOpenDownCard(int id) const;

    bool HasHintInDeck(bool isOneCardSet);
    int GetLastClosedCardInDeck() const;
    int GetNextDeckCard();
    void UndoShiftDeck();
    void ReverseDeck(bool isOpenCard);
    bool IsDeckEmpty() const;
    int DeckRestCardsCount() const;
    int DeckTotalCardsCount() const;

    bool IsComplete() const;
    bool IsCommunityHasAllOpenCard() const;

    bool Move(int idFrom, int idTo);
    void TurnCard(int id);
    bool SetOpenCard(int id, bool value);

    // The only foundation holder on which an Ace of this suit may start; -1 for no suit.
    static int ThronHolderForSuit(int suit);

private:
    std::optional<BoardObject> Find(int id) const;
    BoardObject TopOf(int holderId) const;

    std::unique_ptr<Data> ownData;
    Data* data = nullptr;
    std::unique_ptr<TableBoard> ownBoard;
    const IBoard* board = nullptr;
    Utils utils;
};

} // namespace SolitaireEngine
