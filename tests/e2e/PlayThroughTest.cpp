#include "calendar/CalendarIOManager.h"
#include "engine/ContractCommand.h"
#include "game/StageManager.h"
#include "persistence/GameSettings.h"
#include "tests/e2e/GameSession.h"
#include "ui/StringsConvert.h"

#include <string>
#include <vector>

namespace {

using SolitaireEngine::ContractCommand;

constexpr int DAILY_DAY = 12;
constexpr int DAILY_MONTH = 3;
constexpr int DAILY_YEAR = 2026;

class PlayThroughTest : public GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        StartGame();
        Wait(DEAL_SECONDS);
        ASSERT_NE(StageManager::Instance(), nullptr);
        ASSERT_TRUE(StageManager::Instance()->solitaire);
    }
};

TEST_F(PlayThroughTest, DealDrawTapDragUndoAndHint) {
    EXPECT_EQ(Moves(), "Moves:0");
    EXPECT_EQ(TextOf("TextGameMode"), "WINNING");
    const std::string dealt = Table();
    int moves = 0;

    // Draw from the stock until some card can move (the first draw always counts).
    ContractCommand free;
    do {
        Run(TAP_STOCK);
        EXPECT_EQ(Moves(), "Moves:" + std::to_string(++moves));
        free = FreeMove();
    } while (free.action != ContractCommand::State::Move && moves < MAX_DRAWS);
    ASSERT_EQ(free.action, ContractCommand::State::Move) << "nothing to move after " << moves << " draws";
    EXPECT_NE(Table(), dealt);

    // A move by tap: the card goes where the rules send it.
    int lastCard = free.idFrom;
    int lastParent = ParentId(lastCard);
    Run("tap \"" + CardName(lastCard) + "\"\nwait 0.5\n");
    EXPECT_EQ(Moves(), "Moves:" + std::to_string(++moves));
    EXPECT_NE(ParentId(lastCard), lastParent);

    // A move by drag onto the card or pile a hint names, when the table offers one.
    if (ContractCommand drag = FreeMove(); drag.action == ContractCommand::State::Move) {
        lastCard = drag.idFrom;
        lastParent = ParentId(lastCard);
        DragCard(drag.idFrom, drag.idTo);
        Wait(SETTLE_SECONDS);
        EXPECT_EQ(ParentId(drag.idFrom), drag.idTo);
        EXPECT_EQ(Moves(), "Moves:" + std::to_string(++moves));
    }

    // Undo puts the last moved card back.
    Run("tap ButtonUndo\nwait 0.5\n");
    EXPECT_EQ(ParentId(lastCard), lastParent);

    // A hint shows a move and changes nothing on the table.
    const std::string before = Table();
    const std::string out = Run("tap ButtonHint\nwait 0.3\n");
    Shot("hint");
    Wait(1.2f);
    EXPECT_NE(out.find("hit \"ButtonHint\""), std::string::npos) << out;
    EXPECT_EQ(Table(), before);

    // The game was heard: card touches, the hint and the undo buttons.
    for (const char* clip : {"touchCard", "hintCard", "undoCard"})
        EXPECT_TRUE(WasPlayed(clip)) << clip;

    // The settings record holds the deal being played.
    const std::string stored = Run("pref Setting\n");
    EXPECT_NE(stored.find("\"data1\":\"" + Deal()[0] + "\""), std::string::npos) << stored;
    EXPECT_NE(stored.find("\"isSoundSet\":true"), std::string::npos);
}

TEST_F(PlayThroughTest, TheStoredSolutionPlayedByHandWinsAndTheResultLeadsToANewDeal) {
    const auto deal = Deal();
    PlaySolutionByHand();
    ASSERT_TRUE(Stage().managerLogic->isGameWin) << Moves();

    // The win pop-up and the dance, which a tap ends; then the result window with this game against the
    // records.
    Wait(6);
    Run("tap TriggerFull\nwait 1\n");
    rt::GameObject* newGame = Find("Result New Game");
    Shot("result");
    ASSERT_NE(newGame, nullptr);
    // This game's score, time and moves; a first win is also the record of its type.
    const ManagerLogic& logic = *Stage().managerLogic;
    const std::string time =
        ConvertSolitary::StringsConvert::ConvertToMinutesSeconds(static_cast<long long>(logic.timer));
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"ResultRow SCORE", std::to_string(logic.score)},
        {"ResultRow TIME", time},
        {"ResultRow MOVES", std::to_string(logic.moves)}};
    for (const auto& [row, value] : rows) {
        SCOPED_TRACE(row);
        rt::GameObject* line = Find(row);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(LabelOf(line->FindDescendant("Current")), value);
        EXPECT_EQ(LabelOf(line->FindDescendant("Best")), value);
    }
    Run("tap \"Result New Game\"\nwait 3\n");
    EXPECT_NE(Deal()[0], deal[0]);
    EXPECT_EQ(Moves(), "Moves:0");
    EXPECT_EQ(TextOf("TextGameMode"), "WINNING");
    EXPECT_FALSE(Stage().managerLogic->isGameWin);
    // A deal after the first one is dealt with its sound.
    EXPECT_TRUE(WasPlayed("startNew"));
}

TEST_F(PlayThroughTest, AWonDailyChallengeShowsTheDailyResultMarksTheDayAndContinuesToTheCalendar) {
    GameSettings& settings = GameSettings::Instance();
    settings.isCalendarGame = true;
    settings.calendarGameDay = DAILY_DAY;
    settings.calendarGameMonth = DAILY_MONTH;
    settings.calendarGameYear = DAILY_YEAR;
    PlaySolutionByHand();
    ASSERT_TRUE(Stage().managerLogic->isGameWin) << Moves();

    Wait(6);
    Run("tap TriggerFull\nwait 1\n");
    ASSERT_NE(Find("Scroll Continue"), nullptr);
    EXPECT_EQ(TextOf("DailyDate"), "MARCH 12");
    EXPECT_NE(Find("WinLogo"), nullptr);
    const std::string day = CalendarIOManager::RankingKey(DAILY_DAY - 1, DAILY_MONTH, DAILY_YEAR);
    EXPECT_NE(Run("pref \"" + day + "\"\n").find("= 1"), std::string::npos);

    Run("tap \"Scroll Continue\"\nwait 1\n");
    EXPECT_EQ(Find("Scroll Continue"), nullptr);
    EXPECT_NE(Find("CalendarScreen"), nullptr);

    // The back key closes the calendar onto a new live game with its HUD, not the table the win emptied.
    Run("key Escape\nwait 2.5\n");
    EXPECT_EQ(Find("CalendarScreen"), nullptr);
    EXPECT_TRUE(Stage().HasLiveGame());
    EXPECT_NE(Find("ButtonNewGame"), nullptr);
    Run(TAP_STOCK);
    EXPECT_EQ(Moves(), "Moves:1");
}

TEST_F(PlayThroughTest, SolutionPlaybackAtTripleSpeedEndsInTheDoneDialogAndRestartDealsTheSameCards) {
    const std::string dealt = Table();
    // The solution costs a rewarded video, watched to its end.
    Run(std::string("tap ButtonSolution\n") + WATCH_VIDEO + "wait 1.5\ntap ButtonX3Solution\n");
    Shot("solution-playback");
    for (int second = 0; second < 600 && Find("Dialog Restart") == nullptr; ++second)
        Wait(1);
    ASSERT_NE(Find("Dialog Restart"), nullptr) << "no DONE dialog";
    EXPECT_EQ(TextOf("DialogTitle"), "DONE");
    Shot("solution-done");
    EXPECT_NE(Table(), dealt);
    Run("wait 1\ntap \"Dialog Restart\"\nwait 3\n"); // once the dialog has slid in
    EXPECT_EQ(Table(), dealt);
    EXPECT_EQ(Moves(), "Moves:0");
    EXPECT_FALSE(Stage().managerLogic->isGameWin);
}

} // namespace
