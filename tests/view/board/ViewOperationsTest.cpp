/*
 * Tests what the view does to cards on request: dealing, flipping, shaking, drawing, recycling,
 * hinting, highlighting and blinking. Commands go in through the board, the deck or StageView,
 * which takes ids and finds the cards itself. The state used by the rules, such as isOppened and
 * the pile a card belongs to, changes at once, while the picture follows over later frames; many
 * tests therefore check the first before stepping the engine and the second after it.
 */
#include "BoardFixture.h"
#include "runtime/GameObject.h"
#include "runtime/Image.h"
#include "view/board/BlinkEffect.h"
#include "view/board/CardMove.h"
#include "view/board/CardShakerAnim.h"

#include <stdexcept>

namespace board_test {
namespace {

using ViewOperations = BoardFixture;

TEST_F(ViewOperations, TheDealFillsTheColumnsLeftToRightEveryThreeHundredthsAndFlipsEachTopOnArrival) {
    Init(OrderedDeck(), StandardContract());
    // Dealing order: the first starting card first, to column 0; then column 1 bottom up, and so on.
    std::vector<int> dealtAt(53, -1);
    // 200 steps of 0.01 s make 2 s, while 28 cards at 0.03 s apart need less than 1 s, which
    // leaves time for the last flips. dealtAt is indexed by id and keeps the first frame in which
    // a card was seen off the stock, or -1.
    for (int frame = 0; frame < 200; ++frame) {
        engine->Step(0.01);
        for (int id = 1; id <= 28; ++id) {
            if (dealtAt[id] < 0 && Card(id)->FirstCard() != Stock()) {
                dealtAt[id] = frame;
            }
        }
    }
    for (int id = 2; id <= 28; ++id) {
        // Three steps of 0.01 s make up the interval, and a fourth is allowed because the time may
        // be passed one step late. A card that was never dealt keeps -1 and fails here.
        EXPECT_GE(dealtAt[id] - dealtAt[id - 1], 3) << id;
        EXPECT_LE(dealtAt[id] - dealtAt[id - 1], 4) << id;
    }
    int id = 1;
    for (int c = 0; c < 7; ++c) {
        const std::vector<CardItem*> column = Column(c)->getChildCardsList();
        ASSERT_EQ(column.size(), static_cast<std::size_t>(c + 1));
        // The id runs on across the columns: column 0 holds 1, column 1 holds 2 and 3, and column
        // 6 holds 22 to 28. Only the last row of a column, r == c, is open.
        for (int r = 0; r <= c; ++r, ++id) {
            EXPECT_EQ(column[static_cast<std::size_t>(r)]->Id, id);
            EXPECT_EQ(column[static_cast<std::size_t>(r)]->isOppened, r == c) << id;
        }
    }
    EXPECT_EQ(Stock()->getChildCardsList().size(), 24u);
    EXPECT_EQ(objects.speeds->currentSpeedType, SmoothMovementManager::Speed::Deal);
}

TEST_F(ViewOperations,
       AnUncoveredCardStartsItsFlipAfterTwoHundredthsOrAfterTwentyThreeDuringSolutionPlayback) {
    const std::pair<bool, double> cases[] = {{false, 0.02}, {true, 0.23}};
    for (const auto& [solution, delay] : cases) {
        InitLoose();
        Settings().isSolutionMode = solution;
        Place(7, Column(0));
        board->TurnCard(Card(7), true);
        // Face up for the rules at once; the picture follows.
        EXPECT_TRUE(Card(7)->isOppened);
        EXPECT_FALSE(Card(7)->ShowsFace());
        // The two steps bracket the start of the flip: for a delay of 0.23 s the first ends at
        // 0.22 s and the second at 0.24 s.
        engine->Step(delay - 0.01);
        EXPECT_FALSE(Card(7)->turn) << delay;
        engine->Step(0.02);
        EXPECT_TRUE(Card(7)->turn) << delay;
        // The old side shows for the first half of the 0.25 s flip.
        EXPECT_FALSE(Card(7)->ShowsFace());
        engine->StepSeconds(0.3);
        EXPECT_TRUE(Card(7)->ShowsFace());
        EXPECT_TRUE(Card(7)->isOppened);
        EXPECT_FALSE(Card(7)->turn);
        // The flip must leave the picture at its full width.
        EXPECT_EQ(Card(7)->faceImage->transform->LocalScale().x, 1.0f);
        // The next round sets up the board again, so this round's cards are removed and a frame is
        // stepped first.
        board->RemoveCards();
        engine->StepFrames(1);
    }
}

TEST_F(ViewOperations, ACardTurnedBackDownBeforeOrDuringItsFlipEndsShowingItsBack) {
    // Turned back before the flip starts, and in the first half of the flip.
    for (const double after : {0.01, 0.08}) {
        InitLoose();
        Place(7, Column(0));
        board->TurnCard(Card(7), true);
        // With 0.01 s the flip is still waiting for its 0.02 s delay. With 0.08 s it has run for
        // 0.06 s, short of its middle at 0.125 s, so the back is still showing.
        engine->Step(after);
        board->TurnCard(Card(7), false);
        EXPECT_FALSE(Card(7)->isOppened) << after;
        // Long enough for the first flip to have ended had it gone on, so a face that turned up
        // late would be noticed.
        engine->StepSeconds(0.5);
        EXPECT_FALSE(Card(7)->isOppened) << after;
        EXPECT_FALSE(Card(7)->ShowsFace()) << after;
        EXPECT_FALSE(Card(7)->turn) << after;
        board->RemoveCards();
        engine->StepFrames(1);
    }
}

TEST_F(ViewOperations, TurningACardFaceDownIsInstant) {
    InitLoose();
    Card(7)->openCard(true);
    // No frame is stepped before the checks: turning down has neither the delay nor the flip of
    // turning up.
    board->TurnCard(Card(7), false);
    EXPECT_FALSE(Card(7)->isOppened);
    EXPECT_FALSE(Card(7)->faceImage->gameObject->ActiveSelf());
    EXPECT_TRUE(Card(7)->backImage->gameObject->ActiveSelf());
}

TEST_F(ViewOperations, TwoQuickShakesEndWhereTheFirstBegan) {
    InitLoose();
    Card(7)->openCard(true);
    Place(7, Column(2));
    const rt::Vector3 origin = Card(7)->transform->LocalPosition();
    board->ShakeCard(Card(7));
    engine->StepFrames(3);
    EXPECT_NE(Card(7)->transform->LocalPosition(), origin);
    // The card is off its place when this shake starts. Taking the current position as the origin
    // would leave it displaced for good.
    board->ShakeCard(Card(7));
    engine->StepFrames(3);
    engine->StepSeconds(0.3);
    EXPECT_EQ(Card(7)->transform->LocalPosition(), origin);
    EXPECT_FALSE(Card(7)->gameObject->GetComponent<CardShakerAnim>()->shake);
}

TEST_F(ViewOperations, ADrawTurnsTheCardUpOntoTheWasteAndItsUndoTurnsItDownAtOnceBackOntoTheStock) {
    Init(OrderedDeck(), EmptyContract());
    StageView& view = *objects.stageView;
    // True draws and false takes the draw back; either way the result is the id of the card that
    // moved.
    EXPECT_EQ(view.ShiftDeck(true), 1);
    EXPECT_TRUE(Card(1)->isOppened);
    EXPECT_EQ(Card(1)->FirstCard(), Waste());
    Settle(0.5);
    EXPECT_EQ(view.ShiftDeck(false), 1);
    EXPECT_FALSE(Card(1)->isOppened);
    EXPECT_EQ(Stock()->getChildestCard(), Card(1));
    Settle(0.5);
    EXPECT_EQ(Card(1)->transform->LocalPosition(), rt::Vector3(0, 0, 0));
    // While the load is not complete a draw returns 0 and leaves the stock as it is.
    record.loadSuccess = false;
    EXPECT_EQ(view.ShiftDeck(true), 0);
    EXPECT_EQ(Stock()->getChildestCard(), Card(1));
}

TEST_F(ViewOperations, ADrawFromAnEmptyStockLeavesBothBasesInPlace) {
    InitLoose();
    // With no card to move, the result is the id of the empty pile's base: -100 for the stock when
    // drawing, -300 for the waste when undoing. Bases have ids like cards, so the checks below
    // make sure that neither base was itself moved onto the other.
    EXPECT_EQ(objects.deck->ShiftDeck(true), -100);
    EXPECT_EQ(objects.deck->ShiftDeck(false), -300);
    EXPECT_EQ(Stock()->gameObject->Parent(), board->gameObject);
    EXPECT_EQ(Waste()->gameObject->Parent(), board->gameObject);
    EXPECT_FALSE(Waste()->hasChildCard());
    EXPECT_FALSE(Stock()->hasChildCard());
}

TEST_F(ViewOperations,
       RecyclingTheWastePutsTheFormerTopAtTheBottomOfTheStockFaceDownAndItsUndoRestoresTheFan) {
    InitLoose();
    for (int id : {1, 2, 3}) {
        Card(id)->openCard(true);
        Place(id, Waste()->getChildestCard());
    }
    StageView& view = *objects.stageView;
    // Turning the pile over reverses it: the waste 1, 2, 3 from the bottom up becomes the stock 3,
    // 2, 1, so card 1 is on top and is drawn first again.
    view.TurnDeck(true);
    Settle(0.5);
    const std::vector<CardItem*> stock = Stock()->getChildCardsList();
    ASSERT_EQ(stock.size(), 3u);
    EXPECT_EQ(stock[0]->Id, 3);
    EXPECT_EQ(stock[2]->Id, 1);
    for (CardItem* card : stock) {
        EXPECT_FALSE(card->isOppened);
    }
    view.TurnDeck(false);
    Settle(0.5);
    const std::vector<CardItem*> waste = Waste()->getChildCardsList();
    ASSERT_EQ(waste.size(), 3u);
    EXPECT_EQ(waste[0]->Id, 1);
    EXPECT_EQ(waste[2]->Id, 3);
    EXPECT_TRUE(waste[2]->isOppened);
    // The offset is relative to card 2, which is why it is one step and not two for the third card
    // of the fan.
    EXPECT_EQ(waste[2]->transform->LocalPosition(), rt::Vector3(CardItemsDeck::WASTE_FAN_STEP, 0, 0));
    EXPECT_TRUE(waste[2]->allowClick());
    EXPECT_FALSE(waste[0]->allowClick());
}

TEST_F(ViewOperations, AHintFliesTheWholeGroupToItsTargetAndSnapsItBack) {
    InitLoose();
    Card(13)->openCard(true);
    Card(12)->openCard(true);
    Place(13, Column(0));
    Place(12, Card(13));
    const rt::Vector3 home = Card(13)->transform->Position();
    // The id -111 is column 6. The group only visits it: afterwards card 13 still belongs to
    // column 0, and it takes no touches until it is back.
    objects.stageView->MoveCard(13, -111, true, true);
    EXPECT_FALSE(Card(13)->allowClick());
    rt::Vector3 farthest = home;
    for (int frame = 0; frame < 60; ++frame) {
        // The frame in which the card turns back is not known, so the loop keeps the farthest
        // place seen. The tolerance of 6 below allows it to turn just short of the column.
        engine->StepFrames(1);
        if (rt::Vector3::Distance(Card(13)->transform->Position(), home) >
            rt::Vector3::Distance(farthest, home)) {
            farthest = Card(13)->transform->Position();
        }
    }
    EXPECT_NEAR(farthest.x, Column(6)->transform->Position().x, 6.0f);
    EXPECT_EQ(Card(13)->transform->Position(), home);
    EXPECT_EQ(Card(13)->FirstCard(), Column(0));
    EXPECT_EQ(Card(12)->parentCard.Get(), Card(13));
    EXPECT_TRUE(Card(13)->allowClick());
}

TEST_F(ViewOperations, ViewCommandsFindTheirCardsByIdAndBlinkIgnoresUnknownIds) {
    InitLoose();
    StageView& view = *objects.stageView;
    EXPECT_THROW(view.ShakeCard(99), std::out_of_range);
    // Here the card exists and the target is the unknown id, which throws just the same.
    EXPECT_THROW(view.MoveCard(1, 99, false, false), std::out_of_range);
    EXPECT_NO_THROW(view.BlinkCard(99));
    view.MoveCard(1, -101, false, false);
    EXPECT_EQ(Card(1)->FirstCard(), Foundation(0));
    // Through the view, a blink request starts the card's shake.
    view.BlinkCard(1);
    EXPECT_TRUE(Card(1)->gameObject->GetComponent<CardShakerAnim>()->shake);
}

TEST_F(ViewOperations, TheHighlightListTakesTheCardWithItsGroupAndIsClearedEvenWhenItHoldsADestroyedCard) {
    InitLoose();
    Place(13, Column(0));
    Place(12, Card(13));
    board->HighlightCard(Card(13));
    EXPECT_EQ(board->blinkCards.size(), 2u);
    EXPECT_THROW(board->blinkStack(nullptr, true), std::invalid_argument);
    rt::platform::LogCapture log;
    board->RemoveCards();
    // After this frame the removed cards are destroyed while the list still refers to them.
    // UnblinkAll has to report that and empty the list all the same.
    engine->StepFrames(1);
    board->UnblinkAll();
    EXPECT_TRUE(board->blinkCards.empty());
    EXPECT_TRUE(log.Contains("Detected null reference in blink cards. List forced cleared!"));
}

TEST_F(ViewOperations, ABlinkPulsesFromFaintToFullAndBackInHalfASecondEach) {
    InitLoose();
    auto* blink = static_cast<BlinkEffect*>(Card(1)->blinkEffect.Get());
    Card(1)->openCard(true);
    Place(1, Column(0));
    blink->start();
    EXPECT_FLOAT_EQ(blink->alpha, 0.2f);
    // Alpha changes by 1 in 0.5 s. Starting from 0.2 it needs 0.8 / 2 = 0.4 s to reach full, and
    // then a whole 0.5 s to fall to 0.
    engine->StepSeconds(0.4);
    EXPECT_NEAR(blink->alpha, 1.0f, 0.05f);
    engine->StepSeconds(0.5);
    EXPECT_NEAR(blink->alpha, 0.0f, 0.05f);
    blink->stop();
    EXPECT_FALSE(blink->gameObject->ActiveSelf());
}

} // namespace
} // namespace board_test
