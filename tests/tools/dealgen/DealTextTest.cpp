/*
 * Checks that a shuffled deal holds 52 different cards and that its deck text parses back to the
 * same cards.
 */
#include "calendar/CalendarParser.h"
#include "solver/Deal.h"
#include "tests/solver/DealFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using DealFixture::Shuffle;
using SolitaireSolver::Deal;

namespace {

TEST(Deal, ShuffleIsAPermutationAndTheDeckTextShowsOnlyColumnTops) {
    Deal deal = Shuffle(0);
    std::set<int> codes(deal.cards.begin(), deal.cards.end());
    EXPECT_EQ(codes.size(), 52u);
    EXPECT_NE(Shuffle(1).cards, deal.cards);

    std::vector<SolitaireEngine::Card> cards = CalendarParser::DeckParse(deal.DeckText());
    std::vector<int> open;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // Card ids count from 1, the deal's codes from 0.
        EXPECT_EQ(cards[i].id, deal.cards[i] + 1);
        EXPECT_EQ(cards[i].rank, Deal::Rank(deal.cards[i]));
        EXPECT_EQ(cards[i].suit, Deal::Suit(deal.cards[i]));
        if (cards[i].isOpened) {
            open.push_back(static_cast<int>(i));
        }
    }
    // Column n holds n cards, so its top is at n(n+1)/2 - 1: 5 for the third, 27 for the seventh.
    EXPECT_EQ(open, (std::vector<int>{0, 2, 5, 9, 14, 20, 27}));
}

} // namespace
