#pragma once

#include <vector>

#include "engine/Card.h"
#include "engine/ContractCommand.h"

// Small deals with known solutions. Card id = suit * 13 + rank (diamonds 1-13, hearts 14-26, clubs 27-39,
// spades 40-52). Foundation holders: diamonds -102, hearts -101, clubs -103, spades -104.
namespace DealFixture {

using SolitaireEngine::Card;
using SolitaireEngine::ContractCommand;
using State = SolitaireEngine::ContractCommand::State;

constexpr int DIAMONDS = 0;
constexpr int HEARTS = 1;
constexpr int CLUBS = 2;
constexpr int SPADES = 3;

inline int IdOf(int rank, int suit) { return suit * 13 + rank; }
inline Card Make(int rank, int suit) { return Card(IdOf(rank, suit), rank, suit, false); }
inline int ThronOf(int suit) {
    static constexpr int holders[] = {-102, -101, -103, -104};
    return holders[suit];
}

// Each column holds one suit in a run that ends in its Ace at the top, so the columns empty onto the
// foundations one card at a time; the stock holds the rest of every suit in rising order. In Draw 3 the stock
// comes in threes whose third card is the lowest, so each draw can be played down completely.
//   column 0: D5 | 1: D7 D6 | 2: H8 H7 H6 | 3: D4..DA | 4: H5..HA | 5: C6..CA | 6: S7..SA (bottom to top)
inline std::vector<Card> RunDeal(bool drawThree) {
    std::vector<Card> deck = {Make(5, DIAMONDS), Make(7, DIAMONDS), Make(6, DIAMONDS), Make(8, HEARTS),
                              Make(7, HEARTS), Make(6, HEARTS)};
    auto run = [&](int top, int suit) {
        for (int rank = top; rank >= 1; --rank) deck.push_back(Make(rank, suit));
    };
    run(4, DIAMONDS);
    run(5, HEARTS);
    run(6, CLUBS);
    run(7, SPADES);
    std::vector<Card> stock;
    for (int rank = 8; rank <= 13; ++rank) stock.push_back(Make(rank, DIAMONDS));
    for (int rank = 9; rank <= 13; ++rank) stock.push_back(Make(rank, HEARTS));
    for (int rank = 7; rank <= 13; ++rank) stock.push_back(Make(rank, CLUBS));
    for (int rank = 8; rank <= 13; ++rank) stock.push_back(Make(rank, SPADES));
    if (drawThree) {
        for (std::size_t i = 0; i + 2 < stock.size(); i += 3) std::swap(stock[i], stock[i + 2]);
    }
    deck.insert(deck.end(), stock.begin(), stock.end());
    return deck;
}

// The solution of RunDeal: a first pass through the whole stock without playing, the recycle, then the columns
// and the stock onto the foundations.
inline std::vector<ContractCommand> RunSolution(bool drawThree) {
    std::vector<ContractCommand> solution;
    auto move = [&](int id, int to) { solution.emplace_back(State::Move, id, to); };
    auto turn = [&](int id) { solution.emplace_back(State::TurnCard, id); };
    // A column holding one suit from its Ace (top) down to `topRank`: each card goes up onto the one before it,
    // and each but the last uncovers the next, which is turned.
    auto playUp = [&](int suit, int topRank) {
        for (int rank = 1; rank <= topRank; ++rank) {
            move(IdOf(rank, suit), rank == 1 ? ThronOf(suit) : IdOf(rank - 1, suit));
            if (rank < topRank) turn(IdOf(rank + 1, suit));
        }
    };
    const int draws = drawThree ? 8 : 24;
    for (int i = 0; i < draws; ++i) {
        if (drawThree) {
            solution.emplace_back(State::ShiftDeckThird);
        } else if (i < 6) {
            // Draw 1 splits these into single draws.
            solution.emplace_back(State::ShiftDeckThird);
            i += 2;
        } else if (i < 10) {
            solution.emplace_back(State::ShiftDeckTwice);
            ++i;
        } else {
            solution.emplace_back(State::ShiftDeckOnece);
        }
    }
    solution.emplace_back(State::ReverseDeck);
    solution.emplace_back(State::Nothing);
    playUp(DIAMONDS, 4);
    move(IdOf(5, DIAMONDS), IdOf(4, DIAMONDS));
    move(IdOf(6, DIAMONDS), IdOf(5, DIAMONDS));
    turn(IdOf(7, DIAMONDS));
    move(IdOf(7, DIAMONDS), IdOf(6, DIAMONDS));
    playUp(HEARTS, 5);
    move(IdOf(6, HEARTS), IdOf(5, HEARTS));
    turn(IdOf(7, HEARTS));
    move(IdOf(7, HEARTS), IdOf(6, HEARTS));
    turn(IdOf(8, HEARTS));
    move(IdOf(8, HEARTS), IdOf(7, HEARTS));
    playUp(CLUBS, 6);
    playUp(SPADES, 7);
    // The second pass: each drawn card goes up at once (in Draw 3 the three of a draw, top first).
    const std::vector<Card> deal = RunDeal(drawThree);
    const std::vector<Card> stock(deal.begin() + 28, deal.end());
    for (std::size_t i = 0; i < stock.size();) {
        const std::size_t count = drawThree ? 3 : 1;
        solution.emplace_back(drawThree ? State::ShiftDeckThird : State::ShiftDeckOnece);
        for (std::size_t k = count; k > 0; --k) {
            const Card& card = stock[i + k - 1];
            move(card.id, IdOf(card.rank - 1, card.suit));
        }
        i += count;
    }
    return solution;
}

} // namespace DealFixture
