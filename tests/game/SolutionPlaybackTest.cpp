#include <filesystem>
#include <fstream>
#include <sstream>

#include "calendar/CalendarParser.h"
#include "calendar/SolutionAsset.h"
#include "tests/game/StageFixture.h"

namespace {

const std::string EXIT_DIALOG = "Dialog DONE: Would you like to start a new game?";
// Every tenth prepared deal, spread over the whole file (all of them take a minute in a sanitizer build).
constexpr int SHIPPED_DEAL_STRIDE = 10;
constexpr int PLAYED_DEALS_PER_MODE = 5;

class SolutionPlaybackTest : public StageFixture {
protected:
    // Starts the playback and steps ten frames at a time until the exit dialog opens.
    void PlaySolution() {
        stage->OnSolutionPressed();
        const int limit = 20000;
        for (int step = 0; step < limit && !scene.Called(EXIT_DIALOG); ++step) engine.StepFrames(10);
    }
};

TEST_F(SolutionPlaybackTest, FixtureDealsPlayToACompleteTableWithoutAWin) {
    for (const bool drawOne : {true, false}) {
        SCOPED_TRACE(drawOne ? "draw 1" : "draw 3");
        settings->isOneCardSet = drawOne;
        scene.calls.clear();
        DealRun();
        Tap(DealFixture::IdOf(1, DealFixture::CLUBS));
        PlaySolution();
        ASSERT_TRUE(scene.Called(EXIT_DIALOG));
        EXPECT_TRUE(stage->solitaire->IsComplete());
        // The playback restarted the deal first, so the tap before it is gone and nothing paid.
        EXPECT_EQ(stage->managerLogic->score, 0);
        EXPECT_EQ(stage->managerLogic->moves, 0);
        StepSeconds(2);
        EXPECT_FALSE(scene.Called("ShowWin"));
        EXPECT_FALSE(scene.Called("ShowComplete"));
        EXPECT_FALSE(stage->executor.HasCommands());
    }
}

// A solution (a stored daily challenge, say) that names a card the deal does not hold is not played: the player
// is told, and the game on the table stays as it was.
TEST_F(SolutionPlaybackTest, ASolutionNamingAMissingCardSaysSoAndKeepsTheGame) {
    auto solution = DealFixture::RunSolution(false);
    solution.insert(solution.begin() + 1, SolitaireEngine::ContractCommand(SolitaireEngine::ContractCommand::State::Move, 99, -101));
    Deal(DealFixture::RunDeal(false), solution);
    const int tapped = DealFixture::IdOf(1, DealFixture::CLUBS);
    Tap(tapped);
    const int parent = ParentOf(tapped);
    rt::platform::LogCapture log;
    stage->OnSolutionPressed();
    StepSeconds(3);
    EXPECT_TRUE(scene.Called("Dialog SOLUTION: This deal's solution names a card that is not in the deal."));
    EXPECT_FALSE(scene.Called(EXIT_DIALOG));
    EXPECT_EQ(ParentOf(tapped), parent);
    EXPECT_EQ(stage->managerLogic->moves, 1);
    const auto lines = log.Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "SOLUTION NOT PLAYED: it names card 99, which is not in this deal"),
              lines.end());
}

TEST_F(SolutionPlaybackTest, ExitDialogLeadsToARestartOrANewDeal) {
    DealRun();
    PlaySolution();
    ASSERT_EQ(scene.dialogButtons.size(), 2u);
    EXPECT_EQ(scene.dialogButtons[0].name, "New Game");
    EXPECT_EQ(scene.dialogButtons[0].color, 2);
    EXPECT_EQ(scene.dialogButtons[1].name, "Restart");
    EXPECT_EQ(scene.dialogButtons[1].color, 0);
    scene.dialogButtons[1].callback();
    EXPECT_EQ(stage->solitaire->GetStartingCardsId().size(), 52u);
    EXPECT_FALSE(stage->solitaire->IsComplete());
    EXPECT_EQ(stage->solitaire->DeckRestCardsCount(), 24);
}

// Each step is built as it runs, so the whole way can be undone back to the deal.
TEST_F(SolutionPlaybackTest, Complete80StopsFiveStepsShortAndUndoesBackToTheDeal) {
    DealRun();
    const auto dealt = stage->solitaire->GetData().FixHolder();
    stage->OnComplete80();
    EXPECT_EQ(stage->executor.executedCommands.size(),
              stage->commandBuilder->ConvertContractCommandToICommand(stage->solitaire->GetSolution(), true).size() - 5);
    EXPECT_FALSE(stage->solitaire->IsComplete());
    while (stage->executor.HasCommands()) stage->OnUndoPressed();
    EXPECT_EQ(stage->solitaire->GetData().Holder(), dealt);
}

// A few prepared deals won the way a player wins them: every step of the solution as a drop, a stock tap or a
// turn-over, with the uncovered cards turned by the moves themselves.
TEST_F(SolutionPlaybackTest, ShippedDealsCanBeWonByPlayerActions) {
    using State = SolitaireEngine::ContractCommand::State;
    int won = 0;
    for (const bool drawOne : {true, false}) {
        SolutionAsset asset(
            TextAsset(drawOne ? "deals/draw1.txt" : "deals/draw3.txt").Text());
        settings->isOneCardSet = drawOne;
        for (int deal = 0; deal < PLAYED_DEALS_PER_MODE && deal < asset.Count(); ++deal) {
            SCOPED_TRACE(std::string(drawOne ? "draw 1" : "draw 3") + " deal " + std::to_string(deal));
            const std::string deck = asset.TxtLines()[2 * deal].substr(0, asset.TxtLines()[2 * deal].size() - 1);
            const std::string line = asset.TxtLines()[2 * deal + 1];
            const std::string solution = line.substr(0, line.size() - 1);
            scene.calls.clear();
            settings->calendarData = {deck, solution};
            stage->OnNewGame();
            engine.StepFrames(1);
            for (const auto& step : stage->solitaire->GetSolution()) {
                const int taps = step.action == State::ShiftDeckOnece ? 1
                                 : step.action == State::ShiftDeckTwice ? 2
                                 : step.action == State::ShiftDeckThird ? 3
                                                                        : 0;
                if (step.action == State::Move) {
                    const int moves = stage->managerLogic->moves;
                    stage->OnDropCard(step.idFrom, ParentOf(step.idFrom), {step.idTo}, nullptr);
                    ASSERT_EQ(stage->managerLogic->moves, moves + 1) << "refused " << step.idFrom << " to " << step.idTo;
                } else if (step.action == State::ReverseDeck) {
                    stage->OnTurnDeck();
                } else {
                    for (int tap = 0; tap < (drawOne ? taps : std::min(taps, 1)); ++tap) stage->OnClickDeck();
                }
                engine.StepFrames(1);
            }
            StepSeconds(1);
            EXPECT_TRUE(scene.Called("ShowWin"));
            EXPECT_GT(stage->managerLogic->score, 0);
            ++won;
        }
    }
    EXPECT_EQ(stats->gamesWon[0] + stats->gamesWon[1], won);
}

// The prepared deals that ship with the game, played through their stored solutions frame by frame.
TEST_F(SolutionPlaybackTest, ShippedDealsPlayToACompleteTable) {
    int played = 0;
    for (const bool drawOne : {true, false}) {
        const std::filesystem::path file = drawOne ? "assets/deals/draw1.txt" : "assets/deals/draw3.txt";
        std::ifstream in(file, std::ios::binary);
        if (!in) continue;
        std::stringstream text;
        text << in.rdbuf();
        settings->isOneCardSet = drawOne;
        std::istringstream lines(text.str());
        std::string deck, solution;
        for (int deal = 0; std::getline(lines, deck) && std::getline(lines, solution); ++deal) {
            if (deal % SHIPPED_DEAL_STRIDE != 0) continue;
            if (!deck.empty() && deck.back() == '\r') deck.pop_back();
            if (!solution.empty() && solution.back() == '\r') solution.pop_back();
            SCOPED_TRACE(file.string() + " deal " + std::to_string(deal));
            scene.calls.clear();
            settings->calendarData = {deck, solution};
            stage->OnNewGame();
            engine.StepFrames(1);
            PlaySolution();
            ASSERT_TRUE(scene.Called(EXIT_DIALOG));
            EXPECT_TRUE(stage->solitaire->IsComplete());
            ++played;
        }
    }
    if (played == 0) GTEST_SKIP() << "no prepared deals in assets/deals yet";
}

} // namespace
