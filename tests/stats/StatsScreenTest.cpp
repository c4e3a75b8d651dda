/*
 * Builds the real statistics window into the pop-up manager and compares its texts with stored
 * data. The columns take their figures from the live StatsSettings, while crowns and trophies are
 * counted from the day results in the calendar storage. The tests therefore fill both sources
 * first, open the window through the manager, and read the labels back by object name.
 */
#include "tests/ui/PopUpFixture.h"

#include "calendar/CalendarIOManager.h"
#include "runtime/Text.h"
#include "stats/StatsGroup.h"
#include "stats/StatsScreen.h"
#include "stats/StatsScreenBuilder.h"
#include "stats/StatsSettings.h"

#include <string>

namespace {

constexpr LocalDate TODAY{2026, 3, 20};

// The statistics window in the pop-up manager, as the table scene puts it, over stored statistics and day
// results.
class StatsScreenTest : public PopUpFixture {
protected:
    StatsScreenTest() {
        // Kept before the field is overwritten, since afterwards nothing here would lead to the
        // old object that has to be destroyed.
        rt::GameObject* standIn = manager->statsScreen.Get();
        manager->statsScreen = StatsScreenBuilder::Build(manager->gameObject);
        rt::GameObject::DestroyImmediate(standIn);
        screen = manager->statsScreen->GetComponent<StatsScreen>();
        // A fixed day, the same one the calendar below is given, keeps the count from depending on
        // when the test runs.
        screen->today = [] { return TODAY; };
        settings->startYear = 2025;
        stats.Load();
    }

    // Stores `won` days won (value 1) and `other` days of `value` in a month.
    void StoreMonth(int month, int year, int won, int other = 0, int value = 2) {
        // Zeroed first, so days past won + other stay without a result; that sum has to fit in the
        // array.
        CalendarIOManager::MonthRanking days{};
        for (int i = 0; i < won + other; ++i) {
            days[static_cast<std::size_t>(i)] = i < won ? CalendarIOManager::DAY_WON : value;
        }
        calendar.SaveMonthRanking(month, year, days);
    }
    void Open() {
        manager->ShowStats();
        Settle();
    }
    std::string Value(int type, const std::string& field) const {
        rt::GameObject* column = manager->statsScreen->FindDescendant("Stats Column " + std::to_string(type));
        return column->FindDescendant("Value " + field)->GetComponent<rt::Text>()->GetText();
    }

    // The live StatsSettings while the fixture exists, so writing its arrays changes what the
    // screen reads.
    StatsSettings stats;
    CalendarIOManager calendar{[] { return TODAY; }, {}};
    StatsScreen* screen = nullptr;
};

TEST_F(StatsScreenTest, CrownsCountDaysStoredAsWonAndTrophiesMonthsOfMoreThanNineBackToTheStartYear) {
    StoreMonth(1, 2026, 9);           // 9 crowns, no trophy
    StoreMonth(2, 2026, 10);          // 10 crowns, a trophy
    StoreMonth(3, 2026, 3, 12);       // days stored as 2: shown as won on the calendar, no crown
    StoreMonth(12, 2025, 31);         // an earlier year of the calendar: counted
    StoreMonth(12, 2024, 20);         // before the calendar's start year: not counted
    StoreMonth(4, 2026, 15);          // after this month: not counted
    Open();
    // December 2025 with 31 and February 2026 with 10 pass nine days; March has only 3 days stored
    // as won, so its 12 others bring no trophy.
    EXPECT_EQ(screen->crowns, 9 + 10 + 3 + 31);
    EXPECT_EQ(screen->tropy, 2);
    EXPECT_EQ(screen->textCrowns->GetText(), "53");
    EXPECT_EQ(screen->textTropy->GetText(), "2");
}

TEST_F(StatsScreenTest, EachColumnShowsItsGameTypeAndResetZeroesThemButNotTheCrowns) {
    struct Type {
        int position;
        int played, won, top, seconds, streak, losing, best;
        const char *rate, *time;
    };
    // Rates are cut, not rounded: 2 of 3 is 66.67 and shows 66%. Long times gain an hour part: 754
    // s is 12 * 60 + 34, while 3725 s is 3600 + 2 * 60 + 5.
    const Type types[] = {{0, 3, 1, 250, 59, 1, 0, 1, "33%", "00:59"},
                          {1, 3, 2, 1200, 754, 2, 0, 2, "66%", "12:34"},
                          {3, 1, 1, 40, 3725, 1, 0, 1, "100%", "1h:02:05"},
                          {5, 4, 0, 0, 0, 0, 4, 0, "0%", "00:00"}};
    for (const Type& t : types) {
        const auto p = static_cast<std::size_t>(t.position);
        stats.gamesPlayed[p] = t.played;
        stats.gamesWon[p] = t.won;
        stats.topScore[p] = t.top;
        stats.shortestTime[p] = t.seconds;
        stats.currentWinningStreak[p] = t.streak;
        stats.currentLosingStreak[p] = t.losing;
        // winRate is left unset, so the percentage on screen has to be worked out from games
        // played and won.
        stats.maxWinningStreak[p] = t.best;
    }
    StoreMonth(3, 2026, 10);
    Open();
    for (const Type& t : types) {
        SCOPED_TRACE(t.position);
        EXPECT_EQ(Value(t.position, "GamesPlayed"), std::to_string(t.played));
        EXPECT_EQ(Value(t.position, "GamesWon"), std::to_string(t.won));
        EXPECT_EQ(Value(t.position, "HighScores"), std::to_string(t.top));
        EXPECT_EQ(Value(t.position, "WinRate"), t.rate);
        EXPECT_EQ(Value(t.position, "ShortestTime"), t.time);
        EXPECT_EQ(Value(t.position, "currentWinning"), std::to_string(t.streak));
        EXPECT_EQ(Value(t.position, "currentLosingStreak"), std::to_string(t.losing));
        EXPECT_EQ(Value(t.position, "maxWinningStreak"), std::to_string(t.best));
    }
    EXPECT_EQ(Value(2, "GamesPlayed"), "0");

    Tap(rt::GameObject::Find("Stats Reset"));
    Settle();
    EXPECT_EQ(rt::GameObject::Find("DialogTitle")->GetComponent<rt::Text>()->GetText(), StatsScreen::RESET_TITLE);
    Tap(rt::GameObject::Find("Dialog Cancel"));
    Settle();
    EXPECT_EQ(stats.gamesPlayed[1], 3);

    Tap(rt::GameObject::Find("Stats Reset"));
    Settle();
    Tap(rt::GameObject::Find("Dialog Ok"));
    Settle();
    EXPECT_EQ(Top(), manager->statsScreen.Get()) << "only the dialog closes";
    EXPECT_EQ(stats.moves[1], StatsSettings::NO_MOVES);
    for (const Type& t : types) {
        EXPECT_EQ(Value(t.position, "GamesPlayed"), "0");
        EXPECT_EQ(Value(t.position, "WinRate"), "0%");
        EXPECT_EQ(Value(t.position, "ShortestTime"), "00:00");
    }
    // These come from the calendar's stored days, which the reset leaves alone: 10 won days in
    // March are 10 crowns and one trophy.
    EXPECT_EQ(screen->crowns, 10);
    EXPECT_EQ(screen->tropy, 1);
}

} // namespace
