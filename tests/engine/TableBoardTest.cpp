/*
 * Fills numbered slots of an emptied table, builds a TableBoard over them and checks the objects
 * and piles it reports. Holders have negative ids made from the slot number, so slot 5 is -105;
 * slot 0 is split between the stock at -100 and the waste at -300. A pile is read from its holder
 * up to its top card, and parentId and rootId describe the same chain from the card's side.
 */
#include "engine/TableBoard.h"

#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

using namespace SolitaireEngine;
using namespace EngineFixture;

namespace {

std::vector<int> PileIds(const TableBoard& board, int holder) {
    std::vector<int> ids;
    for (const BoardObject& object : board.GetPile(holder)) {
        ids.push_back(object.id);
    }
    return ids;
}

TEST(TableBoard, SplitsTheDeckSlotIntoStockAndWaste) {
    Data data(Pack());
    ClearTable(data);
    // Front: two cards still to turn (the first one next); back: two turned cards, the last on top.
    SetSlot(data, 0, {Make(2, 0), Make(3, 0), Make(4, 0, true), Make(5, 0, true)});
    TableBoard board(data);

    // The stock comes out reversed against its slot: the front card, 2, is turned next and so ends
    // the pile as its top. The waste keeps the slot's order.
    EXPECT_EQ(PileIds(board, -100), (std::vector<int>{-100, IdOf(3, 0), IdOf(2, 0)}));
    EXPECT_EQ(PileIds(board, -300), (std::vector<int>{-300, IdOf(4, 0), IdOf(5, 0)}));

    BoardObject nextToTurn = *board.FindObject(IdOf(2, 0));
    EXPECT_EQ(nextToTurn.parentId, IdOf(3, 0));
    EXPECT_FALSE(nextToTurn.hasChildCard) << "the front card is the top of the stock";
    EXPECT_EQ(board.FindObject(IdOf(3, 0))->parentId, -100);
    EXPECT_EQ(board.FindObject(IdOf(4, 0))->parentId, -300);
    EXPECT_EQ(board.FindObject(IdOf(5, 0))->rootId, -300);
    EXPECT_FALSE(nextToTurn.isDeck) << "cards are never marked as lying in the deck";

    BoardObject stock = *board.FindObject(-100);
    EXPECT_TRUE(stock.isRoot && stock.isDeck && stock.hasChildCard);
    EXPECT_EQ(stock.rank, -1);
    EXPECT_EQ(stock.parentId, -1);
}

TEST(TableBoard, DescribesColumnsFoundationsAndHolders) {
    Data data(Pack());
    ClearTable(data);
    SetSlot(data, 5, {Make(9, 2), Make(8, 1, true)});
    SetSlot(data, 2, {Make(1, 0, true)});
    TableBoard board(data);

    BoardObject top = *board.FindObject(IdOf(8, 1));
    EXPECT_EQ(top.rank, 8);
    EXPECT_EQ(top.suit, 1);
    EXPECT_TRUE(top.isOpened);
    EXPECT_EQ(top.parentId, IdOf(9, 2));
    // The root is the pile's holder, while the parent is just the object directly beneath, here
    // the 9.
    EXPECT_EQ(top.rootId, -105);
    EXPECT_FALSE(top.isFoundation);
    EXPECT_TRUE(board.FindObject(IdOf(9, 2))->hasChildCard);

    BoardObject ace = *board.FindObject(IdOf(1, 0));
    EXPECT_TRUE(ace.isFoundation);
    EXPECT_EQ(ace.parentId, -102);
    BoardObject holder = *board.FindObject(-102);
    EXPECT_TRUE(holder.isRoot && holder.isFoundation && holder.hasChildCard && !holder.isDeck);
    EXPECT_FALSE(board.FindObject(-106)->hasChildCard);
    // An empty pile still lists its holder; only an unknown id such as -1 gives an empty list.
    EXPECT_EQ(PileIds(board, -300), std::vector<int>{-300});

    EXPECT_FALSE(board.FindObject(-1).has_value());
    EXPECT_FALSE(board.FindObject(IdOf(5, 3)).has_value()) << "a card that is not on the table";
    EXPECT_TRUE(board.GetPile(-1).empty());
    EXPECT_EQ(board.GetFoundationHolders(), (std::vector<int>{-101, -102, -103, -104}));
    EXPECT_EQ(board.GetTableauHolders(), (std::vector<int>{-105, -106, -107, -108, -109, -110, -111}));
    EXPECT_EQ(board.GetStockHolder(), -100);
    EXPECT_EQ(board.GetWasteHolder(), -300);
}

} // namespace
