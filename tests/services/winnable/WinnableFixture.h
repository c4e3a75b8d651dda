#pragma once

#include "engine/Card.h"
#include "engine/Data.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace WinnableFixture {

using SolitaireEngine::Card;
using SolitaireEngine::Data;

// The first prepared deal of a draw mode, as the game lays it out.
inline Data ShippedDeal(int draw) {
    std::ifstream file(draw == 1 ? "assets/deals/draw1.txt" : "assets/deals/draw3.txt");
    std::string deck;
    std::getline(file, deck);
    std::vector<Card> cards;
    std::stringstream items(deck);
    for (std::string item; std::getline(items, item, '*');) {
        int id = 0, rank = 0, suit = 0, open = 0;
        char colon = 0;
        std::stringstream fields(item);
        fields >> id >> colon >> rank >> colon >> suit >> colon >> open;
        cards.emplace_back(id, rank, suit, open != 0);
    }
    return Data(cards);
}

inline Card Up(int rank, int suit) { return Card(suit * 13 + rank, rank, suit, true); }

inline std::vector<Card> Pile(int suit, int count) {
    std::vector<Card> pile;
    for (int rank = 1; rank <= count; ++rank) pile.push_back(Up(rank, suit));
    return pile;
}

constexpr int DIAMONDS = 0;
constexpr int HEARTS = 1;
constexpr int CLUBS = 2;
constexpr int SPADES = 3;

inline Card Down(int rank, int suit) { return Card(suit * 13 + rank, rank, suit, false); }

// An end game in Draw 1 with the stock used up: diamonds, clubs and spades are home; the waste holds the 2, the
// 3 and, on top, the Ace of hearts; the other hearts lie in two columns, face down under the 4 and the 7. The
// way home: the Ace up, the waste turned over, the 2 and the 3 up, and the columns follow. Turning the waste
// over first buries the Ace under the 3, which nothing can take: with no turn-over left that is lost.
inline Data EndGameBeforeRecycle() {
    Data table(ShippedDeal(1));
    auto& slots = table.Holder();
    for (auto& slot : slots) slot.SetElement({});
    slots[Data::DECK_INDEX].SetElement({Up(2, HEARTS), Up(3, HEARTS), Up(1, HEARTS)});
    slots[2].SetElement(Pile(DIAMONDS, 13));
    slots[3].SetElement(Pile(CLUBS, 13));
    slots[4].SetElement(Pile(SPADES, 13));
    slots[10].SetElement({Down(6, HEARTS), Down(5, HEARTS), Up(4, HEARTS)});
    slots[11].SetElement({Down(13, HEARTS), Down(12, HEARTS), Down(11, HEARTS), Down(10, HEARTS), Down(9, HEARTS),
                          Down(8, HEARTS), Up(7, HEARTS)});
    return table;
}

} // namespace WinnableFixture
