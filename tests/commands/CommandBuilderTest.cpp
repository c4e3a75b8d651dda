/*
 * Checks the commands that CommandBuilder makes by running and undoing them against a real engine,
 * a table manager and a view that records its calls. After each step a test compares the three:
 * the view's calls in order, the engine's cards and parents, and the manager's score. An undo must
 * bring all of them back, including the flags that keep an arrival from being paid twice.
 */
#include <gtest/gtest.h>

#include "tests/commands/CommandsFixture.h"

namespace {

using DealFixture::CLUBS;
using DealFixture::DIAMONDS;
using DealFixture::IdOf;
using DealFixture::SPADES;
using DealFixture::State;
using SolitaireEngine::ContractCommand;

class CommandBuilderTest : public CommandsFixture {
protected:
    // A tap-style move of `id` onto `to`, with what it lies on now as the view parent.
    std::unique_ptr<ICommand> PlayerMove(int id, int to) {
        // Read before the move, since afterwards the parent is the target. Card ids are positive
        // and piles negative, so only a positive parent is looked up as a card.
        const int parent = solitaire.GetParentID(id);
        const bool parentOpen = parent > 0 && CardOf(parent).isOpened;
        auto command = builder.CreateMoveCardAndTryOpenParentCommand(id, to, parent, parentOpen, true);
        command->execute();
        return command;
    }
};

TEST_F(CommandBuilderTest, FirstFoundationArrivalTurnsTheUncoveredCardAndPaysOnce) {
    const int ace = IdOf(1, DIAMONDS);
    const int two = IdOf(2, DIAMONDS);
    auto move = PlayerMove(ace, -102);
    // The ace leaves first and then the two beneath it turns; the undo below runs the other way
    // round, so the two is face down again before the ace returns to it.
    EXPECT_EQ(view.calls, (std::vector<std::string>{"Move 1 -102", "Turn 2 up"}));
    EXPECT_TRUE(CardOf(two).isOpened);
    EXPECT_EQ(manager.score, CommandBuilderTest::builder.HI_PAYMENT);
    EXPECT_TRUE(solitaire.GetThronCardMove(ace));

    move->unexecute();
    EXPECT_EQ(view.Since(2), (std::vector<std::string>{"Turn 2 down", "Move 1 2"}));
    EXPECT_FALSE(CardOf(two).isOpened);
    EXPECT_EQ(solitaire.GetParentID(ace), two);
    EXPECT_EQ(manager.score, 0);
    // With the flag cleared, playing the ace again would pay again.
    EXPECT_FALSE(solitaire.GetThronCardMove(ace));
}

TEST_F(CommandBuilderTest, EachKindOfArrivalPaysOnceUntilUndone) {
    struct Case {
        bool standard;
        int foundation, tableau;
    };
    // In standard play the ace earns 10 on the foundation, 5 on the tableau and nothing on its
    // second trip up: 15 in all. In Vegas it is 5 + 0 + 0.
    for (const Case& c : {Case{true, 10, 5}, Case{false, 5, 0}}) {
        SCOPED_TRACE(c.standard ? "standard" : "vegas");
        // Each case gets its own engine, board and manager, so no arrival flag or score carries
        // over; only the view is shared.
        SolitaireEngine::Solitaire game(DealFixture::RunDeal(false), {});
        SolitaireEngine::TableBoard gameBoard(game.GetData());
        TableManager gameManager(game);
        ManagerUtils::CommandBuilder gameBuilder(game, gameManager, view, gameBoard);
        settings->isStandardSet = c.standard;
        const int ace = IdOf(1, SPADES);
        // A card beneath is always passed as open, so nothing is turned and only the payments
        // count.
        auto play = [&](int to) {
            const int parent = game.GetParentID(ace);
            auto command = gameBuilder.CreateMoveCardAndTryOpenParentCommand(ace, to, parent, parent > 0, true);
            command->execute();
            return command;
        };
        auto up = play(-104);
        auto down = play(IdOf(5, DIAMONDS));
        auto upAgain = play(-104);
        EXPECT_EQ(gameManager.score, c.foundation + c.tableau);
        // Undone last to first, as each command expects the table as it left it. `upAgain` paid
        // nothing, so its undo must take nothing back.
        upAgain->unexecute();
        down->unexecute();
        up->unexecute();
        EXPECT_EQ(gameManager.score, 0);
        auto rearrival = play(-104);
        EXPECT_EQ(gameManager.score, c.foundation);
    }
}

TEST_F(CommandBuilderTest, VegasTableauArrivalScoresZeroButSetsTheFlag) {
    settings->isStandardSet = false;
    builder.CreateShiftDeckCommand()->execute();
    const int eight = IdOf(8, DIAMONDS);
    auto move = PlayerMove(eight, -105);
    EXPECT_EQ(manager.score, 0);
    // An arrival worth 0 is still handled as an arrival: the ads are asked once and the flag is
    // set, which the undo then has to clear.
    EXPECT_EQ(ads.asked, 1);
    EXPECT_TRUE(solitaire.GetCommunityCardMove(eight));
    move->unexecute();
    EXPECT_FALSE(solitaire.GetCommunityCardMove(eight));
}

TEST_F(CommandBuilderTest, BottomCardMovesWithoutATurn) {
    // No card lies beneath the five, so the move comes without a turn.
    auto move = PlayerMove(IdOf(5, DIAMONDS), IdOf(1, CLUBS));
    EXPECT_EQ(view.calls, std::vector<std::string>{"Move 5 27"});
}

// The engine inverts a face on a turn; a card already face up must not be hidden by it.
TEST_F(CommandBuilderTest, FaceUpParentStaysFaceUpInTheEngine) {
    const int ace = IdOf(1, SPADES);
    const int two = IdOf(2, SPADES);
    auto up = PlayerMove(ace, -104);
    auto back = PlayerMove(ace, two);
    ASSERT_TRUE(CardOf(two).isOpened);
    // The first trip up turned the two face up, and it has stayed so. Counting from here leaves
    // the last move and its undo, neither of which may contain a turn.
    const std::size_t before = view.calls.size();
    auto again = PlayerMove(ace, -104);
    EXPECT_TRUE(CardOf(two).isOpened);
    again->unexecute();
    EXPECT_TRUE(CardOf(two).isOpened);
    EXPECT_EQ(view.Since(before), (std::vector<std::string>{"Move 40 -104", "Move 40 41"}));
}

TEST_F(CommandBuilderTest, ShiftCountsBuildOneTwoOrThreeDraws) {
    // Only 2 and 3 give more than one draw; any other count tried here, such as 0 or 5, falls back
    // to a single one.
    for (const auto& [times, expected] : std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {3, 3}, {5, 1}, {0, 1}}) {
        SCOPED_TRACE(times);
        view.calls.clear();
        const int before = solitaire.DeckRestCardsCount();
        auto shift = builder.CreateShiftDeckCommand(times);
        shift->execute();
        EXPECT_EQ(before - solitaire.DeckRestCardsCount(), expected);
        EXPECT_EQ(view.calls, std::vector<std::string>(static_cast<std::size_t>(expected), "Shift"));
        shift->unexecute();
        EXPECT_EQ(solitaire.DeckRestCardsCount(), before);
    }
}

TEST_F(CommandBuilderTest, ContractListsSplitDrawsOnlyInDrawOne) {
    const std::vector<ContractCommand> contracts = {ContractCommand(State::ShiftDeckThird),
                                                    ContractCommand(State::Nothing),
                                                    ContractCommand(State::Move, IdOf(1, DIAMONDS), -102)};
    // In draw one the triple shift becomes three commands and the move a fourth; Nothing adds
    // none. In draw three the shift stays one command, which still draws three cards when run.
    EXPECT_EQ(builder.ConvertContractCommandToICommand(contracts, true).size(), 4u);
    auto drawThree = builder.ConvertContractCommandToICommand(contracts, false);
    ASSERT_EQ(drawThree.size(), 2u);
    for (auto& command : drawThree) command->execute();
    EXPECT_EQ(view.calls, (std::vector<std::string>{"Shift", "Shift", "Shift", "Move 1 -102"}));
    // Moves made from contracts do not pay, even for an ace that reaches the foundation.
    EXPECT_EQ(manager.score, 0);

    try {
        // The unknown card is noticed while the list is converted, before any command has run.
        builder.ConvertContractCommandToICommand({ContractCommand(State::Move, 99, -102)}, true);
        FAIL() << "expected an error";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Can't find card with id 99");
    }
}

} // namespace
