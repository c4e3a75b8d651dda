/*
 * Exercises how cards travel over time: glides started through the board or directly on a card's
 * CardMove, the smoothing time chosen for each situation, and dragging by pointer events. A test
 * places loose cards, starts a movement, advances the engine by frames or with Settle, and then
 * compares transforms, callback flags and moveType. How far the engine is stepped before a check
 * is part of what is tested, so those numbers cannot be changed freely.
 */
#include "BoardFixture.h"
#include "runtime/GameObject.h"
#include "view/board/CardMove.h"

namespace board_test {
namespace {

using Motion = BoardFixture;

CardMove* MoverOf(CardItem* card) {
    return card->gameObject->GetComponent<CardMove>();
}

TEST_F(Motion, AGlideOntoACardThatIsItselfGlidingEndsOnItsFinalPlace) {
    InitLoose();
    Card(13)->openCard(true);
    Card(12)->openCard(true);
    board->MoveCard(Card(13), Column(6), true, nullptr);
    bool arrived = false;
    // Card 13 is still under way to column 6 here, so an end point fixed at the start would leave
    // card 12 where card 13 used to be.
    board->MoveCard(Card(12), Card(13), true, [&] { arrived = true; });
    Settle(1.0);
    EXPECT_TRUE(arrived);
    EXPECT_EQ(Card(13)->transform->Position(), Column(6)->transform->Position());
    // Card 13 is face up, so its child rests 90 below it; TransformPoint turns that local offset
    // into the world place to compare with.
    const rt::Vector3 expected = Card(13)->transform->TransformPoint(rt::Vector3(0, -90, 0));
    EXPECT_NEAR(Card(12)->transform->Position().x, expected.x, 0.01f);
    EXPECT_NEAR(Card(12)->transform->Position().y, expected.y, 0.01f);
}

TEST_F(Motion, AGlideReplacedBeforeItArrivesNeverCallsBack) {
    InitLoose();
    CardItem* card = Card(1);
    int first = 0;
    int second = 0;
    MoverOf(card)->Move(1, card->gameObject, Column(0)->gameObject, {0, 0}, [&] { ++first; });
    // Two frames leave the first glide unfinished, so the next call replaces it in flight and its
    // callback is dropped.
    engine->StepFrames(2);
    MoverOf(card)->Move(1, card->gameObject, Column(3)->gameObject, {0, 0}, [&] { ++second; });
    Settle(1.0);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(MoverOf(card)->moveType, CardMove::MoveType::None);
}

TEST_F(Motion, ACardWithinTheArrivalDistanceArrivesOnTheFirstFrame) {
    InitLoose();
    CardItem* card = Card(1);
    const rt::Vector3 target = Stock()->transform->Position();
    // The offset (3, 2) is about 3.6 from the target, the square root of 13, and has to lie within
    // the arrival distance for one frame to finish the move.
    card->transform->SetPosition(target + rt::Vector3(3, 2, 0));
    bool arrived = false;
    MoverOf(card)->Move(1, card->gameObject, Stock()->gameObject, {0, 0}, [&] { arrived = true; });
    engine->StepFrames(1);
    EXPECT_TRUE(arrived);
    EXPECT_EQ(card->transform->Position(), target);
}

TEST_F(Motion, EachSituationSelectsItsOwnSmoothingTimeAndAnUnknownOneKeepsTheLast) {
    SmoothMovementManager& speeds = *objects.speeds;
    EXPECT_FLOAT_EQ(speeds.GetSmoothSpeed(), SmoothMovementManager::START_SMOOTH_TIME);
    const std::pair<SmoothMovementManager::Speed, float> situations[] = {
        {SmoothMovementManager::Speed::Deal, speeds.speedDeal},
        {SmoothMovementManager::Speed::Deck, speeds.speedDeck},
        {SmoothMovementManager::Speed::Move, speeds.speedMove},
        {SmoothMovementManager::Speed::Undo, speeds.speedUndo},
        {SmoothMovementManager::Speed::Hint, speeds.speedHint},
        {SmoothMovementManager::Speed::AutoComplete, speeds.speedAutoComplete},
        {SmoothMovementManager::Speed::Solution1x, speeds.speedSolution1x},
        {SmoothMovementManager::Speed::Solution2x, speeds.speedSolution2x},
        {SmoothMovementManager::Speed::Solution3x, speeds.speedSolution3x},
    };
    for (const auto& [situation, time] : situations) {
        speeds.SetMovingSpeed(situation);
        EXPECT_FLOAT_EQ(speeds.GetSmoothSpeed(), time);
        EXPECT_EQ(speeds.currentSpeedType, situation);
    }
    // The value 9 matches none of the situations above: it is still recorded as the current type,
    // but the time stays that of Solution3x, the last one set.
    speeds.SetMovingSpeed(static_cast<SmoothMovementManager::Speed>(9));
    EXPECT_FLOAT_EQ(speeds.GetSmoothSpeed(), speeds.speedSolution3x);
    EXPECT_EQ(static_cast<int>(speeds.currentSpeedType), 9);
}

TEST_F(Motion, ADraggedCardFollowsThePointerAndStopsWhenTheDragEnds) {
    InitLoose();
    Card(13)->openCard(true);
    Place(13, Column(0));
    engine->Inject(
        rt::InputEvent::Pointer(rt::InputEvent::Kind::PointerDown, Card(13)->transform->Position().XY()));
    engine->StepFrames(1);
    const rt::Vector2 finger{500, 700};
    // The pointer passes through (400, 900) before it reaches (500, 700), so the check sees the
    // card follow a later move and not just the first.
    engine->Inject(
        rt::InputEvent::Pointer(rt::InputEvent::Kind::PointerMove, {finger.x - 100, finger.y + 200}));
    engine->StepFrames(1);
    engine->Inject(rt::InputEvent::Pointer(rt::InputEvent::Kind::PointerMove, finger));
    engine->StepFrames(1);
    EXPECT_EQ(MoverOf(Card(13))->moveType, CardMove::MoveType::Drag);
    EXPECT_NEAR(Card(13)->transform->Position().x, finger.x, 0.01f);
    EXPECT_NEAR(Card(13)->transform->Position().y, finger.y, 0.01f);
    engine->Inject(rt::InputEvent::Pointer(rt::InputEvent::Kind::PointerUp, finger));
    engine->StepFrames(1);
    EXPECT_EQ(MoverOf(Card(13))->moveType, CardMove::MoveType::None);
}

} // namespace
} // namespace board_test
