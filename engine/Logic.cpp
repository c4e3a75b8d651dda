/*
 * Decides which moves the rules allow, picks hints and solver moves, and works the deck. Rule
 * questions read the board, while changes and deck order use the table in Data, so the two must
 * describe the same position when a method such as FindSolverPlace uses both. FindAllPlaces is the
 * base of the place searches: FindUserPlace shuffles its result, and the solver and deck hints
 * narrow that down. Move and the turning methods pass straight to the table without checking a
 * rule.
 */
#include "engine/Logic.h"

#include <algorithm>
#include <array>

namespace SolitaireEngine {

namespace {

// These ranges must stay in step with Data's THRON_PIVOTS and COMMUNITY_PIVOTS. The ids are
// negative, so the low end is the last holder of each group.
constexpr int FOUNDATION_HOLDER_LOW = -104;
constexpr int FOUNDATION_HOLDER_HIGH = -101;
constexpr int TABLEAU_HOLDER_LOW = -111;
constexpr int TABLEAU_HOLDER_HIGH = -105;

bool IsFoundationHolderId(int id) {
    return id >= FOUNDATION_HOLDER_LOW && id <= FOUNDATION_HOLDER_HIGH;
}
bool IsTableauHolderId(int id) {
    return id >= TABLEAU_HOLDER_LOW && id <= TABLEAU_HOLDER_HIGH;
}
// A holder has suit -1 and is neither red nor black, so a comparison with one is false.
bool DifferInColour(const BoardObject& a, const BoardObject& b) {
    return (a.IsRed() && b.IsBlack()) || (a.IsBlack() && b.IsRed());
}

} // namespace

// Stands alone with an empty table. The table has to exist before the TableBoard, which is built
// over it.
Logic::Logic() : ownData(std::make_unique<Data>(std::vector<Card>{})) {
    data = ownData.get();
    ownBoard = std::make_unique<TableBoard>(*data);
    board = ownBoard.get();
}

// Only the board is owned here; the caller's table must outlive this object.
Logic::Logic(Data& data) : data(&data), ownBoard(std::make_unique<TableBoard>(data)), board(ownBoard.get()) {}

// Owns neither the table nor the board, so both must outlive this object.
Logic::Logic(Data& data, const IBoard& board) : data(&data), board(&board) {}

// Suit 0 goes to slot 1 and so to holder -102, suit 1 to slot 0 and holder -101. A suit outside
// 0-3, such as a holder's -1, gives NULL_CARD.
int Logic::ThronHolderForSuit(int suit) {
    // Foundation slot (0-3) of each suit: diamonds, hearts, clubs, spades.
    static constexpr std::array<int, 4> THRON_OF_SUIT{1, 0, 2, 3};
    if (suit < 0 || suit >= static_cast<int>(THRON_OF_SUIT.size())) {
        return Data::NULL_CARD;
    }
    return Data::THRON_PIVOTS[THRON_OF_SUIT[static_cast<std::size_t>(suit)]];
}

std::optional<BoardObject> Logic::Find(int id) const {
    return board->FindObject(id);
}

// For a pile without cards this is the holder itself, with rank -1. An unknown holder id gives a
// default object with id -1.
BoardObject Logic::TopOf(int holderId) const {
    std::vector<BoardObject> pile = board->GetPile(holderId);
    return pile.empty() ? BoardObject{} : pile.back();
}

// One matching rule is enough. An id that the board does not know is refused before the rules read
// it.
bool Logic::CanAttach(int idFrom, int idTo) const {
    std::optional<BoardObject> from = Find(idFrom);
    std::optional<BoardObject> to = Find(idTo);
    if (!from || !to) {
        return false;
    }
    return CanPutCardToCommunityBase(*from, *to) || CanPutCardToThronBase(*from, *to) ||
           CanPutCardToCommunityCards(*from, *to) || CanPutCardToThronCards(*from, *to);
}

bool Logic::CanPutCardToCommunityBase(const BoardObject& from, const BoardObject& to) const {
    return IsTableauHolderId(to.id) && !to.hasChildCard && from.IsKing();
}

bool Logic::CanPutCardToThronBase(const BoardObject& from, const BoardObject& to) const {
    return !to.hasChildCard && IsFoundationHolderId(to.id) && ThronHolderForSuit(from.suit) == to.id &&
           from.IsAce();
}

bool Logic::CanPutCardToCommunityCards(const BoardObject& from, const BoardObject& to) const {
    bool suitFits = to.isFoundation ? to.suit == from.suit : DifferInColour(to, from);
    // The target must be one rank higher: an eight takes a seven, as 8 - 7 = 1. A tableau holder
    // has no colour and fails here, which leaves empty columns to CanPutCardToCommunityBase.
    return suitFits && to.rank - from.rank == 1;
}

bool Logic::CanPutCardToThronCards(const BoardObject& from, const BoardObject& to) const {
    // Only a card with nothing on it may go up. An empty foundation holder has rank -1, so an ace
    // gives 1 - (-1) = 2 and fails; aces pass through CanPutCardToThronBase instead.
    return to.isFoundation && !from.hasChildCard && to.suit == from.suit && from.rank - to.rank == 1;
}

// Returns the first group that has a place, not all groups together: the base for an ace, then the
// foundations, then the columns. A card that fits a foundation therefore gets no column places.
// Holders, objects marked as deck and aces already on a foundation get none.
std::vector<int> Logic::FindAllPlaces(int id) const {
    std::optional<BoardObject> card = Find(id);
    if (!card || card->isRoot || card->isDeck) {
        return {};
    }
    if (card->IsAce()) {
        if (card->isFoundation) {
            return {};
        }
        std::vector<int> places = FindPlacesInThronBase(*card);
        if (!places.empty()) {
            return places;
        }
    }
    std::vector<int> places = FindPlacesInThron(*card);
    if (!places.empty()) {
        return places;
    }
    return card->IsKing() ? FindPlacesInCommunityBase() : FindPlacesInCommunity(*card);
}

// Does not look whether the holder is free; with one ace per suit, it is empty as long as that ace
// lies elsewhere.
std::vector<int> Logic::FindPlacesInThronBase(const BoardObject& card) const {
    int holder = ThronHolderForSuit(card.suit);
    if (holder == Data::NULL_CARD) {
        return {};
    }
    return {holder};
}

std::vector<int> Logic::FindPlacesInThron(const BoardObject& card) const {
    std::vector<int> places;
    if (card.hasChildCard) {
        return places;
    }
    for (int holder : board->GetFoundationHolders()) {
        BoardObject top = TopOf(holder);
        // The empty waste holder can be passed in as card: its rank of -1 is never one above a
        // top, so nothing matches.
        if (card.rank - top.rank == 1 && card.suit == top.suit) {
            places.push_back(top.id);
        }
    }
    return places;
}

// Stops at the first empty column, because for a king one is as good as another.
std::vector<int> Logic::FindPlacesInCommunityBase() const {
    for (int holder : board->GetTableauHolders()) {
        BoardObject top = TopOf(holder);
        if (top.isRoot && !top.hasChildCard) {
            return {holder};
        }
    }
    return {};
}

std::vector<int> Logic::FindPlacesInCommunity(const BoardObject& card) const {
    std::vector<int> places;
    for (int holder : board->GetTableauHolders()) {
        BoardObject top = TopOf(holder);
        // Empty columns take kings only, and FindPlacesInCommunityBase deals with those.
        if (top.isRoot) {
            continue;
        }
        if (top.rank - card.rank == 1 && DifferInColour(top, card)) {
            places.push_back(top.id);
        }
    }
    return places;
}

// The order is shuffled, so callers must not read a preference or the board order into it.
std::vector<int> Logic::FindUserPlace(int id) {
    std::vector<int> places = FindAllPlaces(id);
    return utils.ShuffleList(places);
}

bool Logic::HasBetterPlace(int id) {
    return !FindUserPlace(id).empty();
}

// Picks one of the places at random, or gives NULL_CARD when there is none.
int Logic::GetBetterPlace(int id) {
    std::vector<int> places = FindUserPlace(id);
    return places.empty() ? Data::NULL_CARD : utils.RandomElement(places);
}

// Keeps only the legal places worth trying in a search. Foundation cards never come back down, and
// foundation places are put ahead of column places in the result.
std::vector<int> Logic::FindSolverPlace(int id) {
    std::vector<int> gathered;
    std::vector<int> places = FindUserPlace(id);
    if (places.empty()) {
        return gathered;
    }
    std::vector<IdResult> kinds;
    for (int place : places) {
        // Places come from the board, but their kind is looked up in the table; kinds[i] belongs
        // to places[i].
        kinds.push_back(data->IdAnalizator(place));
    }
    IdResult card = data->IdAnalizator(id);
    if (card.isInThron || card.isInThronBase) {
        return gathered;
    }
    auto addEvery = [&](auto isWanted) {
        for (std::size_t i = 0; i < places.size(); ++i) {
            if (isWanted(kinds[i])) {
                gathered.push_back(places[i]);
            }
        }
    };
    auto addFirst = [&](auto isWanted) {
        for (std::size_t i = 0; i < places.size(); ++i) {
            if (isWanted(kinds[i])) {
                gathered.push_back(places[i]);
                return;
            }
        }
    };
    auto isThronCard = [](const IdResult& r) { return r.isCard && r.isInThron; };
    auto isCommunityCard = [](const IdResult& r) { return r.isCard && r.isInCommunity; };
    auto isThronBase = [](const IdResult& r) { return r.isInThronBase; };
    auto isCommunityBase = [](const IdResult& r) { return r.isInCommunityBase; };

    if (card.isInDeck || (card.isInCommunity && card.isLast)) {
        addEvery(isThronCard);
    }
    if (card.card.IsKing()) {
        // A king at the bottom of a column would only swap one empty column for another.
        if (!card.isFirst) {
            addFirst(isCommunityBase);
        }
        return gathered;
    }
    if (card.card.IsAce()) {
        addFirst(isThronBase);
    }
    if (card.isInDeck) {
        addEvery(isCommunityCard);
    }
    if (card.isInCommunity) {
        IdResult parent = data->IdAnalizator(card.parentId);
        // Only the head of an open run may change columns. With an open 9, 8, 7 on a closed card,
        // the 9 is offered but the 8 and 7 are not, since moving them uncovers nothing.
        if (parent.isCard && parent.card.isOpened) {
            return gathered;
        }
        addEvery(isCommunityCard);
    }
    return gathered;
}

std::vector<ContractCommand> Logic::GetHints() const {
    return GetFirstAndLastOpenCommunityCardHints();
}

// Gives at most one hint, the first found. The waste card to a foundation comes first, then aces
// on column tops and the waste card onto a column, and last an open column card onto another
// column's top.
std::vector<ContractCommand> Logic::GetFirstAndLastOpenCommunityCardHints() const {
    auto hint = [](int from, int to) {
        return std::vector<ContractCommand>{ContractCommand(ContractCommand::State::Move, from, to)};
    };
    BoardObject waste = TopOf(board->GetWasteHolder());
    std::vector<int> onThron = FindPlacesInThron(waste);
    if (!onThron.empty()) {
        return hint(waste.id, onThron.front());
    }
    std::vector<BoardObject> tops;
    for (int holder : board->GetTableauHolders()) {
        tops.push_back(TopOf(holder));
    }
    // Both checks share this loop, so the column order decides whether an ace or the waste card is
    // hinted.
    for (const BoardObject& top : tops) {
        if (top.IsAce()) {
            std::vector<int> base = FindPlacesInThronBase(top);
            if (!base.empty()) {
                return hint(top.id, base.front());
            }
        } else if (!waste.isRoot && top.rank - waste.rank == 1 && DifferInColour(top, waste)) {
            return hint(waste.id, top.id);
        }
    }
    for (int holder : board->GetTableauHolders()) {
        // Walks from bottom to top, so the lowest open card of a run is tried first and would take
        // the run with it.
        for (const BoardObject& card : board->GetPile(holder)) {
            if (card.isRoot || !card.isOpened) {
                continue;
            }
            for (const BoardObject& top : tops) {
                if (top.rank - card.rank == 1 && DifferInColour(top, card)) {
                    return hint(card.id, top.id);
                }
            }
        }
    }
    return {};
}

// Tells which closed card has to be opened once this one leaves. Ask before the move, because
// afterwards parentId refers to the new pile. NULL_CARD means there is nothing to turn.
int Logic::ShouldOpenDownCard(int id) const {
    std::optional<BoardObject> card = Find(id);
    if (!card || card->isRoot) {
        return Data::NULL_CARD;
    }
    std::optional<BoardObject> under = Find(card->parentId);
    // A card that already shows its face is never turned: the table would otherwise flip it face down.
    if (!under || under->isRoot || under->isOpened) {
        return Data::NULL_CARD;
    }
    return under->id;
}

// Looks for a useful move among the cards the deck can bring up. One card at a time, each card
// gets its turn; otherwise only every third card and the last one are tested.
bool Logic::HasHintInDeck(bool isOneCardSet) {
    std::vector<int> deck;
    for (const Card& card : data->Holder()[Data::DECK_INDEX].Element()) {
        deck.push_back(card.id);
    }
    int n = static_cast<int>(deck.size());
    if (n == 0) {
        return false;
    }
    if (isOneCardSet) {
        return std::any_of(deck.begin(), deck.end(), [this](int id) { return !FindSolverPlace(id).empty(); });
    }
    for (int position = 2;; position += 3) {
        // Clamping makes the last card count even when the final group is short: ten cards test
        // positions 2, 5, 8 and 9, two cards only position 1. It also makes sure the loop ends.
        position = std::min(position, n - 1);
        if (!FindSolverPlace(deck[position]).empty()) {
            return true;
        }
        if (position == n - 1) {
            return false;
        }
    }
}

// Later closed cards overwrite earlier ones, so the one nearest the back wins. Without any closed
// card the result is the deck holder's id, not NULL_CARD.
int Logic::GetLastClosedCardInDeck() const {
    int last = Data::DECK_PIVOT;
    for (const Card& card : data->Holder()[Data::DECK_INDEX].Element()) {
        if (!card.isOpened) {
            last = card.id;
        }
    }
    return last;
}

// Turns the next card by moving the front card to the back and opening it: [A, B, C] becomes [B,
// C, A] with A open. An empty deck gives NULL_CARD.
int Logic::GetNextDeckCard() {
    std::vector<Card>& deck = data->Holder()[Data::DECK_INDEX].Element();
    if (deck.empty()) {
        return Data::NULL_CARD;
    }
    // Read before the move, since another card is at the front afterwards.
    int id = deck.front().id;
    // A single card is already at the back and only needs opening.
    if (deck.size() > 1) {
        data->MoveToEndList(id);
    }
    data->SetOpenCard(data->Holder()[Data::DECK_INDEX].Element().back().id, true);
    return id;
}

// Reverses GetNextDeckCard: the back card is closed and returns to the front, so [B, C, A] becomes
// [A, B, C] again.
void Logic::UndoShiftDeck() {
    if (data->Holder()[Data::DECK_INDEX].Element().empty()) {
        return;
    }
    int id = data->Holder()[Data::DECK_INDEX].Element().back().id;
    data->SetOpenCard(id, false);
    data->MoveToHomeList(id);
}

// Only the faces change. Turning a whole stock A, B, C leaves the slot in that same order, so
// closing the cards makes A the next one again.
void Logic::ReverseDeck(bool isOpenCard) {
    for (Card& card : data->Holder()[Data::DECK_INDEX].Element()) {
        card.isOpened = isOpenCard;
    }
}

bool Logic::IsDeckEmpty() const {
    return DeckRestCardsCount() == 0;
}

int Logic::DeckRestCardsCount() const {
    std::vector<BoardObject> pile = board->GetPile(board->GetStockHolder());
    // The pile starts with its holder, which is not a card. Turned cards are not counted here,
    // unlike in DeckTotalCardsCount.
    return pile.empty() ? 0 : static_cast<int>(pile.size()) - 1;
}

int Logic::DeckTotalCardsCount() const {
    return data->GetCountElementsInHolder(Data::DECK_INDEX);
}

bool Logic::IsComplete() const {
    int kings = 0;
    for (int holder : board->GetFoundationHolders()) {
        if (TopOf(holder).IsKing()) {
            ++kings;
        }
    }
    // A king on top closes a foundation, so four of them end the game.
    return kings > 3;
}

// True when nothing is hidden any more: the columns show only open cards, and stock and waste hold
// no cards.
bool Logic::IsCommunityHasAllOpenCard() const {
    for (int holder : board->GetTableauHolders()) {
        for (const BoardObject& object : board->GetPile(holder)) {
            if (!object.isRoot && !object.isOpened) {
                return false;
            }
        }
    }
    // A pile of size 1 is just the holder.
    return board->GetPile(board->GetWasteHolder()).size() <= 1 &&
           board->GetPile(board->GetStockHolder()).size() <= 1;
}

// Changes the table whether or not the move is legal, so ask CanAttach first. False means that the
// table refused and stayed as it was.
bool Logic::Move(int idFrom, int idTo) {
    return data->Move(idFrom, idTo);
}

// Inverts the face, so repeating the call undoes it; use SetOpenCard when the wanted face is
// known.
void Logic::TurnCard(int id) {
    data->TurnCard(id);
}

bool Logic::SetOpenCard(int id, bool value) {
    return data->SetOpenCard(id, value);
}

} // namespace SolitaireEngine
