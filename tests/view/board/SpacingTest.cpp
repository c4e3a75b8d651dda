/*
 * Checks the vertical step between the cards of a column, first as a calculation over a table of
 * screens and lengths, then on live boards. CardItem::OffSetChildCard depends on the screen, the
 * orientation link and the column length, so each table row sets up all three. The board tests
 * cover when a new step is applied: shortly after a placement outside a new game, on an explicit
 * request, and after the screen has turned.
 */
#include "BoardFixture.h"

#include <cmath>

namespace board_test {
namespace {

// The length counts the base too, so 10 cards are written as 11. closedStep applies below a
// face-down card and openedStep below a face-up one; both are negative because the column hangs
// downwards.
struct SpacingCase {
    const char* situation;
    rt::Vector2 screen;
    bool vertical;
    int length;
    float closedStep;
    float openedStep;
};

// The example table of the column spacing, plus the tall phone that never compresses.
const SpacingCase SPACING_CASES[] = {
    {"landscape, up to 9 cards", {1920, 1080}, false, 10, -40.0f, -90.0f},
    {"portrait tablet, up to 9 cards", {1536, 2048}, true, 10, -40.0f, -90.0f},
    {"landscape, 10 cards", {1920, 1080}, false, 11, -16.363636f, -81.0f},
    {"landscape, 19 cards", {1920, 1080}, false, 20, -9.0f, -44.55f},
    {"portrait tablet, 10 cards", {1536, 2048}, true, 11, -23.636364f, -90.0f},
    {"portrait tablet, 19 cards", {1536, 2048}, true, 20, -13.0f, -64.35f},
    {"portrait phone, 19 cards", {1080, 2340}, true, 20, -40.0f, -90.0f},
};

// The shortened steps are a fixed room divided by the length. In landscape that is 891 / 11 = 81
// face up and 180 / 11 = 16.36 face down. On the tablet 1287 / 20 = 64.35, but 1287 / 11 = 117
// exceeds the normal step, so that row stays at 90.
TEST(Spacing, TheStepBelowACardFollowsTheScreenTheOrientationAndTheColumnLength) {
    for (const SpacingCase& c : SPACING_CASES) {
        rt::Engine engine(std::make_unique<rt::HeadlessBackend>(c.screen));
        BoardLinks::SetIsVertical([&] { return c.vertical; });
        EXPECT_FLOAT_EQ(CardItem::OffSetChildCard(c.length, true), c.closedStep) << c.situation;
        EXPECT_FLOAT_EQ(CardItem::OffSetChildCard(c.length, false), c.openedStep) << c.situation;
    }
    BoardLinks::SetIsVertical(nullptr);
}

using LandscapeSpacing = LandscapeBoard;

TEST_F(LandscapeSpacing, AColumnClosesUpOneTenthOfASecondAfterItsTenthCard) {
    InitLoose();
    Settle(1.2);
    // A placement recomputes the spacing only outside a new game, so the flag is cleared by hand.
    board->isNewGame = false;
    // One face-down card under eight face-up ones.
    Place(13, Column(0));
    for (int id = 12; id >= 5; --id) {
        Card(id)->openCard(true);
        Place(id, Card(id + 1));
    }
    Settle(0.5);
    EXPECT_EQ(Card(12)->transform->LocalPosition().y, -40.0f);
    EXPECT_EQ(Card(5)->transform->LocalPosition().y, -90.0f);

    // The tenth card raises the length from 10 to 11, which is where the column starts to close
    // up.
    Card(4)->openCard(true);
    Place(4, Card(5));
    engine->StepSeconds(0.05);
    EXPECT_EQ(Card(4)->transform->LocalPosition().y, -90.0f);
    Settle(0.5);
    EXPECT_NEAR(Card(12)->transform->LocalPosition().y, -16.36f, 0.01f);
    EXPECT_NEAR(Card(4)->transform->LocalPosition().y, -81.0f, 0.01f);
    EXPECT_FLOAT_EQ(Card(5)->offsetForAllChildsOpened.y, -81.0f);
    EXPECT_EQ(Card(13)->transform->LocalPosition(), rt::Vector3(0, 0, 0));
}

TEST_F(LandscapeSpacing, TurningTheDeviceRecomputesEveryColumnEvenWhenNoneChanged) {
    InitLoose();
    Settle(1.2);
    Place(13, Column(2));
    Card(13)->openCard(true);
    for (int id = 12; id >= 3; --id) {
        Card(id)->openCard(true);
        Place(id, Card(id + 1));
    }
    // Placed during a new game: nothing is recomputed yet.
    Settle(0.5);
    EXPECT_EQ(Card(3)->transform->LocalPosition().y, -90.0f);
    board->SetDistanceBetweenCard(true);
    Settle(0.5);
    // Eleven cards and the base make a length of 12, so the step is 891 / 12 = 74.25.
    EXPECT_NEAR(Card(3)->transform->LocalPosition().y, -891.0f / 12.0f, 0.01f);
}

using Turning = BoardFixture;

TEST_F(Turning, OneSecondAfterTheDeviceTurnsThePilesMoveAndEveryColumnIsSpacedAgain) {
    Init(OrderedDeck(), StandardContract());
    Settle(2);
    headless->Resize({1920, 1080});
    // Half a second is less than the one-second wait, so nothing may have moved yet.
    engine->StepSeconds(0.5);
    // Still the portrait places: the foundations in a row.
    EXPECT_EQ(Foundation(0)->transform->Position().y, Foundation(3)->transform->Position().y);
    engine->StepSeconds(1.5);
    EXPECT_FALSE(BoardLinks::IsVertical());
    // Landscape: the foundations stand in one column at the side.
    EXPECT_EQ(Foundation(0)->transform->Position().x, Foundation(3)->transform->Position().x);
    EXPECT_GT(Foundation(0)->transform->Position().y, Foundation(3)->transform->Position().y);
    EXPECT_EQ(Column(6)->getChildCardsList().size(), 7u);
    // Seven cards are too few to close the column up, so the top card keeps the full 40 below its
    // face-down parent.
    EXPECT_EQ(Column(6)->getChildestCard()->transform->LocalPosition(), rt::Vector3(0, -40, 0));
}

} // namespace
} // namespace board_test
