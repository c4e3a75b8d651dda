/*
 * Checks how the calendar keeps deals and daily medals under date keys, and how it adds medals up
 * into month results. Most tests get their manager from the fixture, with a fixed date and a
 * counting deal source passed in, then act through it and look at the store or at a second call's
 * answer. Store and settings are shared by test and manager, so the draw mode and the stored texts
 * can be changed between calls. Rankings have to be saved before InitTournament gathers them into
 * the list that GetMonthRankingData searches.
 */
#include "calendar/CalendarIOManager.h"

#include "tests/persistence/PersistenceFixture.h"

#include <gtest/gtest.h>

namespace {

using Medal = GameSettings::MedalType;

// A deck text that parses: 52 distinct cards, ids 1 to 52, the first face up.
std::string FixtureDeck(int firstId) {
    std::string deck;
    for (int i = 0; i < 52; ++i) {
        if (i > 0)
            deck += "*";
        // Counting from 0, card 14 of the deck starting at 101 becomes "115:2:1:0": rank 14 % 13 +
        // 1 = 2, suit 14 / 13 = 1. Rank and suit don't depend on firstId, so two decks differ only
        // in their ids.
        deck += std::to_string(firstId + i) + ":" + std::to_string(i % 13 + 1) + ":" +
                std::to_string(i / 13) + ":" + (i == 0 ? "1" : "0");
    }
    return deck;
}

class CalendarIOManagerTest : public PersistenceFixture {
protected:
    void SetUp() override {
        // The base fixture runs first because settings is used right after it. The medal numbers
        // in the tests below are worked out from the levels 10, 20 and 30.
        PersistenceFixture::SetUp();
        settings->calendarRankLevelUp = {10, 20, 30};
    }

    // Draw 1 deals have ids from 1, Draw 3 deals from 101, so a test can tell which mode a deal came from.
    CalendarIOManager Manager(LocalDate today = {2026, 3, 15}) {
        // The date is captured by value because the callback is used after Manager has returned.
        // The deal source captures the fixture instead, so the test can read its counter; the
        // manager must not draw deals once the fixture is gone.
        return CalendarIOManager([today] { return today; },
                                 [this](bool isOneCard) {
                                     ++dealsDrawn;
                                     return CalendarIOManager::DealTexts{FixtureDeck(isOneCard ? 1 : 101),
                                                                         isOneCard ? "1:1:-101"
                                                                                   : "3:-100:-300"};
                                 });
    }

    int dealsDrawn = 0;
};

TEST_F(CalendarIOManagerTest, DateKeysPadOnlyNumbersUpToEight) {
    struct Case {
        int day, month, year;
        const char* ranking;
        const char* dayChallenge;
    };
    // Both keys join day, month and year without a separator, and 9 stays a single digit. The
    // ranking key counts days from 0: 9 September 2026 has index 8 and gives "08" + "9" + "2026",
    // while its deal key is "9" + "9" + "2026". Stored entries are found by these exact texts, so
    // a change of padding would lose them.
    for (const Case& c :
         {Case{1, 1, 2026, "00012026", "01012026"}, Case{10, 1, 2026, "9012026", "10012026"},
          Case{11, 10, 2026, "10102026", "11102026"}, Case{9, 9, 2026, "0892026", "992026"},
          Case{8, 8, 2026, "07082026", "08082026"}, Case{9, 3, 2026, "08032026", "9032026"}}) {
        SCOPED_TRACE(c.ranking);
        EXPECT_EQ(CalendarIOManager::RankingKey(c.day - 1, c.month, c.year), c.ranking);
        EXPECT_EQ(CalendarIOManager::DayChallengeKey(c.day, c.month, c.year), c.dayChallenge);
    }

    // The keys the operations really use.
    auto manager = Manager();
    // SaveDayWon takes the day counted from 1 and lowers it itself, so 10 January lands under
    // index 9.
    manager.SaveDayWon(10, 1, 2026);
    EXPECT_EQ(Store().GetInt("9012026"), 1);
    manager.GetDayChallenge(9, 9, 2026);
    EXPECT_TRUE(Store().HasKey("992026D1"));
    EXPECT_TRUE(Store().HasKey("992026D2"));
}

TEST_F(CalendarIOManagerTest, ADateKeepsTheDealOfItsFirstOpening) {
    auto manager = Manager();
    settings->isOneCardSet = false;
    const auto first = manager.GetDayChallenge(4, 3, 2026);
    EXPECT_EQ(first[0], FixtureDeck(101));
    EXPECT_EQ(first[1], "3:-100:-300");

    settings->isOneCardSet = true;
    // This answer comes from the store: the changed mode has no effect and the source isn't asked
    // again, which keeps the counter at 1.
    EXPECT_EQ(manager.GetDayChallenge(4, 3, 2026), first);
    EXPECT_EQ(dealsDrawn, 1);
    // Another date gets its own deal, in the mode of its first opening.
    EXPECT_EQ(manager.GetDayChallenge(5, 3, 2026)[0], FixtureDeck(1));
}

TEST_F(CalendarIOManagerTest, AStoredDealThatDoesNotParseIsReplacedForThatDate) {
    auto manager = Manager();
    settings->isOneCardSet = true;
    const std::string goodDeck = FixtureDeck(1);
    struct Case {
        std::string deck;
        std::string solution;
    };
    // The first three pairs each break in one place: a deck of two cards, a solution field that is
    // no number, a command of two fields. One bad half is enough for a new deal.
    for (const Case& c : {Case{"1:1:0:1*2:2:0:0", "1:1:-101"}, Case{goodDeck, "1:x:-101"},
                          Case{goodDeck, "1:1"}, Case{"", ""}}) {
        SCOPED_TRACE(c.deck.substr(0, 20) + " / " + c.solution);
        // Cleared in each round so that the message found below can't be left over from the
        // previous pair.
        log.Clear();
        Store().SetString("01042026D1", c.deck);
        Store().SetString("01042026D2", c.solution);
        const auto deal = manager.GetDayChallenge(1, 4, 2026);
        EXPECT_EQ(deal[0], goodDeck);
        EXPECT_EQ(deal[1], "1:1:-101");
        // The replacement must also be written back, or the next opening would meet the bad text
        // again.
        EXPECT_EQ(Store().GetString("01042026D1"), goodDeck);
        EXPECT_EQ(Store().GetString("01042026D2"), "1:1:-101");
        EXPECT_TRUE(log.Contains("Daily deal 01042026 can't be read, a new one is chosen"));
    }
    // Only one half stored: the date has no deal yet.
    Store().DeleteAll();
    Store().SetString("01042026D1", goodDeck);
    manager.GetDayChallenge(1, 4, 2026);
    EXPECT_EQ(Store().GetString("01042026D2"), "1:1:-101");
}

TEST_F(CalendarIOManagerTest, DealsComeFromTheResourceOfTheCurrentDrawMode) {
    // One deal per resource leaves nothing to chance, so exact texts can be expected. The CR LF
    // line ends must not show up in them.
    settings->textAssetOneCard = TextAsset::FromText(FixtureDeck(1) + "\r\n1:1:-101\r\n");
    settings->textAssetThreeCards = TextAsset::FromText(FixtureDeck(101) + "\r\n5:-100:-300\r\n");
    CalendarIOManager manager;
    settings->isOneCardSet = true;
    EXPECT_EQ(manager.GetDayChallenge(1, 5, 2026),
              (CalendarIOManager::DealTexts{FixtureDeck(1), "1:1:-101"}));
    settings->isOneCardSet = false;
    // A new date is needed here, since 1 May already holds its Draw 1 deal.
    EXPECT_EQ(manager.GetDayChallenge(2, 5, 2026),
              (CalendarIOManager::DealTexts{FixtureDeck(101), "5:-100:-300"}));
}

TEST_F(CalendarIOManagerTest, MonthRankingCoversTheDaysOfTheMonth) {
    auto manager = Manager();
    EXPECT_FALSE(manager.HasMonthRanking(2, 2026));
    EXPECT_EQ(manager.GetDayMedal(5, 2, 2026), 0);

    CalendarIOManager::MonthRanking ranking{};
    // Slots past the month's end are filled too, to show that saving cuts at its length. February
    // 2026 uses indexes 0 to 27, so index 28 has no key and loads as 0.
    ranking.fill(1);
    manager.SaveMonthRanking(2, 2026, ranking);
    EXPECT_TRUE(manager.HasMonthRanking(2, 2026));
    EXPECT_TRUE(Store().HasKey("27022026"));
    EXPECT_FALSE(Store().HasKey("28022026"));

    const auto loaded = manager.LoadMonthRanking(2, 2026);
    EXPECT_EQ(CalendarIOManager::CountMedals(loaded), 28);
    EXPECT_EQ(loaded[28], 0);

    // A leap year's February has 29 days; a day past 31 reads day 31.
    manager.SaveMonthRanking(2, 2028, ranking);
    EXPECT_EQ(CalendarIOManager::CountMedals(manager.LoadMonthRanking(2, 2028)), 29);
    // Day 31 sits at index 30. Its 2 differs from the other days' 1, so the answer for day 40
    // shows which slot was read.
    ranking[30] = 2;
    manager.SaveMonthRanking(1, 2026, ranking);
    EXPECT_EQ(manager.GetDayMedal(40, 1, 2026), 2);
    EXPECT_EQ(manager.GetDayMedal(1, 1, 2026), 1);
}

TEST_F(CalendarIOManagerTest, MedalArithmetic) {
    auto manager = Manager();
    struct Case {
        int earn, monthCount, medal, toNext;
    };
    // The levels grow with the number of months: two months need 20, 40 and 60, so 39 gives medal
    // 1 and lacks 1. A level is reached at its exact number, and from the top level on nothing is
    // lacking. A count of -1 lacks 10 - (-1) = 11.
    for (const Case& c : {Case{9, 1, 0, 1}, Case{10, 1, 1, 10}, Case{29, 1, 2, 1}, Case{30, 1, 3, 0},
                          Case{31, 1, 3, 0}, Case{-1, 1, 0, 11}, Case{39, 2, 1, 1}, Case{60, 2, 3, 0}}) {
        SCOPED_TRACE(std::to_string(c.earn) + " of " + std::to_string(c.monthCount));
        EXPECT_EQ(manager.MedalType(c.earn, c.monthCount), c.medal);
        EXPECT_EQ(manager.MedalToNextType(c.earn, c.monthCount), c.toNext);
    }
}

// A month the calendar never showed has no ranking; the months after it still count.
TEST_F(CalendarIOManagerTest, TournamentHoldsEveryRankedMonthAcrossMonthsNeverOpened) {
    auto manager = Manager();
    CalendarIOManager::MonthRanking ranking{};
    // A ranking of zeros counts as a ranked month once it is saved.
    manager.SaveMonthRanking(12, 2019, ranking);
    for (int day = 0; day < 12; ++day)
        ranking[static_cast<std::size_t>(day)] = 1;
    manager.SaveMonthRanking(1, 2020, ranking);
    manager.SaveMonthRanking(2, 2020, {});
    manager.SaveMonthRanking(4, 2020, ranking);
    // Medals add up by value, not by day: twelve ones and a 2 earn 14, leaving 20 - 14 = 6 to the
    // next level.
    ranking[20] = 2;
    manager.SaveMonthRanking(3, 2026, ranking);

    const auto tournament = manager.InitTournament();
    ASSERT_EQ(tournament.size(), 5u);
    EXPECT_EQ(tournament[0].Year(), 2019);
    EXPECT_EQ(tournament[0].Month(), 12);
    EXPECT_EQ(tournament[1].Earn(), 12);
    EXPECT_EQ(tournament[1].Medal(), Medal::Bronze);
    EXPECT_EQ(tournament[1].Total(), 31);
    EXPECT_EQ(tournament[2].Total(), 29);

    struct Case {
        int month, year;
        Medal medal;
        int needToNext, earn, total;
    };
    // Earn and total of -1 tell a month absent from the list from a ranked one without medals,
    // such as February 2020.
    for (const Case& c : {Case{1, 2020, Medal::Bronze, 8, 12, 31}, Case{4, 2020, Medal::Bronze, 8, 12, 30},
                          Case{3, 2026, Medal::Bronze, 6, 14, 31}, Case{2, 2020, Medal::None, 10, 0, 29},
                          // Not in the list at all.
                          Case{3, 2020, Medal::None, 11, -1, -1}}) {
        SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.year));
        const auto info = manager.GetMonthRankingData(c.month, c.year, tournament);
        EXPECT_EQ(info.Medal(), c.medal);
        EXPECT_EQ(info.NeedToNext(), c.needToNext);
        EXPECT_EQ(info.Earn(), c.earn);
        EXPECT_EQ(info.Total(), c.total);
    }
}

TEST_F(CalendarIOManagerTest, TournamentSearchEndsWithoutAnyRankedMonth) {
    // With nothing saved, the search needs a limit other than finding a ranked month, or this call
    // would not return.
    EXPECT_TRUE(Manager({2026, 3, 15}).InitTournament().empty());
}

TEST_F(CalendarIOManagerTest, TodayAndMonthNames) {
    auto manager = Manager({2026, 2, 28});
    EXPECT_TRUE(manager.IsToday(28, 2, 2026));
    EXPECT_FALSE(manager.IsToday(28, 2, 2025));
    EXPECT_FALSE(manager.IsToday(27, 2, 2026));
    // Players read the names: no slip in any of them.
    EXPECT_STREQ(CalendarIOManager::monthName[1], "February");
    EXPECT_STREQ(CalendarIOManager::monthName[0], "January");
    EXPECT_STREQ(CalendarIOManager::monthName[11], "December");
}

} // namespace
