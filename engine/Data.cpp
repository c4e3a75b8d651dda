/*
 * Deals a deck into twelve slots, finds where an id lies, and carries out moves, turns and deck
 * rotation. The constructor deals and keeps a snapshot, which Restart copies back. Changes made by
 * id go through IdAnalizator, which turns the id into a slot and an index, and then edit that
 * slot's vector. A card's position is its only link to the card below it, so the order inside the
 * vectors is the state these methods share.
 */
#include "engine/Data.h"

#include <algorithm>
#include <utility>

namespace SolitaireEngine {

Data::Data(std::vector<Card> deck) {
    SetDeck(std::move(deck));
    // Taken after the last card of each column is opened, so the snapshot has the right faces.
    // SetDeck itself does not refresh it.
    fixHolder = CopyHolder(holder);
}

void Data::Restart() {
    holder = CopyHolder(fixHolder);
}

Data::Holders Data::CopyHolder(const Holders& slots) {
    Holders copy;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        copy[i] = slots[i].Copy();
    }
    return copy;
}

ConstantContainer Data::GetStackHolderId() const {
    ConstantContainer constants;
    constants.nullCard = NULL_CARD;
    constants.deckStackHolder = DECK_PIVOT;
    constants.foundationStackHolder = THRON_PIVOTS;
    constants.tableauStackHolder = COMMUNITY_PIVOTS;
    return constants;
}

// Reads the snapshot, not the live table. Columns first and then the deck is also the order in
// which SetDeck hands cards out, so the list matches the deck that was dealt.
std::vector<Card> Data::GetStartingCards() const {
    std::vector<Card> cards;
    for (int slot = COMMUNITY_MIN_INDEX; slot <= COMMUNITY_MAX_INDEX; ++slot) {
        for (const Card& card : fixHolder[slot].Element()) {
            cards.push_back(card.Copy());
        }
    }
    for (const Card& card : fixHolder[DECK_INDEX].Element()) {
        cards.push_back(card.Copy());
    }
    return cards;
}

std::vector<int> Data::GetStartingCardsId() const {
    std::vector<int> ids;
    for (const Card& card : GetStartingCards()) {
        ids.push_back(card.id);
    }
    return ids;
}

// Tries the holder ids first, then scans the cards slot by slot and stops at the first match. An
// unknown id gives a result with isFind false. For a holder, isCard stays false and elementIndex
// and parentId stay -1.
IdResult Data::IdAnalizator(int id) const {
    IdResult result;
    auto base = [&](int slot) {
        result.id = id;
        result.isFind = true;
        result.isBase = true;
        result.conteinerIndex = slot;
    };
    for (int slot = THRON_MIN_INDEX; slot <= THRON_MAX_INDEX; ++slot) {
        if (holder[slot].Id() == id) {
            base(slot);
            result.isInThronBase = true;
            return result;
        }
    }
    for (int slot = COMMUNITY_MIN_INDEX; slot <= COMMUNITY_MAX_INDEX; ++slot) {
        if (holder[slot].Id() == id) {
            base(slot);
            result.isInCommunityBase = true;
            return result;
        }
    }
    // The deck holder sets neither base flag, and isInDeck stays false because it is set for cards
    // only.
    if (id == DECK_PIVOT) {
        base(DECK_INDEX);
        return result;
    }
    for (int slot = 0; slot < CONTAINER_COUNT; ++slot) {
        const std::vector<Card>& cards = holder[slot].Element();
        for (std::size_t index = 0; index < cards.size(); ++index) {
            if (cards[index].id != id) {
                continue;
            }
            result.id = id;
            result.isFind = true;
            result.isCard = true;
            result.card = cards[index];
            result.conteinerIndex = slot;
            result.elementIndex = static_cast<int>(index);
            result.isInDeck = slot == DECK_INDEX;
            result.isInThron = slot >= THRON_MIN_INDEX && slot <= THRON_MAX_INDEX;
            // No upper bound is needed, since the columns are the last slots.
            result.isInCommunity = slot >= COMMUNITY_MIN_INDEX;
            result.isFirst = index == 0;
            result.isLast = index + 1 == cards.size();
            // The bottom card has no card below it, so its parent is the slot's holder: -105 for
            // the first card of slot 5.
            result.parentId = result.isFirst ? holder[slot].Id() : cards[index - 1].id;
            return result;
        }
    }
    return result;
}

int Data::GetCountElementsInHolder(int slotIndex) const {
    if (slotIndex < 0 || slotIndex >= CONTAINER_COUNT) {
        return 0;
    }
    return static_cast<int>(holder[slotIndex].Element().size());
}

// Turned cards gather at the back, so an open last card means at least one has been turned.
bool Data::IsDeckOpen() const {
    const std::vector<Card>& deck = holder[DECK_INDEX].Element();
    return !deck.empty() && deck.back().isOpened;
}

// The front card is the next to be turned; once it is open, no closed stock is left.
bool Data::IsDeckOneCardFinished() const {
    const std::vector<Card>& deck = holder[DECK_INDEX].Element();
    return !deck.empty() && deck.front().isOpened;
}

bool Data::IsDeckThreeCardsFinished() const {
    const std::vector<Card>& deck = holder[DECK_INDEX].Element();
    return deck.size() >= 3 && deck.front().isOpened;
}

// Takes the card and everything above it, in order, to the top of the slot that holds idTo. In a
// column of five, the card at index 3 takes index 4 along. idTo only selects the slot, even when
// it names a card further down. Faces stay as they are, and false means nothing changed.
bool Data::Move(int idFrom, int idTo) {
    if (idFrom == idTo) {
        return false;
    }
    IdResult from = IdAnalizator(idFrom);
    IdResult to = IdAnalizator(idTo);
    if (!from.isFind || !to.isFind || !from.isCard) {
        return false;
    }
    // A destination inside the moving card's own slot would only shuffle that slot.
    if (from.conteinerIndex == to.conteinerIndex) {
        return false;
    }
    std::vector<Card>& source = holder[from.conteinerIndex].Element();
    std::vector<Card>& destination = holder[to.conteinerIndex].Element();
    auto first = source.begin() + from.elementIndex;
    // The two slots differ, so growing the destination vector leaves the iterators into the source
    // valid.
    for (auto it = first; it != source.end(); ++it) {
        destination.push_back(it->Copy());
    }
    source.erase(first, source.end());
    return true;
}

// The pointer leads into the slot's vector, so use it before cards are added or removed there.
Card* Data::FindCard(int id) {
    IdResult found = IdAnalizator(id);
    if (!found.isCard) {
        return nullptr;
    }
    return &holder[found.conteinerIndex].Element()[found.elementIndex];
}

// Flips instead of setting, so a second call cancels the first; an id that is no card is ignored.
void Data::TurnCard(int id) {
    if (Card* card = FindCard(id)) {
        card->isOpened = !card->isOpened;
    }
}

bool Data::SetOpenCard(int id, bool value) {
    Card* card = FindCard(id);
    if (card == nullptr) {
        return false;
    }
    card->isOpened = value;
    return true;
}

// Copies the card out before the erase shifts later cards into its place. slot and taken are
// written only on success.
bool Data::TakeCard(int id, int& slot, Card& taken) {
    IdResult found = IdAnalizator(id);
    if (!found.isCard) {
        return false;
    }
    slot = found.conteinerIndex;
    std::vector<Card>& cards = holder[slot].Element();
    taken = cards[found.elementIndex];
    cards.erase(cards.begin() + found.elementIndex);
    return true;
}

bool Data::MoveToEndList(int id) {
    int slot = 0;
    Card moving;
    if (!TakeCard(id, slot, moving)) {
        return false;
    }
    holder[slot].Element().push_back(moving.Copy());
    return true;
}

// Undoes MoveToEndList for a card that came from the front: with [B, C, A], moving A gives [A, B,
// C].
bool Data::MoveToHomeList(int id) {
    int slot = 0;
    Card moving;
    if (!TakeCard(id, slot, moving)) {
        return false;
    }
    std::vector<Card> list{moving.Copy()};
    for (const Card& card : holder[slot].Element()) {
        list.push_back(card.Copy());
    }
    holder[slot].SetElement(std::move(list));
    return true;
}

void Data::SetDeck(std::vector<Card> deck) {
    // Must come first: it removes the dealt cards from deck, and what remains becomes the deck
    // slot.
    std::vector<std::vector<Card>> communityList = CreateCommunityList(deck);
    std::vector<std::vector<Card>> thronList = CreateThronList();
    SetConteiners(std::move(deck), std::move(thronList), std::move(communityList));
    OpenAllCommunityLastCard();
}

// Column 0 gets one card, column 1 two, up to seven: 28 cards off the front, so a deck of 52
// leaves 24.
std::vector<std::vector<Card>> Data::CreateCommunityList(std::vector<Card>& deck) const {
    std::vector<std::vector<Card>> columns(COMMUNITY_SLOTS_COUNT);
    std::size_t taken = 0;
    for (int column = 0; column < COMMUNITY_SLOTS_COUNT; ++column) {
        // A short deck leaves the last columns short instead of reading past its end.
        for (int n = 0; n <= column && taken < deck.size(); ++n) {
            columns[column].push_back(deck[taken++].Copy());
        }
    }
    deck.erase(deck.begin(), deck.begin() + static_cast<std::ptrdiff_t>(taken));
    return columns;
}

std::vector<std::vector<Card>> Data::CreateThronList() const {
    return std::vector<std::vector<Card>>(THRON_SLOTS_COUNT);
}

void Data::SetConteiners(std::vector<Card> deckList, std::vector<std::vector<Card>> thronList,
                         std::vector<std::vector<Card>> communityList) {
    // Missing piles become empty and surplus ones are dropped, so the loops below can index each
    // list fully.
    thronList.resize(THRON_SLOTS_COUNT);
    communityList.resize(COMMUNITY_SLOTS_COUNT);
    holder[DECK_INDEX] = Conteiner(DECK_PIVOT, std::move(deckList));
    for (int i = 0; i < THRON_SLOTS_COUNT; ++i) {
        holder[THRON_MIN_INDEX + i] = Conteiner(THRON_PIVOTS[i], std::move(thronList[i]));
    }
    for (int i = 0; i < COMMUNITY_SLOTS_COUNT; ++i) {
        holder[COMMUNITY_MIN_INDEX + i] = Conteiner(COMMUNITY_PIVOTS[i], std::move(communityList[i]));
    }
}

void Data::OpenAllCommunityLastCard() {
    for (int slot = COMMUNITY_MIN_INDEX; slot <= COMMUNITY_MAX_INDEX; ++slot) {
        std::vector<Card>& column = holder[slot].Element();
        // A short deck can leave columns empty, and back() on an empty vector is undefined.
        if (!column.empty()) {
            column.back().isOpened = true;
        }
    }
}

} // namespace SolitaireEngine
