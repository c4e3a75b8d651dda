/*
 * Checks how GameProgress prepares the settings, the player name and the calendar start at launch,
 * and how Clear wipes them. Tests fill the fixture's in-memory store, run Init calls on a progress
 * with a fixed day and device identifier, then compare the store with the shared GameSettings
 * object. InitPlayerPref runs before InitNamePref wherever both are used, while InitCalendarPref
 * also works alone. Two tests blank the settings in between, so what they find afterwards came
 * from the store.
 */
#include "persistence/GameProgress.h"

#include "persistence/CalendarInMatch.h"
#include "persistence/PlayerPrefAPI.h"
#include "runtime/platform/DataFolder.h"
#include "tests/persistence/PersistenceFixture.h"
#include "tests/runtime/platform/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

constexpr const char* DEVICE_ID = "0123456789abcdef";

class GameProgressTest : public PersistenceFixture {
protected:
    // Day and identifier go in as functions, which keeps results independent of the clock and the
    // machine. The lambdas hold copies, so the returned object does not depend on this call's
    // arguments staying alive.
    GameProgress ProgressOn(LocalDate today, std::string deviceId = DEVICE_ID) {
        return GameProgress([today] { return today; }, [deviceId] { return deviceId; });
    }
};

TEST_F(GameProgressTest, FirstStartOnAnEmptyStore) {
    auto progress = ProgressOn({2026, 6, 15});
    progress.InitPlayerPref();
    progress.InitNamePref();
    progress.InitCalendarPref();

    EXPECT_FALSE(settings->isOneCardSet);
    EXPECT_TRUE(settings->isStandardSet);
    EXPECT_TRUE(settings->isSoundSet);
    EXPECT_EQ(settings->visualCardFacesSet, 1);
    EXPECT_TRUE(settings->isAutoHintSet);
    EXPECT_EQ(settings->deviceUniqueIdentifier, DEVICE_ID);
    EXPECT_EQ(settings->playerName, "ID0123456789");
    EXPECT_EQ(Store().GetString("StartCallendarDate"), "2026:5:15");
    EXPECT_EQ((LocalDate{settings->startYear, settings->startMonth, settings->startDay}),
              (LocalDate{2026, 5, 15}));
    // Name and start date are flushed as soon as they are written.
    EXPECT_FALSE(Store().HasUnsavedChanges());
    EXPECT_TRUE(log.Contains("INIT PLAYER PREF"));
}

TEST_F(GameProgressTest, NameIsIdPlusAtMostTenCharactersOfTheDeviceIdentifier) {
    struct Case {
        std::string deviceId;
        std::string name;
    };
    // Eight and ten characters are kept whole, the eleventh (k) is dropped, and an empty
    // identifier leaves the bare prefix.
    for (const Case& c : {Case{"abcdefgh", "IDabcdefgh"}, Case{"abcdefghij", "IDabcdefghij"},
                          Case{"abcdefghijk", "IDabcdefghij"}, Case{"", "ID"}}) {
        SCOPED_TRACE(c.deviceId);
        // A name already in the store is kept, so the one from the previous case has to go before
        // the next can be made.
        Store().DeleteAll();
        auto progress = ProgressOn({2026, 1, 1}, c.deviceId);
        progress.InitPlayerPref();
        progress.InitNamePref();
        EXPECT_EQ(Store().GetString("Name"), c.name);
        EXPECT_EQ(settings->playerName, c.name);
    }
}

TEST_F(GameProgressTest, StoredNameIsKept) {
    Store().SetString("Name", "Alice");
    auto progress = ProgressOn({2026, 1, 1});
    progress.InitPlayerPref();
    progress.InitNamePref();
    EXPECT_EQ(settings->playerName, "Alice");
}

TEST_F(GameProgressTest, CalendarStartIsOneMonthBackByTheMonthNumberAlone) {
    struct Case {
        LocalDate today;
        const char* stored;
        LocalDate start;
    };
    // January steps back to December of the previous year. The day is not fitted to the shorter
    // month: 31 March gives 2026:2:31, which is no real date, so code reading the start must not
    // rely on a valid day.
    for (const Case& c :
         {Case{{2026, 1, 10}, "2025:12:10", {2025, 12, 10}}, Case{{2026, 3, 31}, "2026:2:31", {2026, 2, 31}},
          Case{{2026, 12, 1}, "2026:11:1", {2026, 11, 1}}}) {
        SCOPED_TRACE(c.stored);
        Store().DeleteAll();
        ProgressOn(c.today).InitCalendarPref();
        EXPECT_EQ(Store().GetString("StartCallendarDate"), c.stored);
        EXPECT_EQ((LocalDate{settings->startYear, settings->startMonth, settings->startDay}), c.start);
    }
}

TEST_F(GameProgressTest, StoredCalendarStartIsKeptAndADamagedOneIsMadeAgain) {
    Store().SetString("StartCallendarDate", "2024:7:3");
    ProgressOn({2026, 3, 31}).InitCalendarPref();
    EXPECT_EQ((LocalDate{settings->startYear, settings->startMonth, settings->startDay}),
              (LocalDate{2024, 7, 3}));

    // One part too few, a month that is no number, empty text and one part too many: each must be
    // replaced in the store as well as in memory.
    for (const char* damaged : {"2024:7", "2024:x:3", "", "2024:7:3:1"}) {
        SCOPED_TRACE(damaged);
        Store().SetString("StartCallendarDate", damaged);
        ProgressOn({2026, 3, 31}).InitCalendarPref();
        EXPECT_EQ(Store().GetString("StartCallendarDate"), "2026:2:31");
        EXPECT_EQ(settings->startMonth, 2);
    }
}

TEST_F(GameProgressTest, StartUpDropsTheLoadedDealAndTheInMemoryGameState) {
    settings->calendarData = {"old deck", "old solution"};
    // The deal goes into the settings record without a saved match beside it, so InitPlayerPref
    // has to blank a deal that the record does hold.
    PlayerPrefAPI::Set();
    settings->isCalendarGame = true;
    settings->isGameWon = true;
    settings->calendarGameDay = 4;
    settings->calendarTryEarnPoints = 1;
    settings->isGameStarted = true;
    settings->isCriticalChanges = true;

    ProgressOn({2026, 1, 1}).InitPlayerPref();

    EXPECT_EQ(settings->calendarData[0], "");
    EXPECT_EQ(settings->calendarData[1], "");
    EXPECT_FALSE(settings->isCalendarGame);
    EXPECT_FALSE(settings->isGameWon);
    EXPECT_EQ(settings->calendarGameDay, 0);
    EXPECT_EQ(settings->calendarTryEarnPoints, 0);
    EXPECT_FALSE(settings->isGameStarted);
    EXPECT_FALSE(settings->isCriticalChanges);
    // On when there is no record at all, but off here, because a record exists and auto hint is
    // written to it as false.
    EXPECT_FALSE(settings->isAutoHintSet);
}

TEST_F(GameProgressTest, ASavedMatchKeepsItsDealAndItsDailyChallengeAcrossStartUp) {
    settings->calendarData = {"saved deck", "saved solution"};
    PlayerPrefAPI::Set();
    settings->isCalendarGame = true;
    settings->calendarGameDay = 12;
    settings->calendarGameMonth = 3;
    settings->calendarGameYear = 2026;
    settings->calendarTryEarnPoints = 1;
    settings->calendarIsOneCardSet = true;
    // The settings record has no fields for the daily challenge, so this separate save is what
    // carries its date, points try and one-card switch across the restart.
    CalendarInMatch::Save();
    PlayerPrefAPI::SaveDataInMatch(R"({"private_ad":[]})");
    *settings = GameSettings();

    ProgressOn({2026, 3, 14}).InitPlayerPref();

    EXPECT_EQ(settings->calendarData[0], "saved deck");
    EXPECT_EQ(settings->calendarData[1], "saved solution");
    EXPECT_TRUE(settings->isCalendarGame);
    EXPECT_EQ((LocalDate{settings->calendarGameYear, settings->calendarGameMonth, settings->calendarGameDay}),
              (LocalDate{2026, 3, 12}));
    EXPECT_EQ(settings->calendarTryEarnPoints, 1);
    EXPECT_TRUE(settings->calendarIsOneCardSet);
    EXPECT_FALSE(settings->isGameWon);
    EXPECT_FALSE(settings->isGameStarted);
}

// A settings record that cannot be read costs only itself: the defaults apply, and the saved match keeps the
// deal it is played from.
TEST_F(GameProgressTest, ADamagedSettingsRecordLeavesTheSavedMatchItsDeal) {
    // PlayerPrefAPI::Set is not called here, so the deal and randomDeal can only return through
    // CalendarInMatch.
    settings->calendarData = {"saved deck", "saved solution"};
    settings->randomDeal = true;
    CalendarInMatch::Save();
    PlayerPrefAPI::SaveDataInMatch(R"({"private_ad":[]})");
    Store().SetString(PlayerPrefAPI::KEY_SETTING, R"({"settings":{"isSoundSet":tru)");
    *settings = GameSettings();

    ProgressOn({2026, 3, 14}).InitPlayerPref();

    EXPECT_TRUE(log.Contains("SETTING DATA CAN'T BE READ, DEFAULTS APPLIED"));
    EXPECT_EQ(settings->calendarData[0], "saved deck");
    EXPECT_EQ(settings->calendarData[1], "saved solution");
    EXPECT_TRUE(settings->randomDeal);
    EXPECT_EQ(PlayerPrefAPI::LoadDataInMatch(), R"({"private_ad":[]})");
}

TEST_F(GameProgressTest, ASavedMatchWithoutItsDealIsForgotten) {
    // The record is written with an empty deal and CalendarInMatch::Save is not called, so the
    // snapshot below has no cards to be played from.
    PlayerPrefAPI::Set();
    PlayerPrefAPI::SaveDataInMatch(R"({"private_ad":[]})");
    PlayerPrefAPI::SaveDataUserClickCard(R"({"id":0,"dataCardResumes":[]})");
    Store().SetString(PlayerPrefAPI::KEY_STATUS_IN_MATCH, R"({"score":1,"timer":2,"move":3})");

    ProgressOn({2026, 3, 14}).InitPlayerPref();

    EXPECT_EQ(PlayerPrefAPI::LoadDataInMatch(), "");
    EXPECT_EQ(PlayerPrefAPI::LoadDataUserClickCard(), "");
    EXPECT_FALSE(Store().HasKey(PlayerPrefAPI::KEY_STATUS_IN_MATCH));
    // The match texts were set without a flush, so a store with nothing pending means the removal
    // itself was flushed.
    EXPECT_FALSE(Store().HasUnsavedChanges());
    EXPECT_EQ(settings->calendarData[0], "");
}

TEST_F(GameProgressTest, ClearWipesKeysAndFilesAndLeavesTheResetValuesInMemory) {
    rt::platform::TempFolder data;
    // Clear empties the persistent files folder, subfolders included. The override points it at a
    // temporary one and must be lifted at the end, or later tests would use a folder that is gone.
    rt::platform::DataFolder::SetOverride(data.Path());
    const auto files = rt::platform::DataFolder::PersistentFilesPath();
    std::ofstream(files / "a.dat") << "x";
    std::filesystem::create_directories(files / "inner");
    std::ofstream(files / "inner" / "b.dat") << "y";

    auto progress = ProgressOn({2026, 5, 5});
    progress.InitPlayerPref();
    progress.InitNamePref();
    progress.InitCalendarPref();
    Store().SetString("StatsGame", "stats");
    Store().SetString("Name", "Renamed");
    settings->isVegasSet = true;
    settings->scoreComulativeVegasOne = -40;
    PlayerPrefAPI::Set();

    progress.Clear();

    EXPECT_FALSE(Store().HasKey("StatsGame"));
    EXPECT_FALSE(Store().HasKey("Setting"));
    EXPECT_FALSE(Store().HasKey("StartCallendarDate"));
    // Renamed is not kept: the name is built anew from the device identifier and is back in the
    // store after the wipe.
    EXPECT_EQ(Store().GetString("Name"), "ID0123456789");
    EXPECT_TRUE(std::filesystem::is_empty(files));
    // The reset values are not those of a first start, where isOneCardSet comes out false.
    EXPECT_TRUE(settings->isOneCardSet);
    EXPECT_TRUE(settings->isHandSet);
    EXPECT_FALSE(settings->isVegasSet);
    EXPECT_EQ(settings->scoreComulativeVegasOne, 0);
    // Only memory holds this date, as its key was removed; the next InitCalendarPref finds no text
    // and makes a new start.
    EXPECT_EQ((LocalDate{settings->startYear, settings->startMonth, settings->startDay}),
              (LocalDate{2019, 11, 1}));
    rt::platform::DataFolder::SetOverride(std::nullopt);
}

} // namespace
