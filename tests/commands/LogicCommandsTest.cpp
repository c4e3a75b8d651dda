/*
 * Single commands are run directly against the manager, and the engine's slots, the score and the
 * ads counter are compared before and after undo.
 */
#include <gtest/gtest.h>

#include "commands/MoveCardSolitCommand.h"
#include "commands/ScoringCommand.h"
#include "commands/ShiftDeckSolitCommand.h"
#include "commands/TurnCardSolitCommand.h"
#include "runtime/platform/LogCapture.h"
#include "tests/commands/CommandsFixture.h"

namespace {

using DealFixture::IdOf;
using DealFixture::SPADES;

using LogicCommandsTest = CommandsFixture;

TEST_F(LogicCommandsTest, MoveTakesTheCardsAboveAndUndoPutsThemBack) {
    const auto column = SlotIds(11);
    const int three = IdOf(3, SPADES);
    // The parent is read while the three is still in its column, since undo needs the old place.
    // The column runs from seven to ace, so three cards leave and four stay. The target column
    // holds the five of diamonds, so the command moves cards without checking the rules of play.
    MoveCardSolitCommand move(manager, three, -105, solitaire.GetParentID(three));
    move.execute();
    EXPECT_EQ(SlotIds(11).size(), column.size() - 3);
    EXPECT_EQ(SlotIds(5).back(), IdOf(1, SPADES));
    move.unexecute();
    EXPECT_EQ(SlotIds(11), column);
    EXPECT_EQ(SlotIds(5).size(), 1u);
}

TEST_F(LogicCommandsTest, TurnAndShiftAreTakenBackExactly) {
    const int two = IdOf(2, SPADES);
    TurnCardSolitCommand turn(manager, two);
    turn.execute();
    EXPECT_TRUE(CardOf(two).isOpened);
    turn.unexecute();
    EXPECT_FALSE(CardOf(two).isOpened);

    // A copy of the stock, to compare with after the undo.
    const auto deck = solitaire.GetData().Holder()[0];
    std::vector<std::unique_ptr<ShiftDeckSolitCommand>> shifts;
    for (int i = 0; i < 3; ++i) {
        shifts.push_back(std::make_unique<ShiftDeckSolitCommand>(manager));
        shifts.back()->execute();
    }
    EXPECT_EQ(solitaire.DeckRestCardsCount(), 21);
    // Newest first, as each undo expects the state its own shift left; 24 cards minus three draws
    // gave the 21 above.
    for (auto it = shifts.rbegin(); it != shifts.rend(); ++it) (*it)->unexecute();
    EXPECT_EQ(solitaire.GetData().Holder()[0], deck);
}

TEST_F(LogicCommandsTest, ScoringAsksForACoffeeBreakOnlyWhenExecuted) {
    rt::platform::LogCapture log;
    ScoringCommand scoring(manager, 10);
    scoring.execute();
    EXPECT_EQ(manager.score, 10);
    scoring.unexecute();
    EXPECT_EQ(manager.score, 0);
    // Still one after the undo: taking the score back asks for no second break.
    EXPECT_EQ(ads.asked, 1);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"MANAGER ADS TRY SHOW SCORING"});
}

} // namespace
