/*
 * Builds the solver's view of a table, either from a fresh deal or from the engine's card holders,
 * and checks that such a view is consistent. Both builders reduce cards to codes and lay the deck
 * out as waste first, then stock. FromHolders rejects only cards outside the 52 and does not call
 * Fault, so misplaced, missing or doubled cards come to light only when Fault is asked. Fault
 * tallies each code over foundations, columns and deck and returns the first problem it meets.
 */
#include "solver/TablePosition.h"

#include <stdexcept>

namespace SolitaireSolver {

using SolitaireEngine::Card;
using SolitaireEngine::Data;

namespace {

bool IsCard(const Card& card) { return card.suit >= 0 && card.suit < 4 && card.rank >= 1 && card.rank <= 13; }

} // namespace

TablePosition::TablePosition() {
    for (int code = 0; code < Deal::CARD_COUNT; ++code) {
        ids[static_cast<std::size_t>(code)] = Deal::Id(code);
    }
}

TablePosition TablePosition::Dealt(const Deal& deal) {
    TablePosition position;
    for (int column = 0; column < Deal::COLUMN_COUNT; ++column) {
        for (int i = 0; i < column; ++i) {
            position.columns[column].down.push_back(deal.cards[static_cast<std::size_t>(Deal::ColumnStart(column) + i)]);
        }
        // Column k takes k + 1 dealt cards in a row: k face down, then this last one as its
        // face-up top.
        position.columns[column].up.push_back(deal.cards[static_cast<std::size_t>(Deal::ColumnStart(column) + column)]);
    }
    for (int i = 0; i < Deal::STOCK_COUNT; ++i) {
        position.deck.push_back(deal.cards[static_cast<std::size_t>(Deal::STOCK_START + i)]);
    }
    return position;
}

TablePosition TablePosition::FromHolders(const Data::Holders& holders, int recyclesUsed, int recyclesLeft) {
    TablePosition position;
    position.recyclesUsed = recyclesUsed;
    position.recyclesLeft = recyclesLeft;
    // Each card read from the table passes through here: the check comes first because the code is
    // used as an index, and the card's own id replaces the default so that commands can name it.
    auto note = [&](const Card& card) {
        if (!IsCard(card)) {
            throw std::invalid_argument("the table holds a card that is not one of the 52: " + card.ToString());
        }
        position.ids[static_cast<std::size_t>(Deal::Code(card))] = card.id;
        return Deal::Code(card);
    };

    // The deck slot rotates: turned cards go to its back, so the waste is its face-up tail.
    std::vector<int> stock;
    for (const Card& card : holders[Data::DECK_INDEX].Element()) {
        (card.isOpened ? position.deck : stock).push_back(note(card));
    }
    // The waste is counted before the stock joins the deck. With 20 face-down and 4 turned cards,
    // waste is 4, deck[3] is the waste top and deck[4] the next card to turn.
    position.waste = static_cast<int>(position.deck.size());
    position.deck.insert(position.deck.end(), stock.begin(), stock.end());

    // Each suit has its own foundation; what lies there counts by suit.
    for (int slot = Data::THRON_MIN_INDEX; slot <= Data::THRON_MAX_INDEX; ++slot) {
        for (const Card& card : holders[static_cast<std::size_t>(slot)].Element()) {
            // Only the number of cards is kept, not their ranks. Fault later reads a count of 3 as
            // ace, two and three of the suit, so any other set shows up there as a missing or
            // doubled code.
            ++position.foundation[static_cast<std::size_t>(Deal::Suit(note(card)))];
        }
    }

    for (int column = 0; column < Deal::COLUMN_COUNT; ++column) {
        for (const Card& card : holders[static_cast<std::size_t>(Data::COMMUNITY_MIN_INDEX + column)].Element()) {
            (card.isOpened ? position.columns[column].up : position.columns[column].down).push_back(note(card));
        }
    }
    return position;
}

std::string TablePosition::Fault() const {
    std::array<int, Deal::CARD_COUNT> seen{};
    // Tallies a code, or returns false without touching the array when it is out of range.
    auto count = [&](int code) {
        if (code >= 0 && code < Deal::CARD_COUNT) {
            ++seen[static_cast<std::size_t>(code)];
        }
        return code >= 0 && code < Deal::CARD_COUNT;
    };
    for (int suit = 0; suit < 4; ++suit) {
        if (foundation[suit] < 0 || foundation[suit] > 13) {
            return "a foundation holds more than a suit";
        }
        for (int rank = 1; rank <= foundation[suit]; ++rank) {
            count(suit * 13 + rank - 1);
        }
    }
    for (int column = 0; column < Deal::COLUMN_COUNT; ++column) {
        const Column& pile = columns[column];
        // Face-down cards never grow in number, so column k holds at most the k it was dealt.
        if (static_cast<int>(pile.down.size()) > column) {
            return "column " + std::to_string(column) + " has more face-down cards than it was dealt";
        }
        // An entirely empty column passes; one with hidden cards must show at least one, since a
        // move that uncovers a card also turns it.
        if (!pile.down.empty() && pile.up.empty()) {
            return "column " + std::to_string(column) + " has a face-down top";
        }
        for (std::size_t i = 0; i < pile.down.size(); ++i) {
            if (!count(pile.down[i])) {
                return "an unknown card code";
            }
        }
        for (std::size_t i = 0; i < pile.up.size(); ++i) {
            if (!count(pile.up[i])) {
                return "an unknown card code";
            }
            // Ranks fall by one and colours alternate: a red 9 may follow a black 10, but not a
            // red 10 or a black jack.
            if (i > 0 && (Deal::Rank(pile.up[i]) + 1 != Deal::Rank(pile.up[i - 1]) ||
                          Deal::IsRed(pile.up[i]) == Deal::IsRed(pile.up[i - 1]))) {
                return "the face-up cards of column " + std::to_string(column) + " are not a run";
            }
        }
    }
    if (deck.size() > static_cast<std::size_t>(Deal::STOCK_COUNT)) {
        return "the deck holds more cards than the stock was dealt";
    }
    for (int code : deck) {
        if (!count(code)) {
            return "an unknown card code";
        }
    }
    // A waste as large as the deck is valid: every card is turned and the stock is empty.
    if (waste < 0 || waste > static_cast<int>(deck.size())) {
        return "the waste is not part of the deck";
    }
    if (recyclesUsed < 0 || (recyclesLeft < 0 && recyclesLeft != UNLIMITED)) {
        return "a negative count of turn-overs";
    }
    // Runs last, when every place has been tallied: one sighting of each code means no card is
    // lost or doubled.
    for (int code = 0; code < Deal::CARD_COUNT; ++code) {
        if (seen[static_cast<std::size_t>(code)] != 1) {
            return "card code " + std::to_string(code) + (seen[static_cast<std::size_t>(code)] == 0 ? " is missing" : " is there twice");
        }
    }
    return "";
}

} // namespace SolitaireSolver
