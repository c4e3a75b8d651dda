#include "calendar/CalendarParser.h"
#include "game/GameFlowDispatcher.h"
#include "tests/game/StageFixture.h"

namespace {

using DealFixture::IdOf;
using DealFixture::SPADES;

class DealsTest : public StageFixture {
protected:
    // Two prepared deals for Draw 1: the run deal and the same with two columns' cards exchanged.
    void SetUp() override {
        StageFixture::SetUp();
        auto other = DealFixture::RunDeal(false);
        std::swap(other[0], other[27]);
        deals = {DealFixture::RunDeal(false), other};
        std::string text;
        for (const auto& deal : deals) {
            text += StageText::Deck(deal) + "\r\n" + StageText::Solution(DealFixture::RunSolution(false)) + "\r\n";
        }
        settings->textAssetOneCard = TextAsset::FromText(text);
    }
    std::vector<int> DealtIds() const {
        std::vector<int> ids;
        for (const auto& card : view.dealtCards) ids.push_back(card.id);
        return ids;
    }
    static std::vector<int> Ids(const std::vector<SolitaireEngine::Card>& deal) {
        SolitaireEngine::Solitaire game(deal, {});
        return game.GetStartingCardsId();
    }

    std::vector<std::vector<SolitaireEngine::Card>> deals;
};

TEST_F(DealsTest, TheSceneOpensOnADealDrawnFromTheListAndDealsItAgainWhileItIsChosen) {
    rt::GameObject::Create("Flow")->AddComponent<GameFlowDispatcher>(stage);
    engine.StepFrames(2);
    ASSERT_FALSE(settings->calendarData[0].empty());
    const auto first = DealtIds();
    EXPECT_TRUE(first == Ids(deals[0]) || first == Ids(deals[1]));
    EXPECT_FALSE(stage->solitaire->GetSolution().empty());
    EXPECT_EQ(view.dealContract[0], (std::array<std::string, 7>{"1", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(view.dealContract[3], (std::array<std::string, 7>{" ", " ", " ", "1", "0", "0", "0"}));
    EXPECT_EQ(view.dealContract[6][6], "1");

    stage->OnNewGame();
    engine.StepFrames(1);
    EXPECT_EQ(DealtIds(), first);
    EXPECT_TRUE(scene.Called("RemoveCards"));
}

TEST_F(DealsTest, ANewGameFromTheMenuDrawsALineWithItsSolution) {
    auto chosen = DealFixture::RunDeal(false);
    std::swap(chosen[1], chosen[26]);
    Deal(chosen, {});
    // What the menu entries do: forget the saved match with its deal, then ask for a new game.
    CommandLinks::ContinueModeGame().ClearAllDataCard(true);
    stage->OnNewGamePressed();
    engine.StepFrames(1);
    EXPECT_TRUE(DealtIds() == Ids(deals[0]) || DealtIds() == Ids(deals[1]));
    EXPECT_FALSE(stage->solitaire->GetSolution().empty());
    EXPECT_TRUE(scene.Called("HideComplete"));
}

TEST_F(DealsTest, RestartDealsTheSameCardsAndForgetsTheGame) {
    DealRun();
    const auto solution = stage->solitaire->GetSolution();
    Tap(IdOf(1, SPADES));
    stage->OnClickDeck();
    StepSeconds(3);
    stage->OnRestartPressed();
    EXPECT_EQ(view.calls.back(), "Restart 52");
    EXPECT_EQ(stage->solitaire->GetStartingCardsId(), Ids(deals[0]));
    EXPECT_EQ(stage->solitaire->DeckRestCardsCount(), 24);
    EXPECT_EQ(stage->managerLogic->score, 0);
    EXPECT_EQ(stage->managerLogic->moves, 0);
    EXPECT_EQ(stage->managerLogic->timer, 0.0f);
    EXPECT_FALSE(stage->executor.HasCommands());
    EXPECT_FALSE(settings->isGameStarted);
    EXPECT_EQ(stage->solitaire->GetSolution(), solution);
}

// A new deal from any path starts with an empty history: an undo must never reach the replaced deal.
TEST_F(DealsTest, ChangedScoringDealsANewLineWithAnEmptyHistory) {
    GameFlowDispatcher* flow = rt::GameObject::Create("Flow")->AddComponent<GameFlowDispatcher>(stage);
    engine.StepFrames(2);
    Tap(IdOf(1, SPADES));
    ASSERT_TRUE(stage->executor.HasCommands());
    settings->isCriticalChanges = true;
    settings->calendarData = {"", ""};
    flow->FromSettingsToGame();
    engine.StepFrames(1);
    EXPECT_FALSE(settings->isCriticalChanges);
    EXPECT_FALSE(stage->executor.HasCommands());
    EXPECT_FALSE(settings->calendarData[0].empty());
    const auto before = view.calls.size();
    stage->OnUndoPressed();
    EXPECT_EQ(view.calls.size(), before);
}

TEST_F(DealsTest, LeavingTheTableGoesToTheMenuOrBackToTheCalendar) {
    GameFlowDispatcher* flow = rt::GameObject::Create("Flow")->AddComponent<GameFlowDispatcher>(stage);
    engine.StepFrames(2);
    stage->OnBackToMenuPressed();
    EXPECT_TRUE(settings->isMenu);
    EXPECT_FALSE(scene.Called("ShowCalendar"));

    flow->FromCalendarToGame();
    engine.StepFrames(1);
    EXPECT_TRUE(settings->isCalendarGame);
    Tap(IdOf(1, SPADES));
    stage->OnBackToMenuPressed();
    EXPECT_TRUE(scene.Called("ShowCalendar"));
    // The daily challenge stays on the table, started, until a day played from the calendar replaces it.
    EXPECT_TRUE(settings->isCalendarGame);
    EXPECT_TRUE(settings->isGameStarted);
}

// Going to the calendar and closing it without playing a day: the same game, counted once, its moves and undo
// history kept.
TEST_F(DealsTest, AGameLeftForTheCalendarIsTheSameGameWhenTheCalendarClosesUnplayed) {
    GameFlowDispatcher* flow = rt::GameObject::Create("Flow")->AddComponent<GameFlowDispatcher>(stage);
    engine.StepFrames(2);
    Tap(IdOf(1, SPADES));
    const int played = stats->gamesPlayed[0];
    const int moves = stage->managerLogic->moves;
    const int losses = stats->currentLosingStreak[0];
    stage->OnDailyChallengePressed();
    ASSERT_TRUE(stage->HasLiveGame());
    flow->FromCalendarClosed();
    engine.StepFrames(2);
    EXPECT_EQ(stage->managerLogic->moves, moves);
    EXPECT_EQ(stats->currentLosingStreak[0], losses);
    EXPECT_TRUE(settings->isGameStarted);
    stage->OnUndoPressed();
    EXPECT_EQ(stage->managerLogic->moves, moves + 1);
    stage->OnClickDeck();
    engine.StepFrames(2);
    EXPECT_EQ(stats->gamesPlayed[0], played);
}

// Closing the calendar with no game left to play on (the daily challenge just won and its HUD hidden) brings
// the HUD back and deals a new game in the current mode, never a dead table.
TEST_F(DealsTest, ClosingTheCalendarAfterAWinDealsANewGameWithItsHUD) {
    GameFlowDispatcher* flow = rt::GameObject::Create("Flow")->AddComponent<GameFlowDispatcher>(stage);
    engine.StepFrames(2);
    settings->isCalendarGame = true;
    stage->managerLogic->isGameWin = true;
    scene.calls.clear();
    ASSERT_FALSE(stage->HasLiveGame());
    flow->FromCalendarClosed();
    engine.StepFrames(2);
    EXPECT_TRUE(scene.Called("ShowLayout"));
    EXPECT_TRUE(scene.Called("RemoveCards"));
    EXPECT_FALSE(settings->isCalendarGame);
    EXPECT_FALSE(stage->managerLogic->isGameWin);
    EXPECT_TRUE(stage->HasLiveGame());
}

} // namespace
