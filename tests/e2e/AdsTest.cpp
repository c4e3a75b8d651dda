#include "calendar/CalendarParser.h"
#include "engine/ContractCommand.h"
#include "persistence/ManagerSave.h"
#include "runtime/GameObject.h"
#include "runtime/Time.h"
#include "services/adsdk/AdSdk.h"
#include "services/adsdk/HouseAdScreen.h"
#include "services/adsdk/HouseAdSdk.h"
#include "tests/e2e/GameSession.h"

namespace {

using SolitaireEngine::ContractCommand;

class AdsTest : public GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        StartGame();
        Wait(DEAL_SECONDS);
        ASSERT_NE(Find("HouseAdBanner"), nullptr) << "no banner";
    }

    bool CoffeeBreakShows() const {
        const rt::GameObject* menu = Find("MenuCoffeeBreak");
        return menu != nullptr && menu->ActiveInHierarchy();
    }
};

// A player known to the reward service, after enough play: the seventh scoring move opens a coffee break (the
// game stands still behind it), the interstitial follows a second later and can be closed after its few seconds.
TEST_F(AdsTest, EnoughPlayAndScoringMovesBringACoffeeBreakWithItsInterstitial) {
    ManagerSave::SetKestrelID("\"e2e-player\"");
    Shot("banner");
    Wait(50);
    const auto solution = CalendarParser::SolutionCommandsParse(Deal()[1]);
    ASSERT_FALSE(solution.empty());
    std::size_t step = 0;
    for (; step < solution.size() && !CoffeeBreakShows(); ++step) {
        PlayStep(static_cast<int>(solution[step].action), solution[step].idFrom, solution[step].idTo);
        ASSERT_FALSE(HasFatalFailure());
    }
    ASSERT_TRUE(CoffeeBreakShows()) << "no coffee break after " << step << " steps";
    EXPECT_EQ(rt::Time::TimeScale(), 0);
    Shot("coffee-break");
    const std::string table = Table();
    Run("wait 1.2\n");
    ASSERT_NE(Find(HouseAdScreen::INTERSTITIAL_NAME), nullptr);
    EXPECT_EQ(Find(HouseAdScreen::CLOSE_NAME), nullptr);
    Shot("interstitial");
    Run("wait 5\ntap HouseAdClose\nwait 0.5\n");
    EXPECT_EQ(Find(HouseAdScreen::INTERSTITIAL_NAME), nullptr);
    EXPECT_FALSE(CoffeeBreakShows());
    EXPECT_EQ(rt::Time::TimeScale(), 1);
    EXPECT_EQ(Table(), table);
}

// A rewarded video as the player sees it, for the pictures: its countdown over the table.
TEST_F(AdsTest, TheRewardedVideoCountsDownOverTheTable) {
    Run("tap ButtonHint\nwait 3\n");
    ASSERT_NE(Find(HouseAdScreen::REWARDED_NAME), nullptr);
    Shot("rewarded");
    Run("wait 7.5\n");
    Shot("rewarded-earned");
    Run("tap HouseAdClose\nwait 0.5\n");
    EXPECT_EQ(Find(HouseAdScreen::REWARDED_NAME), nullptr);
}

} // namespace
