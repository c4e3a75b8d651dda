/*
 * Plays the daily challenge end to end through GameSession: taps by object name drive the running
 * game, and the checks read back the screen, the settings and the stored preferences. The fixture
 * pins the date before the game starts, and one helper walks from the main menu through the
 * calendar to the dealt table. The tests follow a day from its deal to its win, open the calendar
 * over an ordinary game, and answer the question that Vegas scoring raises.
 */
#include "calendar/CalendarIOManager.h"
#include "calendar/screen/CellView.h"
#include "game/StageManager.h"
#include "persistence/GameSettings.h"
#include "persistence/LocalDate.h"
#include "runtime/Text.h"
#include "runtime/platform/PreferenceStore.h"
#include "stats/StatsSettings.h"
#include "tests/e2e/GameSession.h"

#include <string>

namespace {

// The daily challenge as a player meets it, on a fixed date: 15 March 2026, a first run, so the calendar starts
// on 15 February 2026. March 2026 begins on a Sunday: day d sits in cell d + 5.
constexpr LocalDate TODAY{2026, 3, 15};
// The day and its cell change together: 10 + 5 = 15.
constexpr int DAY = 10;
constexpr const char* DAY_CELL = "\"CalendarCell 15\"";

class DailyChallengeTest : public GameSession {
protected:
    // The date is overridden before StartGame, so the game meets 15 March from its first frame.
    // The wait lets the opening deal finish before a test taps the table.
    void SetUp() override {
        GameSession::SetUp();
        LocalDate::SetOverride(TODAY);
        StartGame();
        Wait(DEAL_SECONDS);
        ASSERT_NE(StageManager::Instance(), nullptr);
    }
    // The override is static, so it would outlive this fixture and reach later tests in the same
    // process.
    void TearDown() override {
        LocalDate::SetOverride(std::nullopt);
        GameSession::TearDown();
    }

    bool CalendarOpen() const { return Find("CalendarScreen") != nullptr; }
    // The gold board is recognised by the cell's date text being switched off. A missing cell or a
    // cell without a CellView answers false, so it can't pass for a win.
    bool GoldBoard(const std::string& cell) const {
        rt::GameObject* object = Find(cell);
        const CellView* view = object != nullptr ? object->GetComponent<CellView>() : nullptr;
        return view != nullptr && !view->dateText->gameObject->ActiveSelf();
    }
    // Main menu, Daily, the day, Play: the table of the day's deal.
    std::string PlayTheDayFromTheMainMenu() {
        // The checks in this helper are EXPECT because gtest's ASSERT macros return without a
        // value, which a method returning a string can't do.
        Run("tap ButtonBack\nwait 0.5\ntap \"MainMenu Daily\"\nwait 0.5\n");
        EXPECT_TRUE(CalendarOpen());
        Run(std::string("tap ") + DAY_CELL + "\nwait 0.2\n");
        EXPECT_EQ(TextOf("CalendarDate"), "March 10");
        Run("tap \"CalendarScreen Play\"\nwait 2.5\n");
        EXPECT_FALSE(CalendarOpen());
        EXPECT_EQ(TextOf("TextGameMode"), "DAILY");
        return Table();
    }
    // The counter belongs to the solitaire type now on the table, so two readings compare only
    // while that type stays the same.
    int GamesPlayed() const {
        return StatsSettings::Instance().gamesPlayed[static_cast<std::size_t>(Stage().managerLogic->GetSolitaireType())];
    }
};

TEST_F(DailyChallengeTest, ADayPlayedFromTheCalendarIsWonAndShowsItsGoldBoard) {
    const std::string dealt = PlayTheDayFromTheMainMenu();
    // The date's stored deal, the same cards on the next run.
    const std::string base = CalendarIOManager::DayChallengeKey(DAY, TODAY.month, TODAY.year);
    EXPECT_EQ(Deal()[0], rt::platform::PreferenceStore::Current().GetString(base + "D1"));
    EXPECT_EQ(Deal()[1], rt::platform::PreferenceStore::Current().GetString(base + "D2"));
    // The same day is played again after a restart, and the whole table is compared, not only the
    // deck strings.
    QuitGame();
    StartGame();
    Wait(DEAL_SECONDS);
    EXPECT_EQ(PlayTheDayFromTheMainMenu(), dealt);
    Shot("daily-dealt");
    // "Menu" during a daily challenge opens the calendar; closing it goes on with the same daily challenge.
    Run(TAP_STOCK);
    Run("tap ButtonBack\nwait 0.5\n");
    ASSERT_TRUE(CalendarOpen());
    Run("tap \"CalendarScreen Close\"\nwait 0.5\n");
    EXPECT_FALSE(CalendarOpen());
    EXPECT_EQ(TextOf("TextGameMode"), "DAILY");
    EXPECT_EQ(Moves(), "Moves:1");
    EXPECT_TRUE(GameSettings::Instance().isCalendarGame);
    EXPECT_EQ(GameSettings::Instance().calendarGameDay, DAY);
    // Undoing the single stock draw must give back the first table, so the undo history has to
    // survive the visit to the calendar as well.
    Run("tap ButtonUndo\nwait 0.5\n");
    EXPECT_EQ(Table(), dealt);

    PlaySolutionByHand();
    ASSERT_TRUE(Stage().managerLogic->isGameWin) << Moves();
    Wait(6);
    Run("tap TriggerFull\nwait 1\n");
    ASSERT_NE(Find("Scroll Continue"), nullptr);
    EXPECT_EQ(TextOf("DailyDate"), "MARCH 10");
    Run("tap \"Scroll Continue\"\nwait 1\n");
    ASSERT_TRUE(CalendarOpen());
    Shot("daily-won-calendar");
    EXPECT_TRUE(GoldBoard("CalendarCell 15"));
    // One day won out of March's 31.
    EXPECT_EQ(TextOf("CalendarProgress"), "1/31");
    EXPECT_EQ(CalendarIOManager().GetDayMedal(DAY, TODAY.month, TODAY.year), 1);

    // Closing: a live table with its HUD, never the blank one the win left behind.
    Run("tap \"CalendarScreen Close\"\nwait 2.5\n");
    EXPECT_FALSE(CalendarOpen());
    Shot("daily-closed");
    EXPECT_TRUE(Stage().HasLiveGame());
    EXPECT_NE(Find("ButtonNewGame"), nullptr);
    EXPECT_EQ(Moves(), "Moves:0");
    EXPECT_NE(TextOf("TextGameMode"), "DAILY");
    // A tap that counts as a move shows that the new table takes input, not just that it is drawn.
    Run(TAP_STOCK);
    EXPECT_EQ(Moves(), "Moves:1");
}

TEST_F(DailyChallengeTest, TheCalendarOpenedOverAGameAndClosedLeavesThatGameAsItWas) {
    Run(TAP_STOCK);
    Run(TAP_STOCK);
    EXPECT_EQ(Moves(), "Moves:2");
    const std::string table = Table();
    const int played = GamesPlayed();
    const std::string mode = TextOf("TextGameMode");

    Run("tap ButtonNewGame\nwait 0.5\ntap MenuDailyChallenge\nwait 0.5\n");
    ASSERT_TRUE(CalendarOpen());
    // Choosing a day without pressing Play must start nothing: table, moves and mode stay, and the
    // game isn't marked as a calendar game.
    Run(std::string("tap ") + DAY_CELL + "\nwait 0.2\ntap \"CalendarScreen Close\"\nwait 0.5\n");
    EXPECT_FALSE(CalendarOpen());
    EXPECT_EQ(Table(), table);
    EXPECT_EQ(Moves(), "Moves:2");
    EXPECT_EQ(TextOf("TextGameMode"), mode);
    EXPECT_FALSE(GameSettings::Instance().isCalendarGame);
    Run(TAP_STOCK);
    EXPECT_EQ(Moves(), "Moves:3");
    EXPECT_EQ(GamesPlayed(), played);
    // The back key closes it the same way.
    Run("tap ButtonNewGame\nwait 0.5\ntap MenuDailyChallenge\nwait 0.5\nkey Escape\nwait 0.5\n");
    EXPECT_FALSE(CalendarOpen());
    EXPECT_EQ(Moves(), "Moves:3");
}

TEST_F(DailyChallengeTest, WithVegasScoringDailyAsksToChangeTheScoring) {
    GameSettings& settings = GameSettings::Instance();
    // Cancel goes first because it leaves the calendar closed, so the same question can be asked
    // again for Ok.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "Ok" : "Cancel");
        settings.isStandardSet = false;
        settings.isVegasSet = true;
        settings.isOneCardSet = false;
        Run("tap ButtonBack\nwait 0.5\ntap \"MainMenu Daily\"\nwait 0.5\n");
        ASSERT_NE(Find("DialogScreen"), nullptr);
        EXPECT_EQ(TextOf("DialogTitle"), "CHANGE SCORING");
        Run(ok ? "tap \"Dialog Ok\"\nwait 0.5\n" : "tap \"Dialog Cancel\"\nwait 0.5\n");
        EXPECT_EQ(Find("DialogScreen"), nullptr);
        EXPECT_EQ(CalendarOpen(), ok);
        // Ok must give standard true, Vegas false, one card true; Cancel must keep the false,
        // true, false set above.
        EXPECT_EQ(settings.isStandardSet, ok);
        EXPECT_EQ(settings.isVegasSet, !ok);
        EXPECT_EQ(settings.isOneCardSet, ok);
        // Play leads from the main menu back to the table, where the second pass needs ButtonBack.
        if (!ok)
            Run("tap \"MainMenu Play\"\nwait 2.5\n");
    }
    Shot("daily-after-change-scoring");
}

} // namespace
