/*
 * Checks that GameSettings loads its values from the GameSettings.json asset, keeps one shared
 * object, and reports an asset it cannot find. The test without an override reads the shipped
 * asset; the others point AssetFolder at a temporary folder before their first Instance call,
 * since that call does the loading.
 */
#include "persistence/GameSettings.h"

#include "runtime/platform/AssetFolder.h"
#include "runtime/platform/AssetNotFound.h"
#include "tests/runtime/platform/TempFolder.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>

namespace {

class GameSettingsTest : public ::testing::Test {
protected:
    // Instance keeps its object for the whole run, so without this reset a later test would get
    // settings loaded earlier and its own folder override would change nothing.
    void TearDown() override {
        GameSettings::SetInstance(nullptr);
        rt::platform::AssetFolder::SetOverride(std::nullopt);
    }
};

TEST_F(GameSettingsTest, ShippedAssetGivesTheEditorValues) {
    GameSettings& settings = GameSettings::Instance();
    ASSERT_EQ(settings.calendarRankLevelUp.size(), 3u);
    EXPECT_TRUE(std::is_sorted(settings.calendarRankLevelUp.begin(), settings.calendarRankLevelUp.end()));
    EXPECT_GT(settings.calendarRankLevelUp.front(), 0);
    EXPECT_LE(settings.calendarRankLevelUp.back(), 31);
    EXPECT_EQ(settings.danceTotalCounter, 31);
    EXPECT_EQ(settings.textAssetOneCard.Name(), "deals/draw1.txt");
    EXPECT_EQ(settings.textAssetThreeCards.Name(), "deals/draw3.txt");
    EXPECT_NE(settings.url.find("##game-slug##"), std::string::npos);
    EXPECT_EQ(settings.orientationType, GameSettings::OrientationType::Auto);
    EXPECT_TRUE(settings.isAutoCompleteSet);
    // One object for the whole run.
    settings.isMenu = true;
    EXPECT_TRUE(GameSettings::Instance().isMenu);
}

TEST_F(GameSettingsTest, NoAssetStopsWithAssetCantFound) {
    rt::platform::TempFolder empty;
    rt::platform::AssetFolder::SetOverride(empty.Path());
    try {
        GameSettings::Instance();
        FAIL() << "no exception";
    } catch (const rt::platform::AssetNotFound& error) {
        // The message names the file and where it was looked for.
        EXPECT_EQ(std::string(error.what()), "Asset can't found: GameSettings.json (searched " + empty.Path().string() + ")");
    }
}

TEST_F(GameSettingsTest, DealResourceIsReadThroughTheAssetFolder) {
    rt::platform::TempFolder assets;
    std::filesystem::create_directories(assets.Path() / "deals");
    // Line ends must come back as written, so whoever splits the text meets the carriage returns.
    std::ofstream(assets.Path() / "deals" / "draw1.txt") << "deck\r\nsolution\r\n";
    std::ofstream(assets.Path() / "GameSettings.json") << R"({"textAssetOneCard":"deals/draw1.txt"})";
    rt::platform::AssetFolder::SetOverride(assets.Path());

    EXPECT_EQ(GameSettings::Instance().textAssetOneCard.Text(), "deck\r\nsolution\r\n");
    // The JSON names no three-card file. Loading accepts that, and the failure comes only when the
    // text is asked for.
    EXPECT_THROW(GameSettings::Instance().textAssetThreeCards.Text(), rt::platform::AssetNotFound);
}

} // namespace
