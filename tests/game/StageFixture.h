/*
 * Builds a headless game table for tests that drive the stage manager. One recording scene answers
 * for the HUD, view helper, sound and pop-ups, so a test can read back what the stage asked of
 * them. A deal travels as text: the StageText helpers write cards and solution steps as
 * star-separated records, which go into the settings' calendarData before a new game is started.
 * SetUp puts the preference store, settings and statistics in place before the stage is created,
 * and TearDown destroys the stage while they still exist.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commands/CommandLinks.h"
#include "commands/CommandListUpdater.h"
#include "game/StageManager.h"
#include "persistence/GameSettings.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/HeadlessBackend.h"
#include "runtime/platform/LogCapture.h"
#include "runtime/platform/MemoryPreferenceBacking.h"
#include "runtime/platform/PreferenceStore.h"
#include "stats/StatsSettings.h"
#include "tests/commands/DealFixture.h"
#include "tests/commands/RecordingView.h"

// Everything around the table that only writes down what it was asked.
class RecordingScene : public IHUDController, public IStageViewHelper, public ISound, public IPopUpManager {
public:
    void ResetStatusBars() override { calls.push_back("ResetStatusBars"); }
    void SetMove(int move) override { shownMoves = move; }
    void SetTime(int time) override { shownTime = time; }
    void SetScore(int score) override { shownScore = score; }
    void VisibleButtonComplete(bool visible) override {
        calls.push_back(visible ? "ShowComplete" : "HideComplete");
        completeShown = visible;
    }
    // The action is stored, not run, so a test fires the trigger itself by calling the trigger
    // field. A later call replaces the earlier action.
    void setTrigger(bool isFull, std::function<void()> action) override {
        calls.push_back(isFull ? "TriggerFull" : "TriggerLess");
        trigger = std::move(action);
    }
    void HideTrigger() override { calls.push_back("HideTrigger"); }
    void VisibleLayout(bool visible) override { calls.push_back(visible ? "ShowLayout" : "HideLayout"); }
    void SetSolutionLayout(bool isSet) override { calls.push_back(isSet ? "SolutionLayout" : "PlayLayout"); }

    void RemoveCards() override { calls.push_back("RemoveCards"); }
    void ResetView() override { calls.push_back("ResetView"); }
    void SetDeckImage(bool canTurn) override { deckCanTurn = canTurn; }
    void SetSpeed(MovementSpeed value) override { speed = value; }
    // The end callback is held back, so the automatic move stays unfinished until the test calls
    // autoMoveEnd. StopAutoMove leaves the stored callback in place.
    void AutoMoveCard(std::function<void()> onEnd) override {
        calls.push_back("AutoMoveCard");
        autoMoveEnd = std::move(onEnd);
    }
    void StopAutoMove() override { calls.push_back("StopAutoMove"); }
    bool IsDealing() const override { return dealing; }
    // Runs the follow-up at once instead of after an animation. The check is needed because
    // calling an empty std::function throws.
    void ShowDance(std::function<void()> action) override {
        calls.push_back("ShowDance");
        if (action) action();
    }

    // Sounds go into their own list, so Called does not find them.
    void Up() override { sounds.push_back("Up"); }
    void Down() override { sounds.push_back("Down"); }
    void Win() override { sounds.push_back("Win"); }
    void Claps() override { sounds.push_back("Claps"); }
    void TouchCard() override { sounds.push_back("TouchCard"); }
    void MissCard() override { sounds.push_back("MissCard"); }

    void Close() override { calls.push_back("Close"); }
    void ShowSettings() override { calls.push_back("ShowSettings"); }
    void ShowCalendar() override { calls.push_back("ShowCalendar"); }
    void ShowStats() override { calls.push_back("ShowStats"); }
    // Title and text become one entry, "Dialog TITLE: text", which is the string to give to
    // Called. The buttons of the latest dialog replace earlier ones, and a test presses one by
    // running its callback.
    void ShowDialog(const std::string& title, const std::string& text, std::vector<Button> buttons) override {
        calls.push_back("Dialog " + title + ": " + text);
        dialogButtons = std::move(buttons);
    }
    void ShowWin(std::function<void()> action) override {
        calls.push_back("ShowWin");
        if (action) action();
    }
    // The entry is put together from the two flags: a won daily game gives "Result daily won", a
    // lost ordinary one "Result lost".
    void ShowGameResult(bool isCalendarGame, bool isGameWin) override {
        calls.push_back(std::string("Result") + (isCalendarGame ? " daily" : "") + (isGameWin ? " won" : " lost"));
    }

    // Compares whole entries and looks through everything since the list was last cleared, so a
    // test that plays several deals has to clear calls between them.
    bool Called(const std::string& call) const {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }

    std::vector<std::string> calls;
    std::vector<std::string> sounds;
    std::vector<Button> dialogButtons;
    std::function<void()> trigger;
    std::function<void()> autoMoveEnd;
    bool dealing = false;
    // These keep just the last value shown; their setters add nothing to calls.
    int shownMoves = 0, shownTime = 0, shownScore = 0;
    bool completeShown = false;
    bool deckCanTurn = true;
    MovementSpeed speed = MovementSpeed::Deal;
};

namespace StageText {

// Writes id:rank:suit:open per card with a star between cards, so a closed card 7 of rank 7 and
// suit 0 followed by an open card 8 of rank 8 gives "7:7:0:0*8:8:0:1". No cards give an empty
// text.
inline std::string Deck(const std::vector<SolitaireEngine::Card>& cards) {
    std::string text;
    for (const auto& card : cards) {
        if (!text.empty()) text += "*";
        text += std::to_string(card.id) + ":" + std::to_string(card.rank) + ":" + std::to_string(card.suit) + ":" +
                (card.isOpened ? "1" : "0");
    }
    return text;
}

// The action is written as its enum number, so the text depends on the order of the enum's values.
inline std::string Solution(const std::vector<SolitaireEngine::ContractCommand>& commands) {
    std::string text;
    for (const auto& command : commands) {
        if (!text.empty()) text += "*";
        text += std::to_string(static_cast<int>(command.action)) + ":" + std::to_string(command.idFrom) + ":" +
                std::to_string(command.idTo);
    }
    return text;
}

} // namespace StageText

// A headless game scene: the stage manager on the engine's own table with a recording board, HUD and pop-ups,
// an in-memory preference store, fresh settings and statistics, dealt the run deal of the chosen draw mode.
class StageFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The replaced store is kept so that TearDown can put it back for later tests in the same
        // process.
        previousStore = rt::platform::PreferenceStore::ReplaceCurrent(std::make_unique<rt::platform::PreferenceStore>(
            std::make_unique<rt::platform::MemoryPreferenceBacking>()));
        settings = std::make_shared<GameSettings>();
        settings->isStandardSet = true;
        settings->isOneCardSet = true;
        settings->isAutoTapMoveSet = true;
        settings->isAutoCompleteSet = true;
        GameSettings::SetInstance(settings);
        stats = std::make_unique<StatsSettings>();
        rt::GameObject::Create("Updater")->AddComponent<CommandListUpdater>();
        StageLinks links;
        links.viewer = &view;
        links.view = &scene;
        links.hud = &scene;
        links.sound = &scene;
        links.popUps = &scene;
        stage = rt::GameObject::Create(StageManager::OBJECT_NAME)->AddComponent<StageManager>(links);
        // Gives the new components one frame before the test body starts.
        engine.StepFrames(1);
    }

    // The stage goes first, while settings, statistics and the in-memory store are still there for
    // anything its destruction touches. The store is restored last.
    void TearDown() override {
        CommandLinks::SetContinueModeGame(nullptr);
        rt::GameObject::DestroyImmediate(stage->gameObject);
        stats.reset();
        GameSettings::SetInstance(nullptr);
        rt::platform::PreferenceStore::ReplaceCurrent(std::move(previousStore));
    }

    // Index 0 of calendarData takes the deck and index 1 the solution; both must be set before
    // OnNewGame.
    void Deal(const std::vector<SolitaireEngine::Card>& deck,
              const std::vector<SolitaireEngine::ContractCommand>& solution) {
        settings->calendarData = {StageText::Deck(deck), StageText::Solution(solution)};
        stage->OnNewGame();
        engine.StepFrames(1);
    }
    // The draw mode is read here, so a test changes isOneCardSet before calling this.
    void DealRun() {
        const bool drawThree = !settings->isOneCardSet;
        Deal(DealFixture::RunDeal(drawThree), DealFixture::RunSolution(drawThree));
    }

    // Plays engine steps at once through the builder, kept for undo as player moves are.
    void Play(const std::vector<SolitaireEngine::ContractCommand>& steps) {
        // Each step is converted and executed before the next one is converted, so the builder
        // works from the table the earlier steps left.
        for (const auto& step : steps) {
            for (auto& command : stage->commandBuilder->ConvertContractCommandToICommand({step}, settings->isOneCardSet))
                stage->executor.Execute(std::move(command), true);
        }
    }
    // The parent is looked up at the moment of the tap, so Tap passes the card's current place
    // even after earlier moves.
    int ParentOf(int id) const { return stage->solitaire->GetParentID(id); }
    void Tap(int id) { stage->OnClickCard(id, ParentOf(id)); }
    void StepSeconds(double seconds) { engine.StepSeconds(seconds); }
    int Type() const { return stage->managerLogic->GetSolitaireType(); }

    // Declared first, so it is constructed before the other members and destroyed after them.
    rt::Engine engine{std::make_unique<rt::HeadlessBackend>()};
    std::shared_ptr<GameSettings> settings;
    std::unique_ptr<StatsSettings> stats;
    RecordingView view;
    RecordingScene scene;
    // Not owned here: it belongs to its game object and is invalid once TearDown has destroyed
    // that.
    StageManager* stage = nullptr;

private:
    std::unique_ptr<rt::platform::PreferenceStore> previousStore;
};
