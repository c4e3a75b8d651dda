/*
 * Presents the table as piles of linked board objects, splitting the single deck slot into a stock
 * and a waste. A lookup first works out which holder an id belongs to, then builds that holder's
 * whole pile and searches it. Nothing is cached: each call reads the table afresh, and the
 * returned objects are copies that do not follow later moves.
 */
#include "engine/TableBoard.h"

#include <algorithm>

namespace SolitaireEngine {

namespace {

// Room for the longest pile of a table (the whole pack), so building a pile never reallocates.
constexpr std::size_t MAX_PILE = 52;

bool IsFoundationHolder(int id) {
    return std::find(Data::THRON_PIVOTS.begin(), Data::THRON_PIVOTS.end(), id) != Data::THRON_PIVOTS.end();
}

} // namespace

TableBoard::TableBoard(const Data& data) : data(data) {}

// Counts only the leading face-down run. Faces closed, closed, open, closed give 2, and the last
// two cards both belong to the waste.
std::size_t TableBoard::StockCount() const {
    const std::vector<Card>& deck = data.Holder()[Data::DECK_INDEX].Element();
    std::size_t count = 0;
    while (count < deck.size() && !deck[count].isOpened) {
        ++count;
    }
    return count;
}

// The pointers lead into the table's own vectors, so they must be used before the table changes.
bool TableBoard::PileCards(int holderId, std::vector<const Card*>& cards) const {
    cards.clear();
    cards.reserve(MAX_PILE);
    const std::vector<Card>& deck = data.Holder()[Data::DECK_INDEX].Element();
    if (holderId == Data::DECK_PIVOT) {
        std::size_t stock = StockCount();
        // Runs backwards because the front card of the slot is the stock's top and has to come
        // last. With a stock of 2 it adds deck[1], then deck[0].
        for (std::size_t i = stock; i > 0; --i) {
            cards.push_back(&deck[i - 1]);
        }
        return true;
    }
    if (holderId == WASTE_HOLDER) {
        for (std::size_t i = StockCount(); i < deck.size(); ++i) {
            cards.push_back(&deck[i]);
        }
        return true;
    }
    for (int slot = Data::THRON_MIN_INDEX; slot < Data::CONTAINER_COUNT; ++slot) {
        const Conteiner& conteiner = data.Holder()[slot];
        if (conteiner.Id() == holderId) {
            for (const Card& card : conteiner.Element()) {
                cards.push_back(&card);
            }
            return true;
        }
    }
    // False is kept apart from an empty pile, which returns true with no cards.
    return false;
}

// Element 0 is the holder itself, so a known but empty pile has size 1 and only an unknown holder
// gives an empty vector. Each card's parent is the element before it: cards 5 and 9 get the holder
// and 5 as parents, and only 9 has no child.
std::vector<BoardObject> TableBoard::GetPile(int holderId) const {
    std::vector<const Card*> cards;
    if (!PileCards(holderId, cards)) {
        return {};
    }
    std::vector<BoardObject> pile;
    pile.reserve(cards.size() + 1);
    BoardObject holder;
    holder.id = holderId;
    holder.isRoot = true;
    holder.isDeck = holderId == Data::DECK_PIVOT || holderId == WASTE_HOLDER;
    holder.hasChildCard = !cards.empty();
    holder.rootId = holderId;
    holder.isFoundation = IsFoundationHolder(holderId);
    pile.push_back(holder);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        BoardObject object;
        object.id = cards[i]->id;
        object.rank = cards[i]->rank;
        object.suit = cards[i]->suit;
        object.isOpened = cards[i]->isOpened;
        object.parentId = pile.back().id;
        object.hasChildCard = i + 1 < cards.size();
        object.rootId = holderId;
        object.isFoundation = holder.isFoundation;
        pile.push_back(object);
    }
    return pile;
}

std::optional<BoardObject> TableBoard::FindObject(int id) const {
    int holderId = id;
    // The waste is a holder of this board, split off from the deck slot, so its id skips the table
    // lookup.
    if (id != WASTE_HOLDER) {
        IdResult found = data.IdAnalizator(id);
        if (!found.isFind) {
            return std::nullopt;
        }
        holderId = data.Holder()[found.conteinerIndex].Id();
        // The table reports one deck slot for both piles; an open card in it can only be in the
        // waste.
        if (found.isInDeck && found.card.isOpened) {
            holderId = WASTE_HOLDER;
        }
    }
    for (const BoardObject& object : GetPile(holderId)) {
        if (object.id == id) {
            return object;
        }
    }
    // A face-down card after the first turned one lies in the waste pile.
    for (const BoardObject& object : GetPile(WASTE_HOLDER)) {
        if (object.id == id) {
            return object;
        }
    }
    return std::nullopt;
}

std::vector<int> TableBoard::GetFoundationHolders() const {
    return {Data::THRON_PIVOTS.begin(), Data::THRON_PIVOTS.end()};
}

std::vector<int> TableBoard::GetTableauHolders() const {
    return {Data::COMMUNITY_PIVOTS.begin(), Data::COMMUNITY_PIVOTS.end()};
}

int TableBoard::GetStockHolder() const {
    return Data::DECK_PIVOT;
}

int TableBoard::GetWasteHolder() const {
    return WASTE_HOLDER;
}

} // namespace SolitaireEngine
