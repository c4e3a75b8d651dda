/*
 * Drives the calendar window through its handlers and taps, and checks what it shows, what it
 * writes to the settings and preferences, and what it asks of the table. Most tests stay in March
 * 2026, which begins on a Sunday: six cells come before day 1, so day d sits in cell 6 + d - 1 and
 * the 15th, the fixture's today, in cell 20. Cases in a loop share one window and one store, so
 * each resets what the last one left behind. The closing test covers a view collection that holds
 * no views.
 */
#include "tests/calendar/screen/CalendarFixture.h"

#include "calendar/screen/ViewCollection.h"
#include "runtime/Image.h"
#include "runtime/InputField.h"
#include "runtime/platform/LogCapture.h"
#include "view/board/ImageSettings.h"

#include <gtest/gtest.h>

namespace {

using CalendarScreenTest = CalendarFixture;

// Both ends are included; when `to` is below `from` the list is empty, which the case of no won
// days relies on.
std::vector<int> Range(int from, int to) {
    std::vector<int> days;
    for (int day = from; day <= to; ++day)
        days.push_back(day);
    return days;
}

// Day 1 sits in its weekday's column (Monday first); the cells before it and after the last day stay hidden.
TEST_F(CalendarScreenTest, TheGridPutsDayOneUnderItsWeekday) {
    struct Case {
        int month, year, shift, days;
    };
    // The shifts run from 0 (1 June 2026 is a Monday) to 6 (1 March 2026 is a Sunday), and
    // February 2028 adds a leap day.
    for (const Case& c : {Case{6, 2026, 0, 30}, Case{9, 2026, 1, 30}, Case{4, 2026, 2, 30}, Case{1, 2026, 3, 31},
                          Case{5, 2026, 4, 31}, Case{8, 2026, 5, 31}, Case{3, 2026, 6, 31}, Case{2, 2028, 1, 29}}) {
        SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.year));
        // Today and the start fall on the same first of the month, so the window opens on that
        // month.
        SetToday({c.year, c.month, 1});
        SetStart({c.year, c.month, 1});
        Open();
        EXPECT_EQ(screen->cellBaseShift, c.shift);
        EXPECT_EQ(Cell(c.shift).dateNumb, 1);
        EXPECT_EQ(Text(Cell(c.shift).dateText->gameObject->Name()), "1");
        // For February 2028 this is 1 + 29 - 1 = 29: cells 1 to 29 show, cell 0 and those from 30
        // on stay hidden.
        const int last = c.shift + c.days - 1;
        EXPECT_EQ(Cell(last).dateNumb, c.days);
        for (int i = 0; i < CalendarScreen::CELL_COUNT; ++i)
            EXPECT_EQ(Shown(i), i >= c.shift && i <= last) << "cell " << i;
        Close();
    }
    // March 2026 begins on a Sunday.
    SetToday({2026, 3, 31});
    Open();
    // With a shift of 6, the 31st lands in cell 6 + 31 - 1 = 36, the furthest a month can reach.
    EXPECT_EQ(Cell(6).dateNumb, 1);
    EXPECT_EQ(Cell(36).dateNumb, 31);
}

// First run on 15 March 2026 with the start a month earlier.
TEST_F(CalendarScreenTest, PlayableDaysRunFromTheStartDateToToday) {
    Open();
    EXPECT_EQ(Text("CalendarMonthYear"), "MARCH 2026");
    // The start lies in February, so March is playable from its first day; the 16th to the 31st
    // are shown but cannot be chosen.
    EXPECT_EQ(PlayableDays(), Range(1, 15));
    EXPECT_FALSE(ArrowShown(Portrait().arrowNext));
    EXPECT_TRUE(ArrowShown(Portrait().arrowPrev));
    // Cell 20 is the 15th; the cell before it makes sure that the mark is on today alone.
    EXPECT_TRUE(Cell(6 + 14).todayObj->ActiveSelf());
    EXPECT_FALSE(Cell(6 + 13).todayObj->ActiveSelf());
    // A day that cannot be played takes no tap.
    const auto data = settings->calendarData;
    // Cell 21 is the 16th, a day after today. The tap must change neither the chosen deal nor the
    // halo.
    screen->OnCellCick(6 + 15);
    EXPECT_EQ(settings->calendarData, data);
    EXPECT_EQ(Halos(), std::vector<int>{6 + 14});

    screen->OnPrevMonthClick();
    EXPECT_EQ(Text("CalendarMonthYear"), "FEBRUARY 2026");
    // February is cut off at the other end: it opens on the start day, the 15th, and runs to its
    // last day because today lies beyond it.
    EXPECT_EQ(PlayableDays(), Range(15, 28));
    EXPECT_FALSE(ArrowShown(Portrait().arrowPrev));
    EXPECT_TRUE(ArrowShown(Portrait().arrowNext));

    // A month between the start and today has both arrows.
    SetStart({2025, 12, 31});
    // The window stays open while the start moves, so the new limit must be read as the month
    // changes. The next step back also crosses the year, from January 2026 to December 2025.
    screen->OnPrevMonthClick();
    EXPECT_EQ(Text("CalendarMonthYear"), "JANUARY 2026");
    EXPECT_EQ(PlayableDays(), Range(1, 31));
    EXPECT_TRUE(ArrowShown(Portrait().arrowPrev));
    EXPECT_TRUE(ArrowShown(Portrait().arrowNext));
    screen->OnPrevMonthClick();
    EXPECT_EQ(Text("CalendarMonthYear"), "DECEMBER 2025");
    // The start is the last day of December, which leaves that month a single playable day.
    EXPECT_EQ(PlayableDays(), std::vector<int>{31});
    EXPECT_FALSE(ArrowShown(Portrait().arrowPrev));
}

// The halo marks the last playable day not yet won, and that day becomes the selected one.
TEST_F(CalendarScreenTest, TheHaloSitsOnTheLastUnwonPlayableDay) {
    struct Case {
        const char* name;
        std::vector<int> won;
        int haloDay;
    };
    // The search goes back from today: with 3, 14 and 15 won it stops at 13, and the gap before
    // the 3rd plays no part. With all fifteen won there is no day left, written here as 0.
    for (const Case& c : {Case{"nothing won", {}, 15}, Case{"today won", {15}, 14}, Case{"won around", {3, 14, 15}, 13},
                          Case{"everything won", Range(1, 15), 0}}) {
        SCOPED_TRACE(c.name);
        // SaveWon keeps the days it is not given, so the wins of the case before have to be zeroed
        // first.
        SaveWon(3, 2026, Range(1, 31), 0);
        SaveWon(3, 2026, c.won);
        // Values that no halo in March could give: if they survive, the window chose no day; if
        // they change, it did.
        settings->cellCurrentDay = 40;
        settings->calendarGameDay = 9;
        settings->calendarGameMonth = 1;
        settings->calendarGameYear = 2026;
        Open();
        for (int day : c.won)
            EXPECT_TRUE(Gold(day - 1 + 6)) << day;
        if (c.haloDay == 0) {
            EXPECT_TRUE(Halos().empty());
            // With no day left to choose, opening must leave the earlier selection as it was.
            EXPECT_EQ(settings->cellCurrentDay, 40);
            EXPECT_EQ(settings->calendarGameDay, 9);
            EXPECT_EQ(settings->calendarGameMonth, 1);
            // No day chosen: Play starts nothing.
            screen->OnPlay();
            EXPECT_TRUE(calls.empty());
            Close();
        } else {
            EXPECT_EQ(Halos(), std::vector<int>{c.haloDay - 1 + 6});
            EXPECT_EQ(settings->cellCurrentDay, c.haloDay - 1 + 6);
            EXPECT_EQ(settings->calendarGameDay, c.haloDay);
            EXPECT_EQ(settings->calendarGameMonth, 3);
            EXPECT_EQ(Text("CalendarDate"), "March " + std::to_string(c.haloDay));
            Close();
        }
        // Closing with no live game is itself recorded, and would otherwise spoil the check that
        // Play asked nothing of the table.
        calls.clear();
    }
}

// Opening after a daily challenge: a win is stored once (only over a 0), shown as a gold board, and forgotten.
TEST_F(CalendarScreenTest, AWonDayIsBookedOnlyOverAnEmptyEntry) {
    struct Case {
        const char* name;
        bool won;
        int stored;
        int expected;
    };
    // The second case stores 2 while the challenge offers 1, so a win that overwrote the entry
    // would show as 1 instead of 2.
    for (const Case& c : {Case{"won", true, 0, 1}, Case{"won again", true, 2, 2}, Case{"lost", false, 0, 0}}) {
        SCOPED_TRACE(c.name);
        SaveWon(3, 2026, {12}, c.stored);
        // The state a finished daily challenge leaves behind: opening the window reads the result
        // and the day from here.
        settings->isCalendarGame = true;
        settings->isGameWon = c.won;
        settings->calendarGameDay = 12;
        settings->calendarGameMonth = 3;
        settings->calendarGameYear = 2026;
        settings->calendarTryEarnPoints = 1;
        Open();
        EXPECT_EQ(CalendarIOManager().GetDayMedal(12, 3, 2026), c.expected);
        // Any entry other than 0 gives a gold board, so the stored 2 is gold as well.
        EXPECT_EQ(Gold(6 + 11), c.expected != 0);
        // Were the win still set, the next opening could book it again for whatever day is
        // selected by then.
        EXPECT_FALSE(settings->isGameWon);
        // The halo's day is the selected one now.
        EXPECT_EQ(settings->calendarGameDay, 15);
        EXPECT_TRUE(SettingsSaved());
        Close();
    }
}

TEST_F(CalendarScreenTest, TheRankingPanelShowsTheMonthsMedalAndProgress) {
    const auto& medals = ImageSettings::Instance().medal;
    struct Case {
        int won;
        const char* medal;
        int medalIndex;
    };
    // The limits are 10, 20 and 28 wins and each counts as reached at its exact number: 9 gives no
    // medal, 10 gives bronze. Index 0 is the sprite shown without a medal.
    for (const Case& c : {Case{0, "NONE", 0}, Case{9, "NONE", 0}, Case{10, "BRONZE", 1}, Case{20, "SILVER", 2},
                          Case{28, "GOLD", 3}, Case{31, "GOLD", 3}}) {
        SCOPED_TRACE(c.won);
        SetToday({2026, 3, 31});
        SaveWon(3, 2026, Range(1, 31), 0);
        SaveWon(3, 2026, Range(1, c.won));
        Open();
        EXPECT_EQ(Text("CalendarProgress"), std::to_string(c.won) + "/31");
        EXPECT_EQ(Text("CalendarMedalName"), c.medal);
        EXPECT_EQ(Text("CalendarPlayerName"), "Ada");
        EXPECT_EQ(Portrait().medalImage->GetSprite(), medals.at(static_cast<std::size_t>(c.medalIndex)));
        // The bar fills by the days of the month, not by the medal limits: 10 wins fill 10/31,
        // about 0.32.
        EXPECT_FLOAT_EQ(Portrait().rankFills[0]->FillAmount(), static_cast<float>(c.won) / 31.0f);
        Close();
    }
}

// Every physics step the markers sit at 30 %, 60 % and 100 % of the bar.
TEST_F(CalendarScreenTest, TheMedalMarkersSitAlongTheBar) {
    Open();
    CalendarLayoutView& view = Portrait();
    // Moving one marker away shows that its place is set again while the window is open, not just
    // once when it opens.
    view.rectMedals[1]->Transform().SetAnchoredPosition({0, 0});
    Seconds(0.05);
    const float width = view.rectWidthFill->Transform().SizeDelta().x;
    const float left = view.positionBeginMedal;
    // The first two markers sit 15 units to the right of their share of the width; the one at the
    // end has no such offset.
    EXPECT_EQ(view.rectMedals[0]->Transform().AnchoredPosition(), (rt::Vector2{left + width * 0.3f + 15, -30}));
    EXPECT_EQ(view.rectMedals[1]->Transform().AnchoredPosition(), (rt::Vector2{left + width * 0.6f + 15, -30}));
    EXPECT_EQ(view.rectMedals[2]->Transform().AnchoredPosition(), (rt::Vector2{left + width, -30}));
    EXPECT_FLOAT_EQ(CalendarLayoutView::FillAmount("7/31"), 7.0f / 31.0f);
    // A text without a usable count gives an empty bar: "-1/-1" must not come out as full, and
    // "3/0" must not divide by zero.
    for (const char* text : {"-1/-1", "3/0", "", "x/31"})
        EXPECT_EQ(CalendarLayoutView::FillAmount(text), 0.0f) << text;
}

// A month the player never opened has no ranking; the months after it still show their own numbers.
TEST_F(CalendarScreenTest, AMonthNeverOpenedDoesNotBreakTheLaterMonthsPanel) {
    // January and March get a ranking and February none, so the gap lies before the month on show.
    // March's 11 wins pass the bronze limit of 10.
    SaveWon(1, 2026, {1, 2});
    SaveWon(3, 2026, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    Open();
    EXPECT_EQ(Text("CalendarProgress"), "11/31");
    EXPECT_EQ(Text("CalendarMedalName"), "BRONZE");
    EXPECT_GT(Portrait().rankFills[0]->FillAmount(), 0.0f);
}

// Choosing a day takes its stored deal; Play hands that day to the game as a daily challenge.
TEST_F(CalendarScreenTest, ChoosingADayAndPlayingIt) {
    Open();
    screen->OnCellCick(6 + 9);
    EXPECT_EQ(Halos(), std::vector<int>{6 + 9});
    EXPECT_EQ(Text("CalendarDate"), "March 10");
    EXPECT_TRUE(settings->isCalendarGame);
    EXPECT_EQ(settings->calendarGameDay, 10);
    EXPECT_EQ(settings->calendarTryEarnPoints, 1);
    // The draw mode is stored with the challenge, taken from the player's current setting.
    EXPECT_TRUE(settings->calendarIsOneCardSet);
    const auto deal = settings->calendarData;
    // The one-card resource holds only this deal, so drawing at random still gives a known deck.
    EXPECT_EQ(deal[0], Deck(1));
    // The key begins with day, month and year, 10 03 2026, and this entry holds the deck text.
    EXPECT_EQ(rt::platform::PreferenceStore::Current().GetString("10032026D1"), deal[0]);

    // Emptied so that Play has to fetch the day's deal again from the store rather than use what
    // the tap left here.
    settings->calendarData = {"", ""};
    rt::platform::LogCapture log;
    screen->OnPlay();
    Frames(1);
    // The table is cleared with a full reset before the new game is handed over; the other order
    // would wipe the deal just started.
    EXPECT_EQ(calls, (std::vector<std::string>{"ShowHUD", "ClearAll", "FromCalendarToGame"}));
    EXPECT_EQ(settings->calendarData, deal);
    EXPECT_EQ(settings->calendarGameDay, 10);
    EXPECT_FALSE(manager->calendarScreen->ActiveSelf());
    EXPECT_TRUE(log.Contains("MANAGER ADS"));

    // Play without a tap starts the day under the halo.
    calls.clear();
    Open();
    screen->OnPlay();
    EXPECT_EQ(calls.back(), "FromCalendarToGame");
    // The halo's day replaces the 10th chosen earlier: a reopened window does not hold on to the
    // old choice.
    EXPECT_EQ(settings->calendarGameDay, 15);
    EXPECT_EQ(settings->calendarData[0], rt::platform::PreferenceStore::Current().GetString("15032026D1"));
}

// Closing the calendar over a running game gives that game back its own daily settings; with no game left
// (a daily challenge just won), the table is asked for a new one either way it is closed.
TEST_F(CalendarScreenTest, ClosingWithoutPlayingGivesTheTableBackItsGame) {
    liveGame = true;
    settings->isCalendarGame = false;
    // Recognisable texts that no resource contains, so the check after closing can tell the
    // table's own game from the day's deal.
    settings->calendarData = {"deck of the game on the table", "its solution"};
    settings->calendarGameDay = 0;
    Open();
    screen->OnCellCick(6 + 3);
    // The tap has by now overwritten the table's daily settings, so closing has something to give
    // back.
    EXPECT_TRUE(settings->isCalendarGame);
    Tap(rt::GameObject::Find("CalendarScreen Close"));
    EXPECT_FALSE(manager->calendarScreen->ActiveSelf());
    EXPECT_EQ(calls, std::vector<std::string>{"FromCalendarClosed"});
    EXPECT_FALSE(settings->isCalendarGame);
    EXPECT_EQ(settings->calendarData[0], "deck of the game on the table");
    EXPECT_EQ(settings->calendarGameDay, 0);

    liveGame = false;
    // The back key and the close button take separate ways into the code; both must tell the table
    // exactly once.
    for (const bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "close button");
        calls.clear();
        Open();
        if (backKey)
            PressBack();
        else
            screen->OnClose();
        Frames(1);
        EXPECT_EQ(calls, std::vector<std::string>{"FromCalendarClosed"});
    }
}

TEST_F(CalendarScreenTest, TextsNameTheMonthRight) {
    // The arguments are month, year and day. A day beyond the month's end is brought down to its
    // last day, so 31 gives 28 in February 2026 and 29 in the leap year 2028.
    EXPECT_EQ(CalendarScreen::DateText(2, 2026, 3), "February 3");
    EXPECT_EQ(CalendarScreen::DateText(2, 2026, 31), "February 28");
    EXPECT_EQ(CalendarScreen::DateText(2, 2028, 31), "February 29");
    SetToday({2026, 2, 20});
    SetStart({2026, 1, 20});
    Open();
    EXPECT_EQ(Text("CalendarMonthYear"), "FEBRUARY 2026");
    EXPECT_EQ(Text("CalendarDate"), "February 20");
}

TEST_F(CalendarScreenTest, NameEditing) {
    struct Case {
        const char* name;
        bool valid;
    };
    // Only plain ASCII letters and digits pass: a space, an underscore or an accented letter
    // fails. An empty name is valid, but saving it changes nothing, as the edits below show.
    for (const Case& c : {Case{"Ada2026", true}, Case{"", true}, Case{"Ada Lovelace", false}, Case{"Zoë", false},
                          Case{"ada_", false}, Case{"0123456789", true}}) {
        EXPECT_EQ(CalendarScreen::IsNameValid(c.name), c.valid) << c.name;
    }
    Open();
    struct Edit {
        const char* typed;
        const char* nameAfter;
        bool windowOpen;
    };
    // An invalid name keeps the editor open and the old name; an empty one closes it and keeps the
    // old name; a valid one replaces it.
    for (const Edit& e : {Edit{"Bad name", "Ada", true}, Edit{"", "Ada", false}, Edit{"Grace99", "Grace99", false}}) {
        SCOPED_TRACE(e.typed);
        Tap(rt::GameObject::Find("CalendarScreen EditName"));
        ASSERT_TRUE(screen->nameWindow->ActiveSelf());
        // The field opens with the current name, not with what was typed and rejected the time
        // before.
        EXPECT_EQ(screen->nameWindow->GetComponentInChildren<rt::InputField>()->GetText(), settings->playerName);
        screen->OnInputField(e.typed);
        Tap(rt::GameObject::Find("CalendarName Save"));
        EXPECT_EQ(settings->playerName, e.nameAfter);
        EXPECT_EQ(screen->nameWindow->ActiveSelf(), e.windowOpen);
        EXPECT_TRUE(manager->calendarScreen->ActiveSelf());
        // The rejected edit left the editor open; the next round starts from a closed one.
        if (e.windowOpen)
            Tap(rt::GameObject::Find("CalendarName Cancel"));
    }
    EXPECT_EQ(rt::platform::PreferenceStore::Current().GetString("Name"), "Grace99");
    EXPECT_EQ(Text("CalendarPlayerName"), "Grace99");
    // Editing the name happens within the window and must not touch the table.
    EXPECT_TRUE(calls.empty());
}

// With no view, an order to all views does nothing, while a question has no first view to answer
// it and throws a logic_error that names the query.
TEST(ViewCollectionTest, ForwardsToEveryViewAndAsksTheFirst) {
    ViewCollection empty;
    EXPECT_NO_THROW(empty.HideAllCells());
    struct Query {
        std::function<void()> ask;
        const char* message;
    };
    for (const Query& q : {Query{[&] { empty.CellViewIsActiveCell(0); }, "CellViewIsActiveCell error"},
                           Query{[&] { empty.CellViewGetDate(0); }, "CellViewGetDate error"}}) {
        // Caught by hand because the message is checked too, not just the type.
        try {
            q.ask();
            ADD_FAILURE() << "no error";
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), q.message);
        }
    }
}

} // namespace
