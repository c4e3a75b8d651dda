#include "calendar/CalendarIOManager.h"
#include "calendar/SolutionAsset.h"
#include "commands/CommandLinks.h"
#include "commands/CommandListUpdater.h"
#include "game/DebugGame.h"
#include "game/StageManager.h"
#include "persistence/ContinueModeGame.h"
#include "app/ContinueModeScene.h"
#include "persistence/GameProgress.h"
#include "persistence/PlayerPrefAPI.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/HeadlessBackend.h"
#include "runtime/platform/LogCapture.h"
#include "runtime/platform/MemoryPreferenceBacking.h"
#include "runtime/platform/PreferenceStore.h"
#include "runtime/platform/TextResource.h"
#include "stats/StatsSettings.h"
#include "tests/game/StageFixture.h"
#include "view/board/BoardLinks.h"
#include "view/board/BoardScene.h"
#include "view/board/CardItem.h"
#include "view/board/CardItemsDeck.h"
#include "view/board/SolitaireStageViewHelperClass.h"
#include "view/board/StageView.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using SolitaireEngine::ContractCommand;
using SolitaireEngine::IDebugCardInfo;
using Disk = rt::platform::PreferenceBacking::Values;

// The running numbers the board saves with each settled card.
class StageStatus : public IBoardGameStatus {
public:
    int Moves() const override { return stage ? stage->managerLogic->moves : 0; }
    int ClockSeconds() const override { return stage ? static_cast<int>(stage->managerLogic->timer) : 0; }
    int Score() const override { return stage ? stage->managerLogic->score : 0; }
    StageManager* stage = nullptr;
};

std::string Line(const std::string& text) {
    return !text.empty() && text.back() == '\r' ? text.substr(0, text.size() - 1) : text;
}

// A table card by card, in id order, as readable lines.
std::vector<std::string> Dump(std::vector<IDebugCardInfo> cards) {
    std::sort(cards.begin(), cards.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    std::vector<std::string> lines;
    for (const auto& card : cards)
        lines.push_back(card.ToString());
    return lines;
}

// One run of the app on a data folder: start-up, the table scene with the real board, stage manager,
// consistency checks and match-resume record, and the first deal (or the rebuild of the saved match).
class AppRun {
    // The run's log lines stay out of the test output.
    rt::platform::LogCapture log;

public:
    // From the table scene's first frame to a dealt or rebuilt game.
    static constexpr float START_SECONDS = 3.5f;

    explicit AppRun(const Disk& disk, bool drawThree) {
        auto owned = std::make_unique<rt::platform::MemoryPreferenceBacking>(disk);
        backing = owned.get();
        previousStore = rt::platform::PreferenceStore::ReplaceCurrent(
            std::make_unique<rt::platform::PreferenceStore>(std::move(owned)));
        engine = std::make_unique<rt::Engine>(std::make_unique<rt::HeadlessBackend>(rt::Vector2{1080, 1920}));
        settings = GameSettings::FromAssetJson(rt::platform::TextResource::Load("GameSettings.json"));
        GameSettings::SetInstance(settings);
        GameProgress(
            [] {
                return LocalDate{2026, 3, 14};
            },
            [] { return std::string("device-id"); })
            .InitPlayerPref();
        settings->isOneCardSet = !drawThree;
        settings->isAutoTapMoveSet = true;
        settings->isStandardSet = true;
        if (settings->calendarData[0].empty()) {
            // The first prepared deal of the draw mode, so that every run of the test plays the same game.
            SolutionAsset asset(drawThree ? settings->textAssetThreeCards.Text()
                                          : settings->textAssetOneCard.Text());
            settings->calendarData = {Line(asset.TxtLines().at(0)), Line(asset.TxtLines().at(1))};
        }
        stats = std::make_unique<StatsSettings>();
        stats->Load();

        objects = BoardScene::Build();
        board = objects.board;
        rt::GameObject::Create("Updater")->AddComponent<CommandListUpdater>();
        debug = rt::GameObject::Create("Debug")->AddComponent<DebugGame>();
        StageLinks links;
        links.viewer = objects.stageView;
        links.view = board;
        links.hud = &scene;
        links.sound = &scene;
        links.popUps = &scene;
        links.board = board;
        links.boardDebug = board;
        stage = rt::GameObject::Create(StageManager::OBJECT_NAME)->AddComponent<StageManager>(links);
        board->manager = stage;
        objects.deck->manager = stage;
        status.stage = stage;
        BoardLinks::SetGameStatus(&status);
        record = ContinueModeScene::Build(*stage, *board);

        engine->StepFrames(1);
        stage->OnNewGame();
        // Deal or rebuild, the start-up guard and the consistency checker's first look.
        engine->StepSeconds(START_SECONDS);
    }

    ~AppRun() {
        engine.reset();
        CommandLinks::SetContinueModeGame(nullptr);
        BoardLinks::SetMatchRecord(nullptr);
        BoardLinks::SetGameStatus(nullptr);
        stats.reset();
        GameSettings::SetInstance(nullptr);
        rt::platform::PreferenceStore::ReplaceCurrent(std::move(previousStore));
    }

    // What has reached the disk: all a killed process leaves behind.
    Disk Committed() const { return backing->Committed(); }
    int Commits() const { return backing->CommitCount(); }
    // A normal close, which commits what is pending.
    Disk Closed() {
        rt::platform::PreferenceStore::Current().Save();
        return backing->Committed();
    }

    void Settle() { engine->StepSeconds(1.2); }
    std::vector<std::string> BoardCards() const { return Dump(board->GetAllCards()); }
    std::vector<std::string> EngineCards() const { return Dump(stage->solitaire->GetAllCards()); }

    void Tap(int id) {
        board->clickByCard(board->getCardById(id));
        ++done["tap"];
    }
    void Drop(int id, int onto) {
        board->isNewGame = false;
        stage->OnDropCard(id, board->getCardById(id)->parentCard->Id, {onto}, nullptr);
        ++done["drop"];
    }
    void Stock() {
        const bool empty = stage->solitaire->IsDeckEmpty();
        objects.deck->OnStockTouched();
        ++done[empty ? "recycle" : "draw"];
    }
    void Undo() {
        stage->OnUndoPressed();
        ++done["undo"];
    }

    // Plays `count` actions of every kind in turn where the table allows: tap move, drop, draw or recycle,
    // undo; the stock has three turns in six, so that the waste is recycled in either draw mode.
    void Play(int count) {
        for (int i = 0; i < count; ++i) {
            std::vector<ContractCommand> moves;
            for (const auto& hint : stage->GetHints()) {
                if (hint.Action() == ContractCommand::State::Move)
                    moves.push_back(hint);
            }
            const int kind = i % 6;
            if (kind == 5 && stage->executor.HasCommands()) {
                Undo();
            } else if (kind == 0 && !moves.empty()) {
                Tap(moves.front().IdFrom());
            } else if (kind == 2 && !moves.empty()) {
                Drop(moves.front().IdFrom(), moves.front().IdTo());
            } else {
                Stock();
            }
            Settle();
        }
    }

    // Plays the deal's stored solution as a player would, each step settled but the last: that one ends with
    // its own frame, the winning move just made.
    void PlaySolution() {
        const auto solution = stage->solitaire->GetSolution();
        for (std::size_t i = 0; i < solution.size(); ++i) {
            const ContractCommand& step = solution[i];
            if (step.Action() == ContractCommand::State::Move)
                Drop(step.IdFrom(), step.IdTo());
            else if (step.Action() != ContractCommand::State::TurnCard &&
                     step.Action() != ContractCommand::State::Nothing)
                Stock();
            if (i + 1 < solution.size())
                Settle();
        }
        engine->StepFrames(1);
    }

    std::unique_ptr<rt::Engine> engine;
    std::shared_ptr<GameSettings> settings;
    std::unique_ptr<StatsSettings> stats;
    BoardScene::Objects objects;
    SolitaireStageViewHelperClass* board = nullptr;
    DebugGame* debug = nullptr;
    StageManager* stage = nullptr;
    ContinueModeGame* record = nullptr;
    RecordingScene scene;
    StageStatus status;
    std::map<std::string, int> done;

private:
    rt::platform::MemoryPreferenceBacking* backing = nullptr;
    std::unique_ptr<rt::platform::PreferenceStore> previousStore;
};

class ResumeFlowTest : public ::testing::TestWithParam<bool> {};

// Play, close (or be killed), start again: the same table on the board and in the rules engine, the numbers
// carried on, and undo back to the deal on both.
TEST_P(ResumeFlowTest, AMatchSurvivesARestartAndUndoesBackToTheDeal) {
    const bool killed = GetParam();
    for (const bool drawThree : {false, true}) {
        SCOPED_TRACE(drawThree ? "Draw 3" : "Draw 1");
        Disk disk;
        std::vector<std::string> dealt, played;
        StatusInMatch saved;
        std::size_t history = 0;
        {
            AppRun first(disk, drawThree);
            dealt = first.BoardCards();
            first.Play(drawThree ? 40 : 90);
            for (const char* kind : {"tap", "drop", "draw", "recycle", "undo"})
                EXPECT_GE(first.done[kind], 1) << kind;
            ASSERT_EQ(first.debug->MachedCardsCount(), DebugGame::CARD_COUNT);
            played = first.BoardCards();
            ASSERT_NE(played, dealt);
            // The status saved when the last card settled: the clock and its time penalty have run on since.
            saved = first.record->statusInMatch;
            EXPECT_EQ(saved.move, first.stage->managerLogic->moves);
            EXPECT_NEAR(saved.timer, first.stage->managerLogic->timer, 3.0);
            history = first.record->dataUserClickCard.dataCardResumes.size();
            disk = killed ? first.Committed() : first.Closed();
        }
        AppRun second(disk, drawThree);
        EXPECT_TRUE(second.record->LoadSuccess());
        EXPECT_EQ(second.BoardCards(), played);
        EXPECT_EQ(second.EngineCards(), played);
        EXPECT_EQ(second.debug->MachedCardsCount(), DebugGame::CARD_COUNT);
        EXPECT_EQ(second.stage->managerLogic->moves, saved.move);
        // The resumed game is under way: its clock goes on from the saved one as soon as it is rebuilt.
        EXPECT_GE(static_cast<int>(second.stage->managerLogic->timer), saved.timer);
        EXPECT_LE(second.stage->managerLogic->timer, saved.timer + AppRun::START_SECONDS);
        EXPECT_EQ(second.stage->managerLogic->score, saved.score);
        EXPECT_EQ(second.scene.shownMoves, saved.move);
        EXPECT_EQ(second.scene.shownTime, static_cast<int>(second.stage->managerLogic->timer));

        for (std::size_t i = 0; i < history; ++i) {
            second.Undo();
            second.Settle();
        }
        EXPECT_FALSE(second.stage->executor.HasCommands());
        EXPECT_EQ(second.BoardCards(), dealt);
        EXPECT_EQ(second.EngineCards(), dealt);
        EXPECT_EQ(second.debug->MachedCardsCount(), DebugGame::CARD_COUNT);
    }
}

INSTANTIATE_TEST_SUITE_P(ClosedOrKilled, ResumeFlowTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Killed" : "Closed"; });

std::string Stored(const Disk& disk, const std::string& key) {
    const auto found = disk.find(key);
    return found == disk.end() ? "" : std::get<std::string>(found->second);
}

// Each start that resumes the match goes on with the same game: it was booked as played at its first action
// and is not booked again, however often the app is closed or killed.
TEST(ResumeFlowStartTest, AResumedMatchIsBookedAsPlayedOnce) {
    Disk disk;
    for (int run = 0; run < 4; ++run) {
        SCOPED_TRACE(run);
        AppRun app(disk, false);
        app.Play(4);
        const auto type = static_cast<std::size_t>(app.stage->managerLogic->GetSolitaireType());
        EXPECT_EQ(app.stats->gamesPlayed.at(type), 1);
        disk = run % 2 == 0 ? app.Closed() : app.Committed();
    }
}

// What the player saw when the app went away comes back: the clock and the time penalty that ran after the last
// settled card, and moves made by the stock alone.
TEST(ResumeFlowStartTest, TheClockPenaltiesAndStockMovesAfterTheLastSettledCardAreResumed) {
    Disk disk;
    int moves = 0, score = 0, clock = 0;
    {
        AppRun first(disk, false);
        first.Play(4);
        first.Stock();
        first.Stock();
        first.Settle();
        // Idle for 25 s: two time penalties in standard scoring.
        const int before = first.stage->managerLogic->score;
        first.engine->StepSeconds(25);
        moves = first.stage->managerLogic->moves;
        score = first.stage->managerLogic->score;
        clock = static_cast<int>(first.stage->managerLogic->timer);
        ASSERT_LT(score, before);
        disk = first.Committed();
    }
    AppRun second(disk, false);
    EXPECT_EQ(second.stage->managerLogic->moves, moves);
    EXPECT_EQ(second.stage->managerLogic->score, score);
    EXPECT_GE(second.stage->managerLogic->timer, clock - ContinueModeGame::CLOCK_SAVE_SECONDS);
}

// Killed in the frame after the winning move, long before the win pop-up: the win is on disk with the finished
// table, booked once (statistics, and the day of a daily challenge). The next start shows that game's result and
// no table to play on, and forgets it, so the start after it deals a new game; nothing is booked again.
TEST(ResumeFlowStartTest, AWinKilledRightAfterTheWinningMoveIsBookedOnce) {
    const std::string day = CalendarIOManager::RankingKey(8, 3, 2026);
    for (const bool daily : {false, true}) {
        SCOPED_TRACE(daily ? "daily challenge" : "ordinary game");
        const auto expectBookedOnce = [](const AppRun& app) {
            const auto type = static_cast<std::size_t>(app.stage->managerLogic->GetSolitaireType());
            EXPECT_EQ(app.stats->gamesPlayed.at(type), 1);
            EXPECT_EQ(app.stats->gamesWon.at(type), 1);
            EXPECT_EQ(app.stats->currentWinningStreak.at(type), 1);
            EXPECT_EQ(app.stats->currentLosingStreak.at(type), 0);
        };
        Disk disk;
        int score = 0;
        {
            AppRun first(disk, false);
            if (daily) {
                first.settings->isCalendarGame = true;
                first.settings->calendarGameDay = 9;
                first.settings->calendarGameMonth = 3;
                first.settings->calendarGameYear = 2026;
                first.settings->calendarTryEarnPoints = 1;
            }
            first.PlaySolution();
            ASSERT_TRUE(first.stage->solitaire->IsComplete());
            EXPECT_FALSE(first.scene.Called("ShowWin"));
            score = first.stage->managerLogic->score;
            disk = first.Committed();
        }
        EXPECT_EQ(disk.count(day) == 1 && std::get<int>(disk.at(day)) == 1, daily);
        {
            AppRun second(disk, false);
            expectBookedOnce(second);
            EXPECT_TRUE(second.stage->managerLogic->isGameWin);
            EXPECT_EQ(second.stage->managerLogic->score, score);
            EXPECT_TRUE(second.scene.Called(daily ? "Result daily won" : "Result won"));
            EXPECT_TRUE(second.scene.Called("HideLayout"));
            EXPECT_FALSE(second.scene.Called("ShowWin"));
            second.Settle();
            expectBookedOnce(second);
            disk = second.Committed();
        }
        EXPECT_EQ(Stored(disk, PlayerPrefAPI::KEY_DATA_IN_MATCH), "");
        AppRun third(disk, false);
        EXPECT_FALSE(third.record->HasDataInMatch());
        EXPECT_FALSE(third.stage->managerLogic->isGameWin);
        expectBookedOnce(third);
    }
}

// Each action of the player reaches the disk in one save at the end of its frame, whatever it changes besides the
// match (the settings record's count of turn-overs for a recycle, the statistics for the first action): a kill
// keeps all of it or none.
TEST(ResumeFlowStartTest, EachActionIsSavedInOneCommit) {
    AppRun app(Disk{}, false);
    std::map<std::string, int> checked;
    for (int i = 0; i < 60 && checked.size() < 3; ++i) {
        const bool recycle = app.stage->solitaire->IsDeckEmpty();
        const std::string kind = i == 0 ? "first" : recycle ? "recycle" : i % 5 == 4 ? "undo" : "draw";
        const int before = app.Commits();
        if (kind == "undo")
            app.Undo();
        else
            app.Stock();
        app.engine->StepFrames(1);
        if (kind != "draw") {
            EXPECT_EQ(app.Commits() - before, 1) << kind;
            ++checked[kind];
        }
        app.Settle();
    }
    EXPECT_EQ(checked.size(), 3u);
    EXPECT_EQ(app.settings->countDeckTurn, 1);
}

// Draws are the player's moves too: a game of nothing but draws comes back with its waste and its moves, whether
// it was quit or killed.
TEST(ResumeFlowStartTest, AGameOfDrawsOnlyIsKept) {
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed" : "quit");
        Disk disk;
        std::vector<std::string> played;
        {
            AppRun first(disk, true);
            first.Stock();
            first.Stock();
            // The frame of the second draw ends; its cards are still on their way to the waste.
            first.engine->StepFrames(1);
            played = first.BoardCards();
            disk = killed ? first.Committed() : first.Closed();
        }
        AppRun second(disk, true);
        ASSERT_TRUE(second.record->HasDataInMatch());
        EXPECT_EQ(second.BoardCards(), played);
        EXPECT_EQ(second.EngineCards(), played);
        EXPECT_EQ(second.stage->managerLogic->moves, 2);
    }
}

// A random shuffle stays labelled as one after a restart.
TEST(ResumeFlowStartTest, AResumedMatchKeepsItsMode) {
    Disk disk;
    {
        AppRun first(disk, false);
        first.settings->randomDeal = true;
        first.Play(4);
        disk = first.Committed();
    }
    AppRun second(disk, false);
    ASSERT_TRUE(second.record->HasDataInMatch());
    EXPECT_TRUE(second.settings->randomDeal);
}

TEST(ResumeFlowStartTest, AGameClosedBeforeItsFirstActionOrAfterAWinIsNotRebuilt) {
    Disk disk;
    {
        AppRun first(disk, false);
        first.Settle();
        disk = first.Closed();
    }
    EXPECT_EQ(Stored(disk, PlayerPrefAPI::KEY_DATA_IN_MATCH), "");
    {
        AppRun second(disk, false);
        EXPECT_FALSE(second.record->HasDataInMatch());
        second.Play(3);
        ASSERT_NE(Stored(second.Committed(), PlayerPrefAPI::KEY_DATA_IN_MATCH), "");
        // The win window forgets the saved match and the deal.
        second.record->ClearAllDataCard(true);
        disk = second.Committed();
    }
    EXPECT_EQ(Stored(disk, PlayerPrefAPI::KEY_DATA_IN_MATCH), "");
    EXPECT_NE(Stored(disk, PlayerPrefAPI::KEY_SETTING).find(R"("data1":"")"), std::string::npos);
    AppRun third(disk, false);
    EXPECT_FALSE(third.record->HasDataInMatch());
}

TEST(ResumeFlowStartTest, ARebuiltDailyChallengeClosedUntouchedStaysThatDaysMatch) {
    Disk disk;
    std::vector<std::string> played;
    {
        AppRun first(disk, true);
        first.settings->isCalendarGame = true;
        first.settings->calendarGameDay = 9;
        first.settings->calendarGameMonth = 3;
        first.settings->calendarGameYear = 2026;
        first.Play(6);
        played = first.BoardCards();
        disk = first.Closed();
    }
    {
        AppRun second(disk, true);
        EXPECT_EQ(second.BoardCards(), played);
        disk = second.Closed();
    }
    AppRun third(disk, true);
    EXPECT_TRUE(third.record->HasDataInMatch());
    EXPECT_EQ(third.BoardCards(), played);
    EXPECT_EQ(third.EngineCards(), played);
    EXPECT_TRUE(third.settings->isCalendarGame);
    EXPECT_EQ((LocalDate{third.settings->calendarGameYear, third.settings->calendarGameMonth,
                         third.settings->calendarGameDay}),
              (LocalDate{2026, 3, 9}));
}

TEST(ResumeFlowStartTest, AResumedMatchPlayedOnIsResumedAgainAndUndoesToTheDeal) {
    Disk disk;
    std::vector<std::string> dealt, played;
    {
        AppRun first(disk, false);
        dealt = first.BoardCards();
        first.Play(12);
        disk = first.Committed();
    }
    std::size_t history = 0;
    {
        AppRun second(disk, false);
        second.Play(12);
        played = second.BoardCards();
        history = second.record->dataUserClickCard.dataCardResumes.size();
        disk = second.Committed();
    }
    AppRun third(disk, false);
    EXPECT_EQ(third.BoardCards(), played);
    EXPECT_EQ(third.debug->MachedCardsCount(), DebugGame::CARD_COUNT);
    for (std::size_t i = 0; i < history; ++i) {
        third.Undo();
        third.Settle();
    }
    EXPECT_EQ(third.BoardCards(), dealt);
    EXPECT_EQ(third.EngineCards(), dealt);
}

} // namespace
