/*
 * Tests how the game statistics are kept, per game type, in arrays of six values and stored as one
 * text record under the key StatsGame. Load reads that record, or resets and rewrites it when it
 * is absent or damaged; the update methods change the arrays and store them at once. Several tests
 * change one object and then load a second one, which shows what reached the store and not just
 * memory.
 */
#include "stats/StatsSettings.h"

#include "tests/persistence/PersistenceFixture.h"

#include <gtest/gtest.h>

namespace {

constexpr int STANDARD_ONE = 0;
constexpr int VEGAS_THREE = 3;

class StatsSettingsTest : public PersistenceFixture {
protected:
    std::string Stored() { return Store().GetString("StatsGame"); }
};

TEST_F(StatsSettingsTest, FreshInstallStoresTheResetRecordByteForByte) {
    StatsSettings stats;
    stats.Load();

    // Each member's value is itself JSON packed into a string, which is why the inner quotes carry
    // backslashes. Only the moves start at 9999; the other eight arrays start at zero.
    const std::string nines = R"(\"private_ad\":[9999,9999,9999,9999,9999,9999])";
    const std::string zeros = R"(\"private_ad\":[0,0,0,0,0,0])";
    const std::string expected =
        R"({"movesData":"{)" + nines + R"(}","topScoreData":"{)" + zeros + R"(}","gamesPlayedData":"{)" +
        zeros + R"(}","gamesWonData":"{)" + zeros + R"(}","winRateData":"{)" + zeros +
        R"(}","shortestTimeData":"{)" + zeros + R"(}","currentWinningStreakData":"{)" + zeros +
        R"(}","currentLosingStreakData":"{)" + zeros + R"(}","maxWinningStreakData":"{)" + zeros + R"(}"})";
    EXPECT_EQ(Stored(), expected);
}

TEST_F(StatsSettingsTest, UpdatesAreStoredAndLoadBack) {
    {
        // The inner scope ends this object before the next is made, so what the second holds can
        // only come from the store.
        StatsSettings stats;
        stats.Load();
        stats.UpdateStats(VEGAS_THREE, StatsType::gamesPlayed, 1);
        // A second 1 makes 2: the value is added to the count, not put in its place.
        stats.UpdateStats(VEGAS_THREE, StatsType::gamesPlayed, 1);
        stats.UpdateStats(VEGAS_THREE, StatsType::topScore, -7);
        stats.UpdateStats(5, StatsType::currentLosingStreak, 2);
    }
    StatsSettings loaded;
    loaded.Load();
    EXPECT_EQ(loaded.gamesPlayed, (StatsSettings::Values{0, 0, 0, 2, 0, 0}));
    EXPECT_EQ(loaded.topScore, (StatsSettings::Values{0, 0, 0, -7, 0, 0}));
    EXPECT_EQ(loaded.currentLosingStreak, (StatsSettings::Values{0, 0, 0, 0, 0, 2}));
    EXPECT_EQ(loaded.moves[0], StatsSettings::NO_MOVES);
}

TEST_F(StatsSettingsTest, UnreadableRecordIsReplacedByFreshStatistics) {
    // In turn: text cut off after a colon, an array of two values where six are needed, an array
    // where an object is needed, and a member whose string is not JSON.
    for (const char* stored :
         {"{\"movesData\":", R"({"movesData":"{\"private_ad\":[1,2]}"})", "[]", R"({"movesData":"nope"})"}) {
        SCOPED_TRACE(stored);
        Store().SetString("StatsGame", stored);
        StatsSettings stats;
        stats.Load();
        EXPECT_EQ(stats.moves, (StatsSettings::Values{9999, 9999, 9999, 9999, 9999, 9999}));
        EXPECT_TRUE(log.Contains("StatsGame can't be read, statistics reset"));
        EXPECT_NE(Stored(), stored);
    }
}

// A stored number that no int holds (found by fuzzing: a huge float in the top scores) is a damaged record.
TEST_F(StatsSettingsTest, ANumberNoCounterCanHoldIsADamagedRecord) {
    // An int of 32 bits ends at 2147483647 and -2147483648. The last number falls just outside
    // even when its fraction is dropped, as it becomes -2147483649.
    for (const char* number : {"7.77778e+51", "3000000000", "-3000000000", "-2147483649.5"}) {
        SCOPED_TRACE(number);
        StatsSettings fresh;
        fresh.ResetAllStats();
        std::string stored = Stored();
        const auto member = stored.find("topScoreData");
        ASSERT_NE(member, std::string::npos);
        // The first number after topScoreData's bracket runs up to the next comma. Swapping just
        // that one keeps the JSON well formed with six values, so only the number's size can make
        // it unreadable.
        const auto first = stored.find('[', member) + 1;
        stored.replace(first, stored.find(',', first) - first, number);
        Store().SetString("StatsGame", stored);
        StatsSettings stats;
        stats.Load();
        EXPECT_EQ(stats.topScore, fresh.topScore);
        EXPECT_TRUE(log.Contains("StatsGame can't be read, statistics reset"));
    }
}

TEST_F(StatsSettingsTest, WinsSetRecordsAndKeepStreaksPerGameType) {
    StatsSettings stats;
    stats.Load();
    stats.currentLosingStreak[STANDARD_ONE] = 4;

    stats.SetStatsStreak(STANDARD_ONE);
    // The arguments after the type are score, seconds and moves. The win itself was counted by
    // SetStatsStreak, so the two calls together record one game.
    stats.SetStatsScoreAndTime(STANDARD_ONE, 700, 180, 120);
    EXPECT_EQ(stats.currentWinningStreak[STANDARD_ONE], 1);
    EXPECT_EQ(stats.currentLosingStreak[STANDARD_ONE], 0);
    EXPECT_EQ(stats.maxWinningStreak[STANDARD_ONE], 1);
    EXPECT_EQ(stats.gamesWon[STANDARD_ONE], 1);
    EXPECT_EQ(stats.topScore[STANDARD_ONE], 700);
    EXPECT_EQ(stats.shortestTime[STANDARD_ONE], 180);
    EXPECT_EQ(stats.moves[STANDARD_ONE], 120);
    EXPECT_TRUE(log.Contains("Current Winning"));

    // A slower, lower, longer win changes no record but extends the streak.
    stats.SetStatsStreak(STANDARD_ONE);
    stats.SetStatsScoreAndTime(STANDARD_ONE, 500, 240, 150);
    EXPECT_EQ(stats.topScore[STANDARD_ONE], 700);
    EXPECT_EQ(stats.shortestTime[STANDARD_ONE], 180);
    EXPECT_EQ(stats.moves[STANDARD_ONE], 120);
    EXPECT_EQ(stats.maxWinningStreak[STANDARD_ONE], 2);

    // A win of another type leaves these streaks alone.
    stats.SetStatsStreak(VEGAS_THREE);
    EXPECT_EQ(stats.currentWinningStreak[STANDARD_ONE], 2);
    EXPECT_EQ(stats.currentWinningStreak[VEGAS_THREE], 1);

    StatsSettings reloaded;
    reloaded.Load();
    EXPECT_EQ(reloaded.currentLosingStreak[STANDARD_ONE], 0);
    EXPECT_EQ(reloaded.maxWinningStreak[STANDARD_ONE], 2);
}

TEST_F(StatsSettingsTest, FirstWinAfterResetSetsTimeAndFewestMoves) {
    StatsSettings stats;
    stats.Load();
    // 95 is above the stored 0, so a plain minimum would never take it: a shortest time of 0 has
    // to count as none yet. For moves the reset value 9999 makes 200 the smaller one.
    stats.SetStatsScoreAndTime(1, 0, 95, 200);
    EXPECT_EQ(stats.shortestTime[1], 95);
    EXPECT_EQ(stats.moves[1], 200);
}

TEST_F(StatsSettingsTest, LossBreaksTheWinningStreakAndCountsInItsOwnType) {
    StatsSettings stats;
    stats.Load();
    stats.SetStatsStreak(VEGAS_THREE);
    stats.SetStatsStreak(VEGAS_THREE);

    stats.SetStatsLoss(VEGAS_THREE);
    stats.SetStatsLoss(VEGAS_THREE);
    EXPECT_EQ(stats.currentWinningStreak[VEGAS_THREE], 0);
    EXPECT_EQ(stats.currentLosingStreak[VEGAS_THREE], 2);
    EXPECT_EQ(stats.maxWinningStreak[VEGAS_THREE], 2);
    EXPECT_EQ(stats.currentLosingStreak[STANDARD_ONE], 0);

    StatsSettings reloaded;
    reloaded.Load();
    EXPECT_EQ(reloaded.currentWinningStreak[VEGAS_THREE], 0);
    EXPECT_EQ(reloaded.currentLosingStreak[VEGAS_THREE], 2);

    reloaded.SetStatsStreak(VEGAS_THREE);
    EXPECT_EQ(reloaded.currentLosingStreak[VEGAS_THREE], 0);
}

TEST_F(StatsSettingsTest, WinRateInSinglePrecisionTruncated) {
    struct Case {
        int played;
        int won;
        int rate;
    };
    StatsSettings stats;
    stats.Load();
    // 2 of 3 is 66.67 and is cut to 66. No games played gives 0 instead of a division by zero, and
    // more wins than games gives 0 as well.
    const Case cases[] = {{3, 1, 33}, {3, 2, 66}, {4, 4, 100}, {0, 0, 0}, {1, 2, 0}};
    for (int p = 0; p < 5; ++p) {
        stats.gamesPlayed[p] = cases[p].played;
        stats.gamesWon[p] = cases[p].won;
    }
    stats.UpdateWinRate();
    for (int p = 0; p < 5; ++p)
        EXPECT_EQ(stats.winRate[p], cases[p].rate) << p;
}

TEST_F(StatsSettingsTest, ResetZeroesEverythingWithFewestMovesAt9999) {
    StatsSettings stats;
    stats.Load();
    stats.SetStatsStreak(2);
    stats.SetStatsScoreAndTime(2, 10, 20, 30);
    stats.ResetAllStats();
    EXPECT_EQ(stats.moves, (StatsSettings::Values{9999, 9999, 9999, 9999, 9999, 9999}));
    for (StatsType type : {StatsType::topScore, StatsType::gamesWon, StatsType::shortestTime,
                           StatsType::currentWinningStreak, StatsType::maxWinningStreak}) {
        EXPECT_EQ(stats.Stat(type), StatsSettings::Values{}) << static_cast<int>(type);
    }
}

TEST_F(StatsSettingsTest, InstanceIsTheLiveComponent) {
    try {
        StatsSettings::Instance();
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "StatsSetting Not In Hierarchy ");
    }
    {
        // Instance must follow the object's lifetime: once the scope ends, it throws again and
        // does not hand out a destroyed object.
        StatsSettings stats;
        EXPECT_EQ(&StatsSettings::Instance(), &stats);
    }
    EXPECT_THROW(StatsSettings::Instance(), std::runtime_error);
}

} // namespace
