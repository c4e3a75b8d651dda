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
    EXPECT_FALSE(settings->isCalendarGame);
    EXPECT_FALSE(settings->isGameStarted);
}

} // namespace
