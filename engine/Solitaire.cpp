/*
 * Holds one table of cards, the rules that judge it and the deal's solution, and hands each call
 * to the part that can answer it. Legality, hints, completion tests and deck turning go to the
 * rules; moves, flips, restarts and id lookups go straight to the table. Both hold the same Data
 * object, so a deck change made by the rules shows in the next table lookup. The debug methods
 * flatten the table into one record per card.
 */
#include "engine/Solitaire.h"

#include <stdexcept>
#include <utility>

namespace SolitaireEngine {

// Members are built in declaration order, so the table exists before the board that refers to it,
// and both before the rules. All three live on the heap: moving a Solitaire moves the pointers and
// not the objects, so the references between them stay good.
Solitaire::Solitaire(std::vector<Card> deck, std::vector<ContractCommand> solutionCommands)
    : data(std::make_unique<Data>(std::move(deck))), ownBoard(std::make_unique<TableBoard>(*data)),
      logic(std::make_unique<Logic>(*data, *ownBoard)), solutionCommands(std::move(solutionCommands)) {}

// ownBoard stays null here. The rules judge drops by the caller's board while Move changes the
// internal table, so the caller has to keep the two in step.
Solitaire::Solitaire(std::vector<Card> deck, std::vector<ContractCommand> solutionCommands,
                     const IBoard& board)
    : data(std::make_unique<Data>(std::move(deck))), logic(std::make_unique<Logic>(*data, board)),
      solutionCommands(std::move(solutionCommands)) {}

ConstantContainer Solitaire::GetStackHolderId() const {
    return data->GetStackHolderId();
}
std::vector<int> Solitaire::GetStartingCardsId() const {
    return data->GetStartingCardsId();
}
std::vector<Card> Solitaire::GetStartingCards() const {
    return data->GetStartingCards();
}

bool Solitaire::CanAttach(int idFrom, int idTo) const {
    return logic->CanAttach(idFrom, idTo);
}
bool Solitaire::HasBetterPlace(int id) {
    return logic->HasBetterPlace(id);
}
int Solitaire::GetBetterPlace(int id) {
    return logic->GetBetterPlace(id);
}
std::vector<ContractCommand> Solitaire::GetHints() const {
    return logic->GetHints();
}
int Solitaire::ShouldOpenDownCard(int id) const {
    return logic->ShouldOpenDownCard(id);
}

bool Solitaire::IsComplete() const {
    return logic->IsComplete();
}
bool Solitaire::IsCommunityHasAllOpenCard() const {
    return logic->IsCommunityHasAllOpenCard();
}
bool Solitaire::IsDeckEmpty() const {
    return logic->IsDeckEmpty();
}
int Solitaire::DeckRestCardsCount() const {
    return logic->DeckRestCardsCount();
}
int Solitaire::DeckTotalCardsCount() const {
    return logic->DeckTotalCardsCount();
}
bool Solitaire::HasHintInDeck(bool isOneCardSet) {
    return logic->HasHintInDeck(isOneCardSet);
}
int Solitaire::GetLastClosedCardInDeck() const {
    return logic->GetLastClosedCardInDeck();
}

int Solitaire::GetParentID(int id) const {
    return data->IdAnalizator(id).parentId;
}

bool Solitaire::IsIdInThronOrThronBase(int id) const {
    IdResult found = data->IdAnalizator(id);
    return (found.isCard && found.isInThron) || found.isInThronBase;
}

bool Solitaire::IsIdInCommunityOrCommunityBase(int id) const {
    IdResult found = data->IdAnalizator(id);
    return (found.isCard && found.isInCommunity) || found.isInCommunityBase;
}

bool Solitaire::GetThronCardMove(int id) const {
    return data->IdAnalizator(id).card.isMovedToThron;
}
bool Solitaire::GetCommunityCardMove(int id) const {
    return data->IdAnalizator(id).card.isMovedToCommunity;
}

std::vector<IDebugCardInfo> Solitaire::GetAllCards() const {
    std::vector<IDebugCardInfo> cards;
    for (int slot = 0; slot < Data::CONTAINER_COUNT; ++slot) {
        const std::vector<Card>& pile = data->Holder()[slot].Element();
        for (std::size_t index = 0; index < pile.size(); ++index) {
            const Card& card = pile[index];
            IDebugCardInfo info;
            info.id = card.id;
            info.isOpen = card.isOpened;
            info.rank = DebugRank(card.rank);
            info.suit = DebugSuit(card.suit);
            info.zone = DebugZone(slot);
            info.zoneIndex = DebugZoneIndex(slot, card);
            // A position in the deck slot restarts with each run of equal faces; in the other
            // slots the list index is already the position.
            info.cardIndexInStack = slot == Data::DECK_INDEX ? DebugDeckIndexInStack(static_cast<int>(index))
                                                             : static_cast<int>(index);
            cards.push_back(info);
        }
    }
    return cards;
}

// Goes to the table directly, with no CanAttach call at this level, so the result is the table's
// answer and not a verdict of the rules.
bool Solitaire::Move(int idFrom, int idTo) {
    return data->Move(idFrom, idTo);
}
void Solitaire::TurnCard(int id) {
    data->TurnCard(id);
}
int Solitaire::ShiftDeck() {
    return logic->GetNextDeckCard();
}
void Solitaire::UndoShiftDeck() {
    logic->UndoShiftDeck();
}
void Solitaire::ReverseDeck(bool isOpenCard) {
    logic->ReverseDeck(isOpenCard);
}

// Writes the flag on the table's own card through the pointer from FindCard; a null pointer means
// no such card, and the call does nothing.
void Solitaire::SetThronCardMove(int id, bool isMoved) {
    if (Card* card = data->FindCard(id)) {
        card->isMovedToThron = isMoved;
    }
}

void Solitaire::SetCommunityCardMove(int id, bool isMoved) {
    if (Card* card = data->FindCard(id)) {
        card->isMovedToCommunity = isMoved;
    }
}

// Only the table is restarted. The rules keep referring to the same Data object, so they need no
// rebuilding, and the solution is kept.
void Solitaire::Restart() {
    data->Restart();
}

// A plain cast with no range check: it relies on the engine's rank numbers matching the enum's
// values.
IDebugCardInfo::Rank Solitaire::DebugRank(int rank) const {
    return static_cast<IDebugCardInfo::Rank>(rank);
}
IDebugCardInfo::Suit Solitaire::DebugSuit(int suit) const {
    return static_cast<IDebugCardInfo::Suit>(suit);
}

IDebugCardInfo::Zone Solitaire::DebugZone(int slotIndex) const {
    if (slotIndex == Data::DECK_INDEX) {
        return IDebugCardInfo::Zone::Deck;
    }
    if (slotIndex >= Data::THRON_MIN_INDEX && slotIndex <= Data::THRON_MAX_INDEX) {
        return IDebugCardInfo::Zone::Foundation;
    }
    if (slotIndex >= Data::COMMUNITY_MIN_INDEX && slotIndex <= Data::COMMUNITY_MAX_INDEX) {
        return IDebugCardInfo::Zone::Tableu;
    }
    throw std::out_of_range("Out of raange zone");
}

// The deck is one slot with two faces, so the card's face picks 0 or 1. Other zones count from
// their first slot: THRON_MIN_INDEX + 2 gives 2.
int Solitaire::DebugZoneIndex(int slotIndex, const Card& card) const {
    if (slotIndex == Data::DECK_INDEX) {
        return card.isOpened ? 1 : 0;
    }
    if (slotIndex >= Data::THRON_MIN_INDEX && slotIndex <= Data::THRON_MAX_INDEX) {
        return slotIndex - Data::THRON_MIN_INDEX;
    }
    if (slotIndex >= Data::COMMUNITY_MIN_INDEX && slotIndex <= Data::COMMUNITY_MAX_INDEX) {
        return slotIndex - Data::COMMUNITY_MIN_INDEX;
    }
    throw std::out_of_range("Out of range zone index");
}

int Solitaire::DebugDeckIndexInStack(int elementIndex) const {
    const std::vector<Card>& deck = data->Holder()[Data::DECK_INDEX].Element();
    if (elementIndex < 0 || elementIndex >= static_cast<int>(deck.size())) {
        return -1;
    }
    int start = elementIndex;
    // Testing start > 0 first keeps deck[start - 1] in range. With faces closed, closed, open,
    // open and index 3, start stops at 2 and the result is 1.
    while (start > 0 && deck[start - 1].isOpened == deck[elementIndex].isOpened) {
        --start;
    }
    return elementIndex - start;
}

} // namespace SolitaireEngine
