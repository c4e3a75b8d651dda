/*
 * Builds a table from a list of 52 cards and checks how it is dealt, looked up, changed, copied
 * and put back to the deal. The table is twelve slots: 0 is the deck, 1 to 4 the foundations, 5 to
 * 11 the columns, and slot n has the holder id -100 - n. A holder id and a card id are both
 * accepted as the destination of a move, so these ids and the positions in the list tie the tests
 * together. Expected cards are named by their place in the list: column c starts at position
 * c(c+1)/2 and the deck at 28.
 */
#include "engine/Data.h"

#include "tests/engine/EngineFixture.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace SolitaireEngine;
using namespace EngineFixture;

namespace {

TEST(DataLayout, DealsColumnsFoundationsAndDeckFromThePositionsOfTheList) {
    std::vector<Card> pack = Pack(7);
    Data data(pack);

    // Runs on across the columns without a reset, because the list is dealt one whole column after
    // another: position 0 to column 0, 1 and 2 to column 1, 3 to 5 to column 2.
    std::size_t position = 0;
    for (int column = 0; column < 7; ++column) {
        const auto& cards = data.Holder()[Data::COMMUNITY_MIN_INDEX + column].Element();
        ASSERT_EQ(cards.size(), static_cast<std::size_t>(column + 1));
        EXPECT_EQ(data.Holder()[Data::COMMUNITY_MIN_INDEX + column].Id(), Data::COMMUNITY_PIVOTS[column]);
        for (std::size_t i = 0; i < cards.size(); ++i) {
            EXPECT_EQ(cards[i].id, pack[position++].id);
            EXPECT_EQ(cards[i].isOpened, i + 1 == cards.size()) << "only the column top is face up";
        }
    }
    for (int slot = Data::THRON_MIN_INDEX; slot <= Data::THRON_MAX_INDEX; ++slot) {
        EXPECT_TRUE(data.Holder()[slot].Element().empty());
        // Foundation slots start at 1 and their pivots at 0, hence the shift by one.
        EXPECT_EQ(data.Holder()[slot].Id(), Data::THRON_PIVOTS[slot - 1]);
    }
    const auto& deck = data.Holder()[Data::DECK_INDEX].Element();
    ASSERT_EQ(deck.size(), 24u);
    for (std::size_t i = 0; i < deck.size(); ++i) {
        // The seven columns use 1 + 2 + ... + 7 = 28 cards, so the deck begins at position 28 and
        // keeps the order of the list.
        EXPECT_EQ(deck[i].id, pack[28 + i].id);
    }
    EXPECT_EQ(data.Holder()[Data::DECK_INDEX].Id(), Data::DECK_PIVOT);
    EXPECT_FALSE(data.IsDeckOpen()) << "a face-down deck has no waste";

    // Sorted ids equal to 1 to 52 prove that no card is lost or dealt twice.
    std::vector<int> ids = TableIds(data);
    std::sort(ids.begin(), ids.end());
    std::vector<int> expected;
    for (int id = 1; id <= 52; ++id) {
        expected.push_back(id);
    }
    EXPECT_EQ(ids, expected);
}

TEST(DataLayout, KeepsOpenFlagsThatTheListBrings) {
    std::vector<Card> pack = Pack();
    // Neither of these cards is a column top, so the deal would not open them by itself; an open
    // flag can only come from the list.
    pack[1].isOpened = true;  // bottom card of column 1
    pack[30].isOpened = true; // third deck card
    Data data(pack);
    EXPECT_TRUE(data.Holder()[6].Element()[0].isOpened);
    // Position 30 is index 2 of the deck, as 30 - 28 = 2.
    EXPECT_TRUE(data.Holder()[0].Element()[2].isOpened);
}

TEST(DataLayout, AShortListLeavesColumnsShortInsteadOfReadingPastItsEnd) {
    std::vector<Card> pack = Pack();
    // Five cards fill column 0 with one and column 1 with two, leaving two of the three for column
    // 2; later columns and the deck stay empty.
    pack.resize(5);
    Data data(pack);
    EXPECT_EQ(data.GetCountElementsInHolder(5), 1);
    EXPECT_EQ(data.GetCountElementsInHolder(6), 2);
    EXPECT_EQ(data.GetCountElementsInHolder(7), 2);
    EXPECT_EQ(data.GetCountElementsInHolder(8), 0);
    EXPECT_EQ(data.GetCountElementsInHolder(0), 0);
}

TEST(DataStartingCards, ListColumnsBottomToTopThenTheDeckAndIgnorePlay) {
    std::vector<Card> pack = Pack(3);
    Data data(pack);
    std::vector<int> expected;
    for (const Card& card : pack) {
        expected.push_back(card.id);
    }
    EXPECT_EQ(data.GetStartingCardsId(), expected);
    std::vector<Card> before = data.GetStartingCards();
    EXPECT_TRUE(before[0].isOpened);
    EXPECT_FALSE(before[1].isOpened);

    // The first card leaves its column and a deck card is turned, so a starting list read from the
    // current slots would differ in both order and open flags.
    data.Move(pack[0].id, Data::THRON_PIVOTS[0]);
    data.TurnCard(pack[30].id);
    EXPECT_EQ(data.GetStartingCardsId(), expected);
    EXPECT_EQ(data.GetStartingCards(), before);
}

// What a lookup by holder id must answer. An id that names nothing gives false flags and the index
// -1.
struct LookupCase {
    int id;
    bool isFind;
    bool isBase;
    bool isInThronBase;
    bool isInCommunityBase;
    int conteinerIndex;
};

TEST(DataIdAnalizator, ClassifiesHolderIds) {
    Data data(Pack());
    // Both ends of the foundation and column ranges are covered. The deck's -100 is a base but
    // belongs to neither group, and -300 is not found although it is a negative id like the
    // others.
    const LookupCase cases[] = {
        {-100, true, true, false, false, 0},    {-101, true, true, true, false, 1},
        {-104, true, true, true, false, 4},     {-105, true, true, false, true, 5},
        {-111, true, true, false, true, 11},    {-1, false, false, false, false, -1},
        {-300, false, false, false, false, -1}, {999, false, false, false, false, -1},
    };
    for (const LookupCase& c : cases) {
        IdResult result = data.IdAnalizator(c.id);
        SCOPED_TRACE(c.id);
        EXPECT_EQ(result.isFind, c.isFind);
        EXPECT_EQ(result.isBase, c.isBase);
        EXPECT_EQ(result.isInThronBase, c.isInThronBase);
        EXPECT_EQ(result.isInCommunityBase, c.isInCommunityBase);
        EXPECT_EQ(result.conteinerIndex, c.conteinerIndex);
        EXPECT_FALSE(result.isCard);
        EXPECT_EQ(result.id, c.isFind ? c.id : -1);
        EXPECT_EQ(result.parentId, -1);
    }
}

TEST(DataIdAnalizator, DescribesCardsAndWhatTheyLieOn) {
    std::vector<Card> pack = Pack();
    Data data(pack);
    // Column 6 (slot 11) holds positions 21-27; the deck holds positions 28-51.
    IdResult bottom = data.IdAnalizator(pack[21].id);
    // First means the bottom of the slot and last its top, the card that play uses.
    EXPECT_TRUE(bottom.isCard && bottom.isInCommunity && bottom.isFirst && !bottom.isLast);
    // A bottom card has no card under it, so its parent is the holder's id; higher cards name the
    // card directly below.
    EXPECT_EQ(bottom.parentId, -111);
    EXPECT_EQ(bottom.conteinerIndex, 11);
    EXPECT_EQ(bottom.card, pack[21]);

    IdResult top = data.IdAnalizator(pack[27].id);
    EXPECT_TRUE(top.isLast && !top.isFirst);
    EXPECT_EQ(top.elementIndex, 6);
    EXPECT_EQ(top.parentId, pack[26].id);

    IdResult firstDeck = data.IdAnalizator(pack[28].id);
    EXPECT_TRUE(firstDeck.isInDeck && firstDeck.isFirst);
    EXPECT_EQ(firstDeck.parentId, -100);

    // Column 0 holds a single card, so on the empty foundation it is bottom and top at once, and
    // its parent follows the move.
    data.Move(pack[0].id, -102);
    IdResult onThron = data.IdAnalizator(pack[0].id);
    EXPECT_TRUE(onThron.isInThron && onThron.isFirst && onThron.isLast);
    EXPECT_EQ(onThron.parentId, -102);
}

TEST(DataMove, CarriesTheCardsAboveItInOrder) {
    std::vector<Card> pack = Pack();
    Data data(pack);
    // From the middle of column 6 (slot 11) onto the top of column 2 (slot 7).
    ASSERT_TRUE(data.Move(pack[24].id, pack[5].id));
    // Slot 7 was dealt positions 3 to 5, and positions 24 to 27 join them: 3 + 4 = 7. Positions 21
    // to 23 stay behind in slot 11.
    const auto& to = data.Holder()[7].Element();
    ASSERT_EQ(to.size(), 7u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(to[3 + i].id, pack[24 + i].id);
    }
    EXPECT_EQ(data.GetCountElementsInHolder(11), 3);
}

TEST(DataMove, RefusesWithoutChangingTheTable) {
    std::vector<Card> pack = Pack();
    Data data(pack);
    // A copy taken before the calls; a reference would compare the table with itself.
    const Data::Holders before = data.Holder();
    const std::pair<int, int> refused[] = {
        {pack[0].id, pack[0].id},   // onto itself
        {-105, -106},               // from a holder
        {999, -106},                // unknown card
        {pack[0].id, 999},          // unknown destination
        {pack[0].id, -300},         // the waste holder is no slot of the table
        {pack[21].id, pack[27].id}, // a destination in its own slot
    };
    for (auto [from, to] : refused) {
        EXPECT_FALSE(data.Move(from, to)) << from << " -> " << to;
        // Compared after each refusal, so a move that fails halfway, with cards already taken from
        // their slot, is caught at the pair that caused it.
        EXPECT_EQ(data.Holder(), before);
    }
    EXPECT_FALSE(data.SetOpenCard(-105, true));
    EXPECT_FALSE(data.MoveToEndList(-100));
    EXPECT_FALSE(data.MoveToHomeList(999));
    // Returns no result to check, so only the unchanged table shows that an unknown id was
    // ignored.
    data.TurnCard(-1);
    EXPECT_EQ(data.Holder(), before);
}

TEST(DataMove, TheLastDeckCardGoesBackOntoTheDeckHolder) {
    std::vector<Card> pack = Pack();
    Data data(pack);
    Card single = pack[40];
    single.isOpened = true;
    SetSlot(data, Data::DECK_INDEX, {single});
    ASSERT_TRUE(data.Move(single.id, -105));
    EXPECT_EQ(data.GetCountElementsInHolder(0), 0);
    // The emptied deck has no card to name as destination, so the holder's own id must work; the
    // card comes back with its open flag kept.
    ASSERT_TRUE(data.Move(single.id, Data::DECK_PIVOT));
    ASSERT_EQ(data.Holder()[0].Element().size(), 1u);
    EXPECT_EQ(data.Holder()[0].Element()[0], single);
    EXPECT_TRUE(data.IsDeckOpen());
}

TEST(DataDeckList, MovesToEndAndHomeAndAnswersTheDeckQueries) {
    std::vector<Card> pack = Pack();
    Data data(pack);
    // The open card is at index 2. That is enough for the deck to count as open, but not as
    // finished.
    SetSlot(data, 0, {Make(1, 0), Make(2, 0), Make(3, 0, true)});
    EXPECT_TRUE(data.IsDeckOpen());
    EXPECT_FALSE(data.IsDeckOneCardFinished());
    EXPECT_FALSE(data.IsDeckThreeCardsFinished());

    ASSERT_TRUE(data.MoveToEndList(IdOf(1, 0)));
    std::vector<int> order;
    for (const Card& card : data.Holder()[0].Element()) {
        order.push_back(card.id);
    }
    EXPECT_EQ(order, (std::vector<int>{IdOf(2, 0), IdOf(3, 0), IdOf(1, 0)}));

    ASSERT_TRUE(data.MoveToHomeList(IdOf(3, 0)));
    order.clear();
    for (const Card& card : data.Holder()[0].Element()) {
        order.push_back(card.id);
    }
    EXPECT_EQ(order, (std::vector<int>{IdOf(3, 0), IdOf(2, 0), IdOf(1, 0)}));
    // The open card has now reached index 0, which finishes the deck for both kinds of draw.
    EXPECT_TRUE(data.IsDeckOneCardFinished());
    EXPECT_TRUE(data.IsDeckThreeCardsFinished());

    SetSlot(data, 0, {Make(3, 0, true), Make(2, 0)});
    EXPECT_TRUE(data.IsDeckOneCardFinished());
    EXPECT_FALSE(data.IsDeckThreeCardsFinished()) << "needs three cards";
    // With no first card to look at, the queries must answer false.
    SetSlot(data, 0, {});
    EXPECT_FALSE(data.IsDeckOpen());
    EXPECT_FALSE(data.IsDeckOneCardFinished());
}

TEST(DataRestart, ReturnsToTheDealAfterManyMoves) {
    std::vector<Card> pack = Pack(11);
    Data data(pack);
    const Data::Holders dealt = data.Holder();
    data.Move(pack[27].id, -101);
    // Takes the three cards of column 2 along, positions 3 to 5, onto the top of column 5.
    data.Move(pack[3].id, pack[20].id);
    data.TurnCard(pack[40].id);
    data.MoveToEndList(pack[28].id);
    data.Restart();
    EXPECT_EQ(data.Holder(), dealt);
    EXPECT_EQ(data.FixHolder(), dealt);

    // The restart is a copy: play after it leaves the deal intact.
    data.Move(pack[0].id, -101);
    data.Restart();
    EXPECT_EQ(data.Holder(), dealt);
}

TEST(DataCopy, ConteinerAndHolderCopiesAreIndependent) {
    Data data(Pack());
    Data::Holders copy = Data::CopyHolder(data.Holder());
    // This card was dealt open, so closing it in the copy would show in the table if the two
    // shared cards; emptying slot 6 tests the same for whole lists.
    copy[5].Element()[0].isOpened = false;
    copy[6].SetElement({});
    EXPECT_TRUE(data.Holder()[5].Element()[0].isOpened);
    EXPECT_EQ(data.GetCountElementsInHolder(6), 2);
}

TEST(DataConstants, StackHolderIdsAreTheTablePivots) {
    Data data(Pack());
    ConstantContainer constants = data.GetStackHolderId();
    // The same -1 that a lookup gives as the id and parent when there is none.
    EXPECT_EQ(constants.NULL_CARD(), -1);
    EXPECT_EQ(constants.DECK_STACK_HOLDER(), -100);
    EXPECT_EQ(constants.FOUNDATION_STACK_HOLDER(), (std::array<int, 4>{-101, -102, -103, -104}));
    EXPECT_EQ(constants.TABLEAU_STACK_HOLDER(),
              (std::array<int, 7>{-105, -106, -107, -108, -109, -110, -111}));
    EXPECT_EQ(data.DeckIndex(), 0);
    EXPECT_EQ(data.ThronMin(), 1);
    EXPECT_EQ(data.ThronMax(), 4);
    EXPECT_EQ(data.CommunityMin(), 5);
    EXPECT_EQ(data.CommunityMax(), 11);
}

TEST(CardRecord, DerivedPropertiesAndText) {
    Card card(7, 12, 1, true);
    EXPECT_TRUE(card.IsRed());
    // Suit 1 counts as red and suit 2 does not.
    EXPECT_FALSE(Card(1, 1, 2).IsRed());
    EXPECT_TRUE(Card(1, 1, 2).IsAce());
    EXPECT_TRUE(Card(1, 13, 3).IsKing());
    EXPECT_EQ(card.ToString(),
              "[Card: Id=7, Rank=12, Suit=1, IsOpened=True, IsRed=True, IsAce=False, IsKing=False]");
    card.SetCard(9, 13, 3, false);
    EXPECT_EQ(card, Card(9, 13, 3, false));
    // The last two arguments are the column and the foundation payment flags, in that order;
    // different values reveal a swap.
    Card paid(1, 2, 3, false, true, false);
    EXPECT_TRUE(paid.IsPayedForCommunity());
    EXPECT_FALSE(paid.IsPayedForThron());
}

} // namespace
