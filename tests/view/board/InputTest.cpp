/*
 * Drives the board with pointer events, or calls a card's touch handler directly, and checks which
 * requests arrive at the recording actions: clicks, drops with their candidates, touches of the
 * table, draws and recycles. Tests lay out just the cards they need, open them where they must be
 * playable, and read the record after the gesture. The stock-lock test puts in actions that also
 * draw, since its result depends on the stock running empty. The auto-complete test works by time
 * alone, without a pointer.
 */
#include "BoardFixture.h"
#include "runtime/GameObject.h"
#include "runtime/Image.h"
#include "view/board/CardShakerAnim.h"
#include "view/board/CardTouchHandler.h"

#include <algorithm>

namespace board_test {
namespace {

using Input = BoardFixture;

bool Shaking(CardItem* card) {
    return card->gameObject->GetComponent<CardShakerAnim>()->shake;
}

// Plays a single finger. Each event is followed by one frame, so the board has reacted before the
// next one is sent. It keeps a reference to the engine and must not outlive it.
class Pointer {
public:
    explicit Pointer(rt::Engine& engine) : engine(engine) {}
    void Down(rt::Vector2 at) { Send(rt::InputEvent::Kind::PointerDown, at); }
    void Move(rt::Vector2 at) { Send(rt::InputEvent::Kind::PointerMove, at); }
    void Up(rt::Vector2 at) { Send(rt::InputEvent::Kind::PointerUp, at); }
    void Tap(rt::Vector2 at) {
        Down(at);
        Up(at);
    }
    // Presses at `from`, drags in a few steps and releases at `to`.
    void Drag(rt::Vector2 from, rt::Vector2 to) {
        Down(from);
        // The fourth step reaches `to` exactly, so the release adds no movement of its own.
        for (int i = 1; i <= 4; ++i) {
            Move(rt::Vector2::Lerp(from, to, static_cast<float>(i) / 4.0f));
        }
        Up(to);
    }

private:
    void Send(rt::InputEvent::Kind kind, rt::Vector2 at) {
        engine.Inject(rt::InputEvent::Pointer(kind, at));
        engine.StepFrames(1);
    }
    rt::Engine& engine;
};

rt::Vector2 At(CardItem* card) {
    return card->transform->Position().XY();
}

// Index of a base or card among the drop candidates, -1 when absent.
int Rank(const std::vector<int>& ids, int id) {
    const auto found = std::find(ids.begin(), ids.end(), id);
    return found == ids.end() ? -1 : static_cast<int>(found - ids.begin());
}

TEST_F(Input, TappingAFaceUpCardAsksForItsBestPlaceWhileAFaceDownOneOnlyTouchesTheTable) {
    InitLoose();
    Place(13, Column(0));
    Card(12)->openCard(true);
    Place(12, Card(13));
    Pointer pointer(*engine);
    pointer.Tap(At(Card(12)) + rt::Vector2{0, -20});
    ASSERT_EQ(actions.clicks.size(), 1u);
    // A click is recorded as the card and its parent, here card 12 lying on card 13.
    EXPECT_EQ(actions.clicks[0], std::make_pair(12, 13));
    // Aimed above the centre of card 13, at the part that card 12 leaves uncovered. The touch
    // count of 2 below shows that both taps count as touching the table, also the one that asked
    // for a move.
    pointer.Tap(At(Card(13)) + rt::Vector2{0, 80});
    EXPECT_EQ(actions.clicks.size(), 1u);
    EXPECT_EQ(actions.anywhere, 2);
    EXPECT_FALSE(board->isNewGame);
}

TEST_F(Input, ADropFarFromEveryPileHasNoCandidate) {
    InitLoose();
    Card(9)->openCard(true);
    Place(9, Column(3));
    Pointer pointer(*engine);
    pointer.Drag(At(Card(9)), {540, 400});
    ASSERT_EQ(actions.drops.size(), 1u);
    EXPECT_EQ(actions.drops[0].id, 9);
    // Bases have negative ids: -108 is column 3, and -109 in the next test is column 4.
    EXPECT_EQ(actions.drops[0].parentId, -108);
    EXPECT_TRUE(actions.drops[0].candidates.empty());
    EXPECT_TRUE(Card(9)->allowClick());
    // A drag must not count as a tap as well when the finger is lifted.
    EXPECT_TRUE(actions.clicks.empty());
}

TEST_F(Input, ADropBetweenTwoColumnsOffersTheNearerFirstAndNeverTheCardsOwnColumn) {
    InitLoose();
    for (int id : {20, 21, 22}) {
        Card(id)->openCard(true);
    }
    Place(20, Column(2));
    Place(21, Column(3));
    Place(22, Column(4));
    // Released a little right of the middle between columns 2 and 3, over its own column's neighbourhood.
    const rt::Vector2 between = rt::Vector2::Lerp(At(Card(20)), At(Card(21)), 0.6f);
    Pointer pointer(*engine);
    pointer.Drag(At(Card(22)), between);
    ASSERT_EQ(actions.drops.size(), 1u);
    const std::vector<int>& candidates = actions.drops[0].candidates;
    // Released at 0.6 of the way from card 20 to card 21, the card is 0.4 away from 21 and 0.6
    // from 20, so 21 leads the list.
    EXPECT_EQ(Rank(candidates, 21), 0);
    EXPECT_EQ(Rank(candidates, 20), 1);
    EXPECT_EQ(Rank(candidates, 22), -1);
    EXPECT_EQ(Rank(candidates, -109), -1);

    // Dragged right back over its own column: the column is still not offered.
    pointer.Drag(At(Card(22)), At(Column(4)));
    EXPECT_EQ(Rank(actions.drops[1].candidates, -109), -1);
    EXPECT_EQ(Rank(actions.drops[1].candidates, 22), -1);
}

TEST_F(Input, AWasteCardUnderAnotherShakesOnPressAndOnDragAndIsNeverTaken) {
    InitLoose();
    for (int id : {1, 2, 3, 4}) {
        Card(id)->openCard(true);
        Place(id, Waste()->getChildestCard());
    }
    auto* handler = Card(3)->gameObject->GetComponent<CardTouchHandler>();
    // The handler is called directly with an empty event, so the test does not depend on which
    // card lies under a point.
    rt::PointerEventData event;
    handler->OnPointerDown(event);
    EXPECT_TRUE(Shaking(Card(3)));
    EXPECT_FALSE(handler->pressedIn);
    // Lets the first shake end; otherwise the check after OnBeginDrag would still see the one from
    // the press.
    Settle(0.3);
    handler->OnBeginDrag(event);
    EXPECT_TRUE(Shaking(Card(3)));
    handler->OnDrag(event);
    handler->OnEndDrag(event);
    handler->OnPointerUp(event);
    EXPECT_TRUE(actions.drops.empty());
    EXPECT_TRUE(actions.clicks.empty());
    EXPECT_EQ(actions.anywhere, 0);
    EXPECT_FALSE(board->clickedLast);

    // The top one is taken as usual.
    auto* top = Card(4)->gameObject->GetComponent<CardTouchHandler>();
    top->OnPointerDown(event);
    top->OnPointerUp(event);
    ASSERT_EQ(actions.clicks.size(), 1u);
    EXPECT_EQ(actions.clicks[0], std::make_pair(4, 3));
}

TEST_F(Input, TappingTheStockDrawsWhenItHoldsCardsAndRecyclesWhenEmpty) {
    Init(OrderedDeck(), EmptyContract());
    Pointer pointer(*engine);
    pointer.Tap(At(Stock()));
    EXPECT_EQ(actions.deckClicks, 1);
    EXPECT_EQ(actions.deckTurns, 0);
    // Empties the stock into the waste, which turns the next tap from a draw into a recycle.
    board->MoveToHeap();
    pointer.Tap(At(Stock()));
    EXPECT_EQ(actions.deckTurns, 1);
    EXPECT_EQ(actions.anywhere, 2);
}

TEST_F(Input, InCumulativeVegasTheStockLocksAsSoonAsItsLastCardIsDrawn) {
    // Records the tap and then really draws, because the lock can only appear once the stock has
    // lost its last card.
    struct Drawing : RecordingActions {
        CardItemsDeck* deck = nullptr;
        void OnClickDeck() override {
            RecordingActions::OnClickDeck();
            deck->ShiftDeck(true);
        }
    } drawing;
    drawing.deck = objects.deck;
    objects.deck->manager = &drawing;
    Settings().isCumulativeVegasSet = true;
    InitLoose();
    Place(1, Stock());
    Place(2, Card(1));
    rt::Image* button = objects.deck->image.Get();
    Pointer pointer(*engine);
    pointer.Tap(At(Stock()));
    // One of the two cards is still in the stock here. The second tap takes it, and the lock must
    // show at once, without a further tap on the empty stock.
    EXPECT_EQ(button->GetSprite(), objects.deck->sprire_refresh);
    pointer.Tap(At(Stock()));
    EXPECT_EQ(drawing.deckClicks, 2);
    EXPECT_EQ(button->GetSprite(), objects.deck->sprire_lock);
}

TEST_F(Input, AutoCompleteTapsEachColumnTopEveryFiveHundredthsWhileCardsGoUp) {
    InitLoose();
    for (int c = 0; c < 3; ++c) {
        Card(c + 1)->openCard(true);
        Place(c + 1, Column(c));
    }
    int ended = 0;
    board->AutoMoveCard([&ended] { ++ended; });
    // Taps are due at 0.05, 0.10 and 0.15 seconds. The checks fall at 0.02, 0.08 and 0.18, so they
    // see none, one and three.
    engine->StepSeconds(0.02);
    EXPECT_TRUE(actions.clicks.empty());
    engine->StepSeconds(0.06);
    ASSERT_EQ(actions.clicks.size(), 1u);
    EXPECT_EQ(actions.clicks[0].first, 1);
    engine->StepSeconds(0.1);
    ASSERT_EQ(actions.clicks.size(), 3u);
    EXPECT_EQ(actions.clicks[2].first, 3);
    // Nothing went up in that pass: tapping on would never finish, so the routine ends and says so.
    engine->StepSeconds(0.2);
    EXPECT_EQ(actions.clicks.size(), 3u);
    EXPECT_FALSE(board->activeAutoMove);
    EXPECT_EQ(ended, 1);

    // Started again, it stops with the next deal, which has its own way of ending it.
    board->AutoMoveCard([&ended] { ++ended; });
    engine->StepSeconds(0.1);
    EXPECT_TRUE(board->activeAutoMove);
    board->RemoveCards();
    Init(OrderedDeck(), StandardContract());
    EXPECT_FALSE(board->activeAutoMove);
    // Counted after the new deal. Two seconds would leave room for about 40 taps if the routine
    // were still running, and the unchanged `ended` shows that a deal stops it without calling the
    // callback.
    const std::size_t taps = actions.clicks.size();
    Settle(2);
    EXPECT_EQ(actions.clicks.size(), taps);
    EXPECT_EQ(ended, 1);
}

} // namespace
} // namespace board_test
