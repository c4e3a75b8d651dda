/*
 * Checks where cards end up in the chain of parent and child that forms a pile, and what a
 * placement sets off: offsets, the waste fan, the salute, saving and the snapshot. Most tests call
 * Init with an empty contract, which leaves all 52 cards on the stock, and then build piles with
 * Place. Those with the standard contract call Settle first, so that the deal is over before
 * anything is checked. The dance test also swaps global links and has to put them back.
 */
#include "BoardFixture.h"
#include "runtime/Image.h"
#include "runtime/ParticleSystem.h"
#include "view/board/SaluteAnimator.h"

#include <stdexcept>

namespace board_test {
namespace {

using Placement = BoardFixture;

TEST_F(Placement, InitPutsEveryStartingCardFaceDownOnTheStockWithTheFirstOnTop) {
    Init(OrderedDeck(), EmptyContract());
    // The 13 are the bases, which count as cards on the stage: 7 columns, 4 foundations, the stock
    // and the waste.
    EXPECT_EQ(board->cardsOnStage.size(), 52u + 13u);
    const std::vector<CardItem*> stock = Stock()->getChildCardsList();
    ASSERT_EQ(stock.size(), 52u);
    // The list runs from the bottom of the pile to its top, so the first card of the deck comes
    // last in it.
    EXPECT_EQ(stock.back()->Id, 1);
    EXPECT_EQ(stock.front()->Id, 52);
    for (CardItem* card : stock) {
        EXPECT_FALSE(card->isOppened);
        EXPECT_EQ(card->FirstCard(), Stock());
        EXPECT_EQ(card->gameObject->Name(), "Card id: " + std::to_string(card->Id));
    }
    // The attach radius follows from the layout: columns 140 apart would give 1.5 * 140 = 210.
    EXPECT_FLOAT_EQ(board->maxRadiusToAttach, 1.5f * rt::Vector3::Distance(Column(0)->transform->Position(),
                                                                           Column(1)->transform->Position()));
}

TEST_F(Placement, ACardSitsNinetyBelowAFaceUpCardFortyBelowAFaceDownOneAndOnABaseAtItsCentre) {
    Init(OrderedDeck(), EmptyContract());
    Place(13, Column(0));
    EXPECT_EQ(Card(13)->transform->LocalPosition(), rt::Vector3(0, 0, 0));
    // The face of the parent decides the step, not that of the card placed. Card 13 is face down,
    // so card 12 hangs 40 below it; card 12 is turned up before card 11 arrives, which makes that
    // step 90.
    Place(12, Card(13));
    EXPECT_EQ(Card(12)->transform->LocalPosition(), rt::Vector3(0, -40, 0));
    Card(12)->openCard(true);
    Place(11, Card(12));
    EXPECT_EQ(Card(11)->transform->LocalPosition(), rt::Vector3(0, -90, 0));
    EXPECT_EQ(Card(11)->parentCard.Get(), Card(12));
    EXPECT_EQ(Card(12)->childCard(), Card(11));
    EXPECT_EQ(Card(11)->rootCard.Get(), Column(0));
    Place(1, Foundation(1));
    EXPECT_EQ(Card(1)->transform->LocalPosition(), rt::Vector3(0, 0, 0));
}

TEST_F(Placement, AGroupMovedOntoAnEmptyColumnBelongsToThatColumnThroughout) {
    Init(OrderedDeck(), EmptyContract());
    Place(13, Column(0));
    Place(12, Card(13));
    Place(11, Card(12));
    // Only card 13 is named, yet 12 and 11 go along as its descendants, and the rootCard field of
    // each must be brought up to date with the move.
    Place(13, Column(3));
    EXPECT_FALSE(Column(0)->hasChildCard());
    for (int id : {13, 12, 11}) {
        EXPECT_EQ(Card(id)->rootCard.Get(), Column(3)) << id;
        EXPECT_EQ(Card(id)->getRootCard(), Column(3)) << id;
    }
}

TEST_F(Placement, TheWasteFansItsTopThreeCardsAndOnlyTheTopOneTakesTouches) {
    Init(OrderedDeck(), EmptyContract());
    for (int id : {1, 2, 3, 4}) {
        Card(id)->openCard(true);
        // A card is attached to the current top card and not to the base, because each card holds
        // the next one as its child.
        Place(id, Waste()->getChildestCard());
    }
    Settle(0.5);
    // Positions are relative to the parent, so the steps add up: cards 1 and 2 lie on the base,
    // card 3 is one step away from it and card 4 two.
    EXPECT_EQ(Card(1)->transform->LocalPosition(), rt::Vector3(0, 0, 0));
    EXPECT_EQ(Card(2)->transform->LocalPosition(), rt::Vector3(0, 0, 0));
    EXPECT_EQ(Card(3)->transform->LocalPosition(), rt::Vector3(CardItemsDeck::WASTE_FAN_STEP, 0, 0));
    EXPECT_EQ(Card(4)->transform->LocalPosition(), rt::Vector3(CardItemsDeck::WASTE_FAN_STEP, 0, 0));
    for (int id : {1, 2, 3}) {
        EXPECT_FALSE(Card(id)->allowClick()) << id;
    }
    EXPECT_TRUE(Card(4)->allowClick());
    EXPECT_TRUE(Card(4)->CanClick());
    EXPECT_FALSE(Card(3)->CanClick());
}

TEST_F(Placement, TheSaluteGreetsOnlyACardArrivingFromOutsideTheFoundations) {
    Settings().isEffectSet = true;
    Init(OrderedDeck(), EmptyContract());
    Place(1, Column(0));
    auto particles = [&](int id) {
        return Card(id)->gameObject->GetComponent<SaluteAnimator>()->suitParticle->IsPlaying();
    };
    board->MoveCard(Card(1), Foundation(0), true, nullptr);
    Settle(0.5);
    EXPECT_TRUE(particles(1));
    // The first burst has to be over before the second move, or its particles would pass for a new
    // greeting.
    Settle(3);
    ASSERT_FALSE(particles(1));
    board->MoveCard(Card(1), Foundation(1), true, nullptr);
    Settle(0.5);
    EXPECT_FALSE(particles(1));
}

TEST_F(Placement, PlacementsSaveTheMatchOnlyOutsideANewGameAndOnceTheResumeLoadIsComplete) {
    Init(OrderedDeck(), StandardContract());
    Settle();
    EXPECT_TRUE(board->isNewGame);
    // The deal has made 1 + 2 + ... + 7 = 28 placements by now, and none was saved because
    // isNewGame holds.
    EXPECT_EQ(record.snapshots, 0);
    board->isNewGame = false;
    record.loadSuccess = false;
    // Clearing isNewGame is not enough: with loadSuccess false this placement saves nothing, while
    // the same kind of placement after it adds one snapshot and one status.
    Place(29, Column(0)->getChildestCard());
    EXPECT_EQ(record.snapshots, 0);
    record.loadSuccess = true;
    Place(30, Column(0)->getChildestCard());
    EXPECT_EQ(record.snapshots, 1);
    EXPECT_EQ(record.statuses, 1);
}

TEST_F(Placement, LookupsOfUnknownIdsFailWithTheIdNamed) {
    Init(OrderedDeck(), EmptyContract());
    EXPECT_EQ(board->FindCardItem(99), nullptr);
    EXPECT_FALSE(board->hasCardById(99));
    try {
        // Unlike FindCardItem, which returns null, this lookup throws; FAIL catches the case where
        // it returns normally.
        board->getCardById(99);
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Can't find card with id 99");
    }
}

TEST_F(Placement, TheSnapshotListsThirteenPilesInOrderWithTheirCardsBottomUp) {
    Init(OrderedDeck(), StandardContract());
    Settle();
    board->SaveAllCardInMatch(nullptr, nullptr);
    ASSERT_EQ(record.groups.size(), 13u);
    // The seven columns come first, then the four foundations, the stock (-100) and the waste
    // (-300). The checks below rely on these positions: index 1 is the second column and index 11
    // the stock.
    const std::vector<int> order{-105, -106, -107, -108, -109, -110, -111,
                                 -101, -102, -103, -104, -100, -300};
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(record.groups[i].id, order[i]);
    }
    // Column 0 took card 1, so the second column holds cards 2 and 3 with only the upper one open.
    // The stock keeps 52 - 28 = 24 cards.
    ASSERT_EQ(record.groups[1].dataCardResumes.size(), 2u);
    EXPECT_EQ(record.groups[1].dataCardResumes[0].id, 2);
    EXPECT_FALSE(record.groups[1].dataCardResumes[0].isOpen);
    EXPECT_EQ(record.groups[1].dataCardResumes[1].id, 3);
    EXPECT_TRUE(record.groups[1].dataCardResumes[1].isOpen);
    EXPECT_EQ(record.groups[11].dataCardResumes.size(), 24u);
}

TEST_F(Placement, RemoveCardsLeavesTheBasesFreeForTheNextDealInTheSameFrame) {
    Init(OrderedDeck(), EmptyContract());
    board->RemoveCards();
    EXPECT_TRUE(board->cardsOnStage.empty());
    // No frame runs between RemoveCards and this Init, so the bases must already be free; old
    // cards still attached would spoil the count of 52 and the top card.
    Init(OrderedDeck(), EmptyContract());
    engine->StepFrames(1);
    EXPECT_EQ(Stock()->getChildCardsList().size(), 52u);
    EXPECT_EQ(Card(1), Stock()->getChildestCard());
}

TEST_F(Placement, TheDanceHandOffRunsItsActionOnceWhicheverEndComesFirst) {
    // Keeps the end callback instead of playing anything, so the test decides when the dance ends.
    struct Dance : IBoardDance {
        std::function<void()> end;
        int hidden = 0;
        void Show(const std::array<CardItem*, 4>&, std::function<void()> onEnd) override {
            end = std::move(onEnd);
        }
        void Hide() override { ++hidden; }
    } dance;
    struct Hud : IBoardHud {
        std::function<void()> tap;
        void SetSolutionLayout(bool) override {}
        void VisibleButtonsAction(bool) override {}
        void VisibleButtonComplete(bool) override {}
        void UpdateGameModeLabel() override {}
        void SetStatusBars(bool, bool) override {}
        void SetTriggerLess(bool) override {}
        void SetTriggerFull(bool, std::function<void()> onTap) override { tap = std::move(onTap); }
        void HideTriggers() override {}
    } hud;
    BoardLinks::SetDance(&dance);
    BoardLinks::SetHud(&hud);
    Init(OrderedDeck(), EmptyContract());
    int runs = 0;
    board->ShowDance([&] { ++runs; });
    EXPECT_FALSE(Card(1)->gameObject->ActiveSelf());
    // Both endings fire in each round, but the action runs only for the first. After the tap and
    // the end, runs is 1 although Hide has been called twice; the second round reverses the order
    // and brings runs to 2, one for each ShowDance.
    hud.tap();
    dance.end();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(dance.hidden, 2);
    board->ShowDance([&] { ++runs; });
    dance.end();
    hud.tap();
    EXPECT_EQ(runs, 2);
    // The links are global and point at locals of this test, so they must be cleared before those
    // go out of scope.
    BoardLinks::SetDance(nullptr);
    BoardLinks::SetHud(nullptr);
}

} // namespace
} // namespace board_test
