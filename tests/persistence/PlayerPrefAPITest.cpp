/*
 * Checks how PlayerPrefAPI turns the shared GameSettings into one JSON record under the Setting
 * key and back. Set builds the record, stores it and flushes; Get reads it into the settings, or
 * applies defaults when it is absent or unreadable. The match snapshot and the click history are
 * plain texts under keys of their own, stored without a flush. Log lines are checked as well,
 * since Set reports a failed save there and does not throw.
 */
#include "persistence/PlayerPrefAPI.h"

#include "tests/persistence/PersistenceFixture.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using Orientation = GameSettings::OrientationType;

// A disk that refuses every commit while `full` is set.
class FullDiskBacking : public rt::platform::MemoryPreferenceBacking {
public:
    // The flag is held by reference, so a test can free the disk after the store has taken
    // ownership of the backing. The flag must outlive the backing.
    explicit FullDiskBacking(const bool& full) : full(full) {}
    void Commit(bool clearAll, const Changes& changes) override {
        if (full)
            throw std::runtime_error("disk full");
        MemoryPreferenceBacking::Commit(clearAll, changes);
    }

private:
    const bool& full;
};

class PlayerPrefAPITest : public PersistenceFixture {
protected:
    // Every persisted member set away from its blank value; `flip` inverts every switch so that a switch
    // copied into the wrong member shows in one of the two patterns.
    void FillEverything(bool flip) {
        GameSettings& s = *settings;
        s.isSoundSet = !flip;
        s.isStandardSet = flip;
        s.isVegasSet = !flip;
        s.isCumulativeVegasSet = flip;
        s.isOneCardSet = !flip;
        s.isAutoTapMoveSet = flip;
        // On in both patterns, because the record holds false even when this is on.
        s.isAutoHintSet = true;
        s.isHandSet = !flip;
        s.isScoreSet = flip;
        s.isMoveTimeSet = !flip;
        s.isEffectSet = flip;
        s.isAutoCompleteSet = !flip;
        s.isCongratsScreenSet = flip;
        s.visualPlayBackgroundSet = 3;
        s.visualCardBacksSet = 4;
        s.visualCardFacesSet = 2;
        s.orientationType = flip ? Orientation::Portrait : Orientation::LandSpace;
        s.calendarData = {"1:1:0:1*2:13:3:0", "1:1:-105*2:-1:-1"};
        s.scoreComulativeVegasOne = -52;
        s.scoreComulativeVegasThree = 17;
        s.countDeckTurn = 1;
        s.danceCurrentCounter = 30;
    }
};

TEST_F(PlayerPrefAPITest, SavedRecordHasEveryMemberInOrderAndIsFlushed) {
    FillEverything(false);
    PlayerPrefAPI::Set();

    // Key names and order are compared exactly. They do not always match the members:
    // isCumulativeVegasSet is stored as isComulativeVegasSet, and respelling the key would make
    // existing records read that switch as false. The two calendarData texts become data1 and
    // data2, and LandSpace is stored as 2.
    const std::string expected =
        R"({"settings":{"isSoundSet":true,"isStandardSet":false,"isVegasSet":true,"isComulativeVegasSet":false,)"
        R"("isOneCardSet":true,"isAutoTapMoveSet":false,"isAutoHintSet":false,"isHandSet":true,"isScoreSet":false,)"
        R"("isMoveTimeSet":true,"isEffectSet":false,"isAutoCompleteSet":true,"isCongratsScreenSet":false,)"
        R"("visualPlayBackgroundSet":3,"visualCardBacksSet":4,"visualCardFacesSet":2,"orientationType":2,)"
        R"("data1":"1:1:0:1*2:13:3:0","data2":"1:1:-105*2:-1:-1","scoreComulativeVegasOne":-52,)"
        R"("scoreComulativeVegasThree":17,"countDeckTurn":1,"moves":"","topScore":"","gamesPlayed":"",)"
        R"("gamesWon":"","winRate":"","shortestTime":"","currentWinningStreak":"","currentLosingStreak":"",)"
        R"("maxWinningStreak":"","danceCurrentCounter":30,"winnableIndicatorSet":0}})";
    EXPECT_EQ(Store().GetString("Setting"), expected);
    EXPECT_FALSE(Store().HasUnsavedChanges());
    ASSERT_EQ(Committed().Committed().count("Setting"), 1u);
    EXPECT_TRUE(log.Contains("DATA SAVED"));
}

TEST_F(PlayerPrefAPITest, ARecordThatDidNotReachTheDiskIsNotReportedSaved) {
    bool full = true;
    auto previous = rt::platform::PreferenceStore::ReplaceCurrent(
        std::make_unique<rt::platform::PreferenceStore>(std::make_unique<FullDiskBacking>(full)));
    FillEverything(false);

    PlayerPrefAPI::Set();
    EXPECT_TRUE(log.Contains("PREFERENCES NOT SAVED: disk full"));
    EXPECT_FALSE(log.Contains("DATA SAVED"));
    EXPECT_TRUE(Store().HasUnsavedChanges());

    // The record stays pending and the next save that gets through reports it.
    full = false;
    PlayerPrefAPI::Set();
    EXPECT_TRUE(log.Contains("DATA SAVED"));
    EXPECT_FALSE(Store().HasUnsavedChanges());
    // The fixture's store returns while full is still in scope, as the backing being replaced
    // refers to it.
    rt::platform::PreferenceStore::ReplaceCurrent(std::move(previous));
}

TEST_F(PlayerPrefAPITest, SaveThenLoadReproducesEveryMemberButAutoHint) {
    for (bool flip : {false, true}) {
        SCOPED_TRACE(flip);
        FillEverything(flip);
        // Taken with auto hint on and compared below with it off, so the two records agree only
        // because BuildRecord gives the same result for both.
        const PrefMainData saved = PlayerPrefAPI::BuildRecord();
        PlayerPrefAPI::Set();

        // A new object makes the stored record the only source of the values; auto hint starts on,
        // so the load must be what turns it off.
        settings = std::make_shared<GameSettings>();
        settings->isAutoHintSet = true;
        GameSettings::SetInstance(settings);
        PlayerPrefAPI::Get();

        EXPECT_EQ(PlayerPrefAPI::BuildRecord(), saved);
        EXPECT_FALSE(settings->isAutoHintSet);
        EXPECT_EQ(settings->calendarData[0], "1:1:0:1*2:13:3:0");
        EXPECT_EQ(settings->calendarData[1], "1:1:-105*2:-1:-1");
    }
    EXPECT_TRUE(log.Contains("TRY LOAD DATA"));
    EXPECT_TRUE(log.Contains("LOAD DATA"));
}

TEST_F(PlayerPrefAPITest, NoRecordAppliesDefaultsAndKeepsAssetValues) {
    // Auto complete, orientation and the deck turn count keep what is set here when defaults are
    // applied, while the card face and the hand switch are overwritten.
    settings->isAutoCompleteSet = true;
    settings->orientationType = Orientation::Portrait;
    settings->countDeckTurn = 2;
    settings->visualCardFacesSet = 5;
    settings->isHandSet = true;

    PlayerPrefAPI::Get();

    EXPECT_TRUE(settings->isSoundSet);
    EXPECT_TRUE(settings->isStandardSet);
    EXPECT_FALSE(settings->isOneCardSet);
    EXPECT_TRUE(settings->isAutoHintSet);
    EXPECT_FALSE(settings->isHandSet);
    EXPECT_EQ(settings->visualCardFacesSet, 1);
    EXPECT_TRUE(settings->isAutoCompleteSet);
    EXPECT_EQ(settings->orientationType, Orientation::Portrait);
    EXPECT_EQ(settings->countDeckTurn, 2);
    EXPECT_TRUE(log.Contains("TRY LOAD DATA"));
    // Contains compares whole lines: TRY LOAD DATA was logged, yet this shorter text is not found.
    EXPECT_FALSE(log.Contains("LOAD DATA"));
}

TEST_F(PlayerPrefAPITest, UnreadableRecordLoadsDefaultsAndSaysSo) {
    // Cut-off JSON, an array in place of an object, a switch given as text, and no JSON at all.
    // One member of the wrong type rejects the whole record.
    for (const char* stored : {"{\"settings\":{\"isSoundSet\":fal", "[1,2]",
                               "{\"settings\":{\"isSoundSet\":\"yes\"}}", "not json"}) {
        SCOPED_TRACE(stored);
        log.Clear();
        settings->isSoundSet = false;
        settings->visualCardFacesSet = 7;
        Store().SetString("Setting", stored);
        EXPECT_FALSE(PlayerPrefAPI::ParseSetting(stored).has_value());

        PlayerPrefAPI::Get();

        EXPECT_TRUE(settings->isSoundSet);
        EXPECT_EQ(settings->visualCardFacesSet, 1);
        EXPECT_TRUE(log.Contains("SETTING DATA CAN'T BE READ, DEFAULTS APPLIED"));
    }
}

TEST_F(PlayerPrefAPITest, ShortRecordReadsMissingMembersAsBlankAndIgnoresBadOrientation) {
    settings->orientationType = Orientation::Portrait;
    settings->isSoundSet = true;
    settings->visualCardFacesSet = 3;
    // A readable record is not topped up with defaults: the missing card face becomes 0, where an
    // absent record gives 1. Orientation 7 is out of range and is ignored, so Portrait stays.
    Store().SetString("Setting", R"({"settings":{"isVegasSet":true,"orientationType":7,"data1":"deck"}})");

    PlayerPrefAPI::Get();

    EXPECT_TRUE(settings->isVegasSet);
    EXPECT_FALSE(settings->isSoundSet);
    EXPECT_EQ(settings->visualCardFacesSet, 0);
    EXPECT_EQ(settings->orientationType, Orientation::Portrait);
    EXPECT_EQ(settings->calendarData[0], "deck");
    EXPECT_EQ(settings->calendarData[1], "");
}

TEST_F(PlayerPrefAPITest, MatchTextsAreStoredUnderTheirKeysWithoutFlush) {
    EXPECT_EQ(PlayerPrefAPI::LoadDataInMatch(), "");
    EXPECT_EQ(PlayerPrefAPI::LoadDataUserClickCard(), "");
    PlayerPrefAPI::SaveDataInMatch("snapshot");
    PlayerPrefAPI::SaveDataUserClickCard("steps");
    EXPECT_EQ(Store().GetString("DataInMatch"), "snapshot");
    EXPECT_EQ(PlayerPrefAPI::LoadDataUserClickCard(), "steps");
    // Whoever saves a match text has to see that the store is flushed before it counts as kept.
    EXPECT_TRUE(Store().HasUnsavedChanges());
}

} // namespace
