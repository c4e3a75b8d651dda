/*
 * Drives the options, statistics and privacy screens by scripted taps on a running game and checks
 * what each choice does to the table, the labels and the settings in memory. SetUp leaves every
 * test with a dealt game, so a test can note the table or a card face first and compare against it
 * later. Where a choice must outlast the session, the test quits and starts the game again, or
 * reads the stored preference record with a "pref" command. Waits between taps give windows and
 * deals time to finish before the next tap or check.
 */
#include "game/StageManager.h"
#include "persistence/GameSettings.h"
#include "tests/e2e/GameSession.h"
#include "stats/StatsSettings.h"
#include "view/board/CardImage.h"
#include "view/board/ImageSettings.h"
#include "runtime/Button.h"
#include "runtime/Image.h"
#include "services/adsdk/AdSdk.h"
#include "services/adsdk/HouseAdSdk.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

namespace {

class SettingsScreensTest : public GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        StartGame();
        Wait(DEAL_SECONDS);
        // A fatal failure in SetUp makes the framework skip the test body, so no test goes on
        // without a stage.
        ASSERT_NE(StageManager::Instance(), nullptr);
    }

    // The cards on the waste, from the table's description (its second pile).
    int WasteCount() const {
        // The search starts at index 1, so a bar opening the text is not taken for the end of the
        // first pile. With "|a b|c d|e" the bars found are at 4 and 8, the piece between them is
        // "c d", and the count is 2. An empty pile gives 0, since only items separated by spaces
        // are counted.
        const std::string table = Table();
        const std::size_t first = table.find('|', 1);
        const std::size_t second = table.find('|', first + 1);
        std::istringstream waste(table.substr(first + 1, second - first - 1));
        int count = 0;
        for (std::string item; waste >> item;)
            ++count;
        return count;
    }
    int GameType() const { return Stage().managerLogic->GetSolitaireType(); }
};

TEST_F(SettingsScreensTest, DrawOneChosenInOptionsDealsTheNextGameInDrawOneAndSurvivesARestart) {
    ASSERT_FALSE(GameSettings::Instance().isOneCardSet) << "a fresh install plays Draw 3";
    Run("tap ButtonOptions\nwait 0.5\ntap \"Settings Draw1\"\ntap \"SettingsScreen Back\"\nwait 0.5\n");
    EXPECT_TRUE(GameSettings::Instance().isOneCardSet);
    Run("tap ButtonNewGame\nwait 0.3\ntap MenuRandomShuffle\n");
    Wait(DEAL_SECONDS);
    // Two draws tell the modes apart: one card at a time leaves 1 and then 2 on the waste, where
    // Draw 3 would already show 3 after the first tap.
    Run(TAP_STOCK);
    EXPECT_EQ(WasteCount(), 1) << Table();
    Run(TAP_STOCK);
    EXPECT_EQ(WasteCount(), 2) << Table();

    // The game of two draws comes back and goes on drawing one card at a time.
    QuitGame();
    StartGame();
    Wait(DEAL_SECONDS);
    EXPECT_TRUE(GameSettings::Instance().isOneCardSet);
    // Two cards still on the waste show that the match itself came back, not a new deal; the draw
    // after it shows that the restored game kept the mode too.
    EXPECT_EQ(WasteCount(), 2) << Table();
    Run(TAP_STOCK);
    EXPECT_EQ(WasteCount(), 3) << Table();
}

TEST_F(SettingsScreensTest, VegasAcceptedStartsAVegasGameAndCancelKeepsTheScoringThatWas) {
    const std::string dealt = Table();
    Run("tap ButtonOptions\nwait 0.5\ntap \"Settings Vegas\"\nwait 0.5\n");
    EXPECT_EQ(TextOf("DialogTitle"), "GAME MODE CHANGED");
    Run("tap \"Dialog Cancel\"\nwait 0.5\n");
    EXPECT_TRUE(GameSettings::Instance().isStandardSet);
    EXPECT_FALSE(GameSettings::Instance().isVegasSet);
    EXPECT_EQ(Table(), dealt) << "nothing dealt";

    // Cancel closed only the dialog, so the row is tapped again without reopening the options.
    Run("tap \"Settings Vegas\"\nwait 0.5\ntap \"Dialog Ok\"\n");
    Wait(DEAL_SECONDS);
    EXPECT_EQ(Find("SettingsScreen"), nullptr) << "the settings closed with the dialog";
    EXPECT_TRUE(GameSettings::Instance().isVegasSet);
    EXPECT_EQ(GameType(), 3) << "Vegas, Draw 3";
    EXPECT_EQ(TextOf("TextScore"), "Score:0");
    EXPECT_NE(Table(), dealt) << "a new deal";
    const std::string stored = Run("pref Setting\n");
    EXPECT_NE(stored.find("\"isVegasSet\":true"), std::string::npos) << stored;
}

TEST_F(SettingsScreensTest, ResettingTheCumulativeScoreZeroesTheRunningGameSoItsNextMoveAndItsEndKeepZero) {
    GameSettings& settings = GameSettings::Instance();
    // Set before the dialog is accepted, because the deal that follows takes its starting score
    // from this total.
    settings.scoreComulativeVegasThree = 130;
    Run("tap ButtonOptions\nwait 0.5\n");
    Reveal("Settings CumulativeVegas");
    Run("tap \"Settings CumulativeVegas\"\nwait 0.5\ntap \"Dialog Ok\"\n");
    Wait(DEAL_SECONDS);
    ASSERT_TRUE(settings.isCumulativeVegasSet);
    EXPECT_EQ(TextOf("TextScore"), "Score:130") << "a cumulative game starts from the stored total";

    Run("tap ButtonOptions\nwait 0.5\n");
    Reveal("Settings ResetScore");
    Run("tap \"Settings Reset\"\nwait 0.5\n");
    EXPECT_EQ(TextOf("DialogTitle"), "RESET CUMULATIVE SCORE");
    Run("tap \"Dialog Ok\"\nwait 0.5\ntap \"SettingsScreen Back\"\nwait 0.5\n");
    // The total lives in the settings, on the label and in the running game's score, and all three
    // have to reach zero. A running score left at 130 could come back on the label, or in the
    // settings, at a later update.
    EXPECT_EQ(settings.scoreComulativeVegasThree, 0);
    EXPECT_EQ(TextOf("TextScore"), "Score:0");
    EXPECT_EQ(Stage().managerLogic->score, 0);
    Run(TAP_STOCK);
    EXPECT_EQ(TextOf("TextScore"), "Score:0") << "the next move does not bring the old total back";
}

TEST_F(SettingsScreensTest, TheFourColourFacesChosenInOptionsShowOnTheTableAtOnceAndAfterARestart) {
    constexpr int FOUR_COLOUR = 2;
    // The card is looked up at each call rather than kept, so the same check works on the table
    // built after the restart.
    const auto faceOf = [this](int id) {
        return Find(CardName(id))->GetComponent<CardImage>()->blankCard->GetSprite();
    };
    const auto fourColour = ImageSettings::Instance().FaceGroup(FOUR_COLOUR).blankCard;
    // Without this the later comparisons would also pass if choosing the theme did nothing.
    ASSERT_NE(faceOf(1), fourColour);
    // The theme rows are further down the list: dragged into view as a player would.
    Run("tap ButtonOptions\nwait 0.5\n");
    Reveal("Settings CardFace");
    Run("tap \"Settings CardFace\"\nwait 0.5\ntap CardShow_2\nwait 0.2\n");
    EXPECT_EQ(GameSettings::Instance().visualCardFacesSet, FOUR_COLOUR);
    // Ids from the start, middle and end of the deck catch a change that reaches only some of the
    // cards.
    for (int id : {1, 26, 52})
        EXPECT_EQ(faceOf(id), fourColour) << id;
    Run("tap \"CardFaceScreen Back\"\nwait 0.5\ntap \"SettingsScreen Back\"\nwait 0.5\n");

    QuitGame();
    StartGame();
    Wait(DEAL_SECONDS);
    EXPECT_EQ(GameSettings::Instance().visualCardFacesSet, FOUR_COLOUR);
    for (int id : {1, 26, 52})
        EXPECT_EQ(faceOf(id), fourColour) << id;
}

TEST_F(SettingsScreensTest, AWonDealShowsInTheStatisticsOfItsTypeUntilTheyAreReset) {
    // The same index picks the column on the screen and the slot in the statistics arrays.
    constexpr std::size_t DRAW3_STANDARD = 1;
    const auto value = [this](const std::string& field) {
        return LabelOf(Find("Stats Column " + std::to_string(DRAW3_STANDARD))->FindDescendant("Value " + field));
    };
    // The statistics live for the whole process: start from a fresh install's.
    StatsSettings& stats = StatsSettings::Instance();
    stats.ResetAllStats();
    PlaySolutionByHand();
    ASSERT_TRUE(Stage().managerLogic->isGameWin) << Moves();
    Wait(6);
    Run("tap TriggerFull\nwait 1\ntap \"Result New Game\"\nwait 3\n");
    EXPECT_EQ(stats.gamesPlayed[DRAW3_STANDARD], 1);
    EXPECT_EQ(stats.gamesWon[DRAW3_STANDARD], 1);

    Run("tap ButtonNewGame\nwait 0.3\ntap MenuStats\nwait 0.6\n");
    Shot("statistics");
    EXPECT_EQ(value("GamesPlayed"), "1") << "the fresh deal is not played until a card is touched";
    EXPECT_EQ(value("GamesWon"), "1");
    // One win in one game gives 100%; had the fresh deal been counted as played, one in two would
    // give 50%.
    EXPECT_EQ(value("WinRate"), "100%");
    EXPECT_EQ(value("currentWinning"), "1");
    EXPECT_EQ(value("maxWinningStreak"), "1");
    // The time and score depend on how the game was played, so they are only checked to have left
    // the values a reset gives.
    EXPECT_NE(value("ShortestTime"), "00:00");
    EXPECT_NE(value("HighScores"), "0");

    Run("tap \"Stats Reset\"\nwait 0.5\ntap \"Dialog Ok\"\nwait 0.5\n");
    for (const char* field : {"GamesPlayed", "GamesWon", "HighScores", "currentWinning"})
        EXPECT_EQ(value(field), "0") << field;
    // With no games played there is nothing to divide by, and the rate is expected to read 0%.
    EXPECT_EQ(value("WinRate"), "0%");
    EXPECT_EQ(value("ShortestTime"), "00:00");
    Run("tap \"StatsScreen Back\"\nwait 0.5\n");
    EXPECT_EQ(Find("StatsScreen"), nullptr);

    // The other ways in: the main menu and the settings.
    Run("tap ButtonBack\nwait 0.5\ntap \"MainMenu Stats\"\nwait 0.6\n");
    // The screen was seen closed just before, so finding it here means that the main menu opened
    // it.
    EXPECT_NE(Find("StatsScreen"), nullptr);
    Run("tap \"StatsScreen Back\"\nwait 0.5\ntap \"MainMenu Play\"\nwait 3\ntap ButtonOptions\nwait 0.5\n");
    Reveal("Settings Stats");
    Run("tap \"Settings Stats\"\nwait 0.6\n");
    EXPECT_NE(Find("StatsScreen"), nullptr);
}

// The privacy choices stay open to the player: the consent layer comes again from the settings, and its new
// answer restarts the ads with it.
TEST_F(SettingsScreensTest, PrivacyChoicesReopenTheConsentLayerAndTheAnswerRestartsTheAds) {
    Run("tap ButtonOptions\nwait 0.5\n");
    Reveal("Settings Privacy");
    Run("tap \"Settings Privacy\"\nwait 0.5\n");
    ASSERT_NE(Find("ConsentLayer"), nullptr);
    Run("tap \"Consent Deny\"\nwait 1\n");
    EXPECT_EQ(Find("ConsentLayer"), nullptr);
    // The cast gives null when there is no current SDK or it is of another type, and the fatal
    // check stops the test before the pointer is used.
    auto* sdk = dynamic_cast<HouseAdSdk*>(AdSdk::Current());
    ASSERT_NE(sdk, nullptr);
    EXPECT_FALSE(sdk->HasUserConsent());
    // The refusal has to be in the stored record as well as in the running SDK, or the next start
    // would not know of it.
    EXPECT_NE(Run("pref ConsentRecord\n").find(R"({"status":false,"templateId":"kJybLPwE3"})"), std::string::npos);
}

} // namespace
