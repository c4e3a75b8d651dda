/*
 * Checks the Solitaire facade on known packs: its command records, the sorting of ids into zones,
 * the debug card list, the board its rules read and its state after a C++ move. Pack gives the
 * same order for the same seed, so expected cards are looked up by index: 0 to 27 lie in the
 * columns, 28 is the first stock card turned and 51 the last. Pack() without a seed is ordered by
 * id, so index n holds id n + 1.
 */
#include "engine/Solitaire.h"

#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

using namespace SolitaireEngine;
using namespace EngineFixture;

namespace {

using S = ContractCommand::State;

// An id that is not given becomes -1, so the shorter constructors equal the full one with -1
// filled in.
TEST(ContractCommandRecord, ConstructorsAndDefaults) {
    EXPECT_EQ(ContractCommand(), ContractCommand(S::Nothing, -1, -1));
    EXPECT_EQ(ContractCommand(S::ReverseDeck), ContractCommand(S::ReverseDeck, -1, -1));
    EXPECT_EQ(ContractCommand(S::TurnCard, 7), ContractCommand(S::TurnCard, 7, -1));
    ContractCommand move(S::Move, 3, -105);
    EXPECT_EQ(move.Action(), S::Move);
    EXPECT_EQ(move.IdFrom(), 3);
    EXPECT_EQ(move.IdTo(), -105);
    EXPECT_EQ(move.Copy(), move);
    // Fixes the number behind the name, so adding or moving a state before it makes this test
    // fail.
    EXPECT_EQ(static_cast<int>(S::ShiftDeckThird), 5);
}

TEST(SolitaireFacade, KeepsItsSolutionAndPlaysWithoutOne) {
    std::vector<ContractCommand> solution{ContractCommand(S::ShiftDeckOnece),
                                          ContractCommand(S::Move, 1, -102)};
    Solitaire withSolution(Pack(5), solution);
    EXPECT_EQ(withSolution.GetSolution(), solution);

    Solitaire game(Pack(5), {});
    EXPECT_TRUE(game.GetSolution().empty());
    // 52 cards less the 28 in the columns leave 24.
    EXPECT_EQ(game.DeckTotalCardsCount(), 24);
    EXPECT_EQ(game.DeckRestCardsCount(), 24);
    int turned = game.ShiftDeck();
    EXPECT_EQ(turned, Pack(5)[28].id);
    EXPECT_EQ(game.DeckRestCardsCount(), 23);
    EXPECT_EQ(game.GetLastClosedCardInDeck(), Pack(5)[51].id);
    game.Restart();
    EXPECT_EQ(game.GetSolution().size(), 0u);
    EXPECT_EQ(game.DeckRestCardsCount(), 24);
}

TEST(SolitaireFacade, ClassifiesIdsAndKeepsPaymentFlags) {
    std::vector<Card> pack = Pack();
    Solitaire game(pack, {});
    // Index 0 is the only card of the first column and index 30 is a stock card, which belongs to
    // neither group. The ids -100 and -300 are no holders of either kind.
    const std::tuple<int, bool, bool> cases[] = {
        {-103, true, false}, {-101, true, false},  {-100, false, false},      {-105, false, true},
        {-111, false, true}, {-300, false, false}, {pack[0].id, false, true}, {pack[30].id, false, false},
    };
    for (auto [id, thron, community] : cases) {
        EXPECT_EQ(game.IsIdInThronOrThronBase(id), thron) << id;
        EXPECT_EQ(game.IsIdInCommunityOrCommunityBase(id), community) << id;
    }
    // The Ace of diamonds goes to its own foundation, and its classification must follow it there.
    game.Move(pack[0].id, -102);
    EXPECT_TRUE(game.IsIdInThronOrThronBase(pack[0].id));
    EXPECT_EQ(game.GetParentID(pack[0].id), -102);
    // The second column holds indices 1 and 2, so the card at 2 lies on the card at 1.
    EXPECT_EQ(game.GetParentID(pack[2].id), pack[1].id);

    // The two flags are kept apart: setting the foundation flag of a card leaves its column flag
    // false.
    game.SetThronCardMove(pack[0].id, true);
    game.SetCommunityCardMove(pack[5].id, true);
    EXPECT_TRUE(game.GetThronCardMove(pack[0].id));
    EXPECT_FALSE(game.GetCommunityCardMove(pack[0].id));
    EXPECT_TRUE(game.GetCommunityCardMove(pack[5].id));
    game.SetThronCardMove(pack[0].id, false);
    EXPECT_FALSE(game.GetThronCardMove(pack[0].id));
    game.SetThronCardMove(999, true); // not a card: nothing happens
    EXPECT_FALSE(game.GetThronCardMove(999));
}

TEST(SolitaireFacade, AllCardsOfAFreshDeal) {
    Solitaire game(Pack(9), {});
    std::vector<IDebugCardInfo> cards = game.GetAllCards();
    ASSERT_EQ(cards.size(), 52u);
    int tableau = 0;
    int deck = 0;
    for (const IDebugCardInfo& card : cards) {
        EXPECT_NE(card.zone, IDebugCardInfo::Zone::Foundation);
        if (card.zone == IDebugCardInfo::Zone::Tableu) {
            ++tableau;
        } else {
            // A fresh deck is all face down, so each entry is in zone index 0 and its position
            // simply counts up from the front.
            EXPECT_EQ(card.zoneIndex, 0);
            EXPECT_EQ(card.cardIndexInStack, deck);
            ++deck;
        }
    }
    // The columns hold 1 to 7 cards, which makes 28.
    EXPECT_EQ(tableau, 28);
    EXPECT_EQ(deck, 24);
    // Slot order: the deck first, then the columns; the last entry is the top of column 6.
    EXPECT_EQ(cards[0].zone, IDebugCardInfo::Zone::Deck);
    EXPECT_EQ(cards[24].zone, IDebugCardInfo::Zone::Tableu);
    EXPECT_EQ(cards[24].zoneIndex, 0);
    EXPECT_EQ(cards[51].zoneIndex, 6);
    // Column 6 has seven cards, and positions are counted from 0.
    EXPECT_EQ(cards[51].cardIndexInStack, 6);
    EXPECT_TRUE(cards[51].isOpen);
}

TEST(SolitaireFacade, DeckEntriesCountWithinTheirRunOfFaces) {
    Solitaire game(Pack(), {});
    for (int i = 0; i < 3; ++i) {
        game.ShiftDeck();
    }
    std::vector<IDebugCardInfo> cards = game.GetAllCards();
    // Deck list now: 21 face-down cards, then the 3 turned ones.
    for (int i = 0; i < 24; ++i) {
        const IDebugCardInfo& card = cards[static_cast<std::size_t>(i)];
        // The position starts again at 0 where the faces change: entry 20 is stock card 20, and
        // entry 21 is waste card 0.
        EXPECT_EQ(card.zoneIndex, i < 21 ? 0 : 1) << i;
        EXPECT_EQ(card.cardIndexInStack, i < 21 ? i : i - 21) << i;
    }
    EXPECT_EQ(game.DebugDeckIndexInStack(-1), -1);
}

TEST(SolitaireFacade, DebugZonesAndTheirErrors) {
    Solitaire game(Pack(), {});
    const std::pair<int, IDebugCardInfo::Zone> zones[] = {
        {0, IDebugCardInfo::Zone::Deck},       {1, IDebugCardInfo::Zone::Foundation},
        {4, IDebugCardInfo::Zone::Foundation}, {5, IDebugCardInfo::Zone::Tableu},
        {11, IDebugCardInfo::Zone::Tableu},
    };
    for (auto [slot, zone] : zones) {
        EXPECT_EQ(game.DebugZone(slot), zone) << slot;
    }
    // The face matters for slot 0 alone, where it separates stock from waste. Elsewhere the index
    // comes from the slot: 3 - 1 = 2 for a foundation and 11 - 5 = 6 for a column.
    Card closed(1, 1, 0, false);
    Card open(1, 1, 0, true);
    EXPECT_EQ(game.DebugZoneIndex(0, closed), 0);
    EXPECT_EQ(game.DebugZoneIndex(0, open), 1);
    EXPECT_EQ(game.DebugZoneIndex(3, open), 2);
    EXPECT_EQ(game.DebugZoneIndex(11, closed), 6);
    // The nearest slots outside the range 0 to 11, one at each end.
    for (int slot : {-1, 12}) {
        // The exception is caught by hand because its text is compared letter for letter as well.
        try {
            game.DebugZone(slot);
            ADD_FAILURE() << "no error for slot " << slot;
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), "Out of raange zone");
        }
        try {
            game.DebugZoneIndex(slot, open);
            ADD_FAILURE() << "no error for slot " << slot;
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), "Out of range zone index");
        }
    }
    EXPECT_EQ(game.DebugRank(12), IDebugCardInfo::Rank::Quen);
    EXPECT_EQ(game.DebugSuit(1), IDebugCardInfo::Suit::Heart);
}

TEST(SolitaireFacade, DebugCardText) {
    // The values stand in the same order as in the text, and the enum values appear there by name.
    IDebugCardInfo card{
        7, true, IDebugCardInfo::Rank::Quen, IDebugCardInfo::Suit::Spades, IDebugCardInfo::Zone::Tableu,
        3, 2};
    EXPECT_EQ(card.ToString(),
              "Card Id: 7 Open: True Rank: Quen Suit: Spades Zone: Tableu ZoneIndex: 3 InStackIndex: 2");
}

// A board that is not the engine's own table: the rules must read it and not the table.
class OtherBoard : public IBoard {
public:
    // The TableBoard inside reads the given Data, which therefore has to outlive this object.
    explicit OtherBoard(const Data& shown) : shown(shown) {}
    std::optional<BoardObject> FindObject(int id) const override {
        ++questions;
        return shown.FindObject(id);
    }
    std::vector<BoardObject> GetPile(int holderId) const override { return shown.GetPile(holderId); }
    std::vector<int> GetFoundationHolders() const override { return shown.GetFoundationHolders(); }
    std::vector<int> GetTableauHolders() const override { return shown.GetTableauHolders(); }
    int GetStockHolder() const override { return shown.GetStockHolder(); }
    int GetWasteHolder() const override { return shown.GetWasteHolder(); }
    // Counts the FindObject calls only; mutable because that method is const.
    mutable int questions = 0;

private:
    TableBoard shown;
};

TEST(SolitaireFacade, RulesReadTheBoardItIsGiven) {
    Data shownTable(Pack());
    ClearTable(shownTable);
    // In the game's own deal the 8 of spades is still face down in the stock, so a legal drop on
    // it can come from this table alone.
    SetSlot(shownTable, 5, {Make(8, 3, true)});
    SetSlot(shownTable, 6, {Make(7, 1, true)});
    OtherBoard board(shownTable);

    // The game asks this very board object and not a copy, as its counter shows, so board must
    // outlive game.
    Solitaire game(Pack(), {}, board);
    EXPECT_TRUE(game.CanAttach(IdOf(7, 1), IdOf(8, 3)));
    EXPECT_GT(board.questions, 0);
    EXPECT_EQ(game.GetBetterPlace(IdOf(7, 1)), IdOf(8, 3));
    // The shown table has nothing in slot 0, while the game's own deck still holds its 24 cards.
    EXPECT_TRUE(game.IsDeckEmpty()) << "the stock count is the board's";
    EXPECT_EQ(game.DeckTotalCardsCount(), 24) << "the deck slot count is the table's";
}

// The turn and the count must both work on the table that game now owns; first is not used again.
// Index 28 is the first stock card, and 24 - 1 = 23 remain.
TEST(SolitaireFacade, StaysUsableAfterAMove) {
    Solitaire first(Pack(2), {});
    Solitaire game = std::move(first);
    EXPECT_EQ(game.ShiftDeck(), Pack(2)[28].id);
    EXPECT_EQ(game.DeckRestCardsCount(), 23);
}

} // namespace
