/*
 * Drives the static ads manager by its own calls and by the SDK handlers it registers, then
 * compares what the recording SDK wrote down. A start has two halves, the init call and the SDK's
 * report that it is ready, and the first loads wait for the second. The manager's timers and
 * counters are static fields, so tests write them directly in place of waiting, and the fixture
 * resets them around each test. Whether an ad appears depends on those timers, on readiness of the
 * unit in the current waterfall and, for coffee breaks and pings, on a reward-service ID.
 */
#include "tests/services/ads/AdsFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using ManagerAdsTest = AdsFixture;

// Its unit matches none of the configured ones, so a call that names a real unit cannot have taken
// the name from here.
const AdInfo INFO{"unit", "house"};

TEST_F(ManagerAdsTest, InitStartsTheSdkWithKeyUserConsentAndTheSixUnitsUnderManagers) {
    ManagerAds::Init(false);
    // The comparison fixes the order too: key, user and consent reach the SDK before it is
    // initialized, and the three normal units come before the three restricted ones.
    EXPECT_EQ(sdk->calls, (std::vector<std::string>{
                              "key sdk-key", "user device-under-test", "consent false",
                              "init banner inter rewarded banner-limit inter-limit rewarded-limit"}));
    rt::GameObject* managers = rt::GameObject::Find(ManagerAds::PARENT_NAME);
    ASSERT_NE(managers, nullptr);
    EXPECT_NE(managers->FindChild(ManagerAds::OBJECT_NAME), nullptr);
    EXPECT_TRUE(log.Contains("USER ID: device-under-test"));

    // A stored reward-service ID is the user id; a second start replaces the manager object.
    ManagerSave::SetKestrelID("K-42");
    sdk->calls.clear();
    ManagerAds::Init(true);
    // After the clear, index 0 is the key, 1 the user and 2 the consent.
    EXPECT_EQ(sdk->calls[1], "user K-42");
    EXPECT_EQ(sdk->calls[2], "consent true");
    // The children are counted after a frame has run, by which time the replaced manager object is
    // gone.
    engine->StepFrames(1);
    EXPECT_EQ(managers->ChildCount(), 1);
}

TEST_F(ManagerAdsTest, TheSdkStartLoadsAllThreeFormatsAndALoadedBannerIsShownWhiteAtTheBottom) {
    ManagerAds::Init(true);
    sdk->calls.clear();
    sdk->events.onSdkInitialized();
    EXPECT_EQ(sdk->calls, (std::vector<std::string>{"create banner banner bottom", "load inter inter",
                                                    "load rewarded rewarded"}));
    EXPECT_EQ(sdk->bannerColors["banner"], ManagerAds::BANNER_COLOR);
    // Creating the banner did not show it; the show follows from this event.
    sdk->events.onBannerLoaded("banner", INFO);
    EXPECT_TRUE(sdk->Called("show banner banner"));
    EXPECT_TRUE(log.Contains("WATERFALL: LOADING UNRESTRICTED BANNER"));
}

TEST_F(ManagerAdsTest, EventTable) {
    WithKestrel();
    StartAds();
    struct Case {
        const char* event;
        std::function<void()> fire;
        std::string expectedCall;  // empty: no SDK call
        int expectedPings;
    };
    const AdError error{1, "failed"};
    // An ad that was hidden or failed to display is spent, so its format is loaded again. A ping
    // comes from a displayed interstitial or a paid reward, and neither of those loads anything.
    const std::vector<Case> cases = {
        {"interstitial displayed", [&] { sdk->events.onInterstitialDisplayed("inter", INFO); }, "", 1},
        {"interstitial display failed",
         [&] { sdk->events.onInterstitialDisplayFailed("inter", error, INFO); }, "load inter inter", 0},
        {"interstitial hidden", [&] { sdk->events.onInterstitialHidden("inter", INFO); }, "load inter inter", 0},
        {"rewarded display failed", [&] { sdk->events.onRewardedDisplayFailed("rewarded", error, INFO); },
         "load rewarded rewarded", 0},
        {"rewarded hidden", [&] { sdk->events.onRewardedHidden("rewarded", INFO); }, "load rewarded rewarded", 0},
        {"rewarded reward", [&] { sdk->events.onRewardedReceivedReward("rewarded", {"coins", 1}, INFO); }, "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // Calls and pings are both reset for each row, so no row passes on what an earlier one
        // left behind.
        sdk->calls.clear();
        pings = 0;
        c.fire();
        if (c.expectedCall.empty())
            EXPECT_TRUE(sdk->calls.empty());
        else
            EXPECT_EQ(sdk->calls, std::vector<std::string>{c.expectedCall});
        EXPECT_EQ(pings, c.expectedPings);
    }
    // The events the manager leaves alone have no callback at all.
    EXPECT_FALSE(sdk->events.onBannerLoadFailed);
    // Handlers may stay unset, so code that raises events has to test one before calling it.
    EXPECT_FALSE(sdk->events.onBannerClicked);
    EXPECT_FALSE(sdk->events.onInterstitialClicked);
    EXPECT_FALSE(sdk->events.onRewardedDisplayed);
    EXPECT_FALSE(sdk->events.onRewardedRevenuePaid);
}

TEST_F(ManagerAdsTest, FailedLoadsBackOffTwoToSixtyFourSecondsAndASuccessOfEitherFormatResetsTheCount) {
    StartAds();
    // The wait doubles with each failure in a row and stops at 64 s: the sixth failure gives 64,
    // and the seventh would give 128 but stays at 64.
    const std::vector<double> expected = {2, 4, 8, 16, 32, 64, 64};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        sdk->calls.clear();
        sdk->events.onInterstitialLoadFailed("inter", {2, "no fill"});
        // Stops 0.1 s before the retry is due, then goes 0.1 s beyond it. For the first failure
        // that means no load at 1.9 s and exactly one by 2.1 s.
        engine->StepSeconds(expected[i] - 0.1);
        EXPECT_FALSE(sdk->Called("load inter inter"));
        engine->StepSeconds(0.2);
        EXPECT_EQ(sdk->Count("load inter inter"), 1);
    }
    // Both formats share one counter. Seven interstitial failures raised it, yet one loaded
    // rewarded video clears it, so the next failure waits 2 s again and not 64.
    sdk->events.onRewardedLoaded("rewarded", INFO);
    EXPECT_EQ(ManagerAds::retryAttempt, 0);
    sdk->calls.clear();
    sdk->events.onRewardedLoadFailed("rewarded", {2, "no fill"});
    engine->StepSeconds(2.1);
    EXPECT_TRUE(sdk->Called("load rewarded rewarded"));
}

TEST_F(ManagerAdsTest, AGameStartTakesTenSecondsOffTheInterstitialTimer) {
    ManagerAds::GameStart();
    EXPECT_TRUE(ManagerAds::isGameStarted);
    // The timer is already at zero here, and taking ten seconds off must not make it negative.
    EXPECT_EQ(ManagerAds::interTimer, 0);
    ManagerAds::interTimer = 50;
    ManagerAds::ActionCount = 4;
    ManagerAds::GameStart();
    // 50 less 10 is 40. The move count starts over as well, so moves from the previous game don't
    // count towards a coffee break.
    EXPECT_FLOAT_EQ(ManagerAds::interTimer, 40);
    EXPECT_EQ(ManagerAds::ActionCount, 0);
    ManagerAds::interTimer = 5;
    ManagerAds::GameStart();
    // 5 less 10 would be -5; the timer stops at zero.
    EXPECT_EQ(ManagerAds::interTimer, 0);
}

TEST_F(ManagerAdsTest, TheInterstitialTimerRunsOnScaledTimeOnlyAfterTheFirstGameStart) {
    StartAds();
    engine->StepSeconds(3);
    // Before a game start the interstitial timer stands still while the ping timer already runs.
    // The tolerance of 0.05 s leaves room for whole frames.
    EXPECT_EQ(ManagerAds::interTimer, 0);
    EXPECT_NEAR(ManagerAds::apiTimer, 3, 0.05);
    ManagerAds::GameStart();
    engine->StepSeconds(2);
    EXPECT_NEAR(ManagerAds::interTimer, 2, 0.05);
    rt::Time::SetTimeScale(0);
    // The engine steps two more seconds, but at a time scale of 0 they add nothing to this timer.
    engine->StepSeconds(2);
    EXPECT_NEAR(ManagerAds::interTimer, 2, 0.05);
}

TEST_F(ManagerAdsTest, TheSeventhScoringMoveOpensACoffeeBreakThatShowsTheInterstitialInRealTime) {
    WithKestrel();
    StartAds();
    ManagerAds::GameStart();
    // Exactly 45 s is enough, so the limit is inclusive and the number of moves is the one
    // condition still open.
    ManagerAds::interTimer = 45;
    sdk->ready.insert("inter");
    for (int move = 1; move <= 6; ++move) {
        ManagerAds::TryShowCoffeeBreak();
        EXPECT_FALSE(coffeeMenu->ActiveSelf()) << move;
    }
    ManagerAds::TryShowCoffeeBreak();
    EXPECT_TRUE(coffeeMenu->ActiveSelf());
    // The break freezes scaled time, so its own waits have to run on real time or it would never
    // end.
    EXPECT_EQ(rt::Time::TimeScale(), 0);
    EXPECT_TRUE(log.Contains("WATERFALL: COFFEE BREAK WITH UNRESTRICTED INTERSTITIAL"));
    // 0.9 s is short of the one-second wait before the ad and 1.1 s is past it.
    engine->StepSeconds(0.9);
    EXPECT_FALSE(sdk->Called("show inter inter"));
    engine->StepSeconds(0.2);
    EXPECT_TRUE(sdk->Called("show inter inter"));
    EXPECT_TRUE(Loader::isAds);
    EXPECT_EQ(ManagerAds::ActionCount, 0);
    // The timer was reset when the ad was shown, and it is still exactly zero because the game
    // stands still.
    EXPECT_EQ(ManagerAds::interTimer, 0);
    engine->StepSeconds(1);
    // 2.1 s after the break opened, the time scale is back and the screen is closed.
    EXPECT_EQ(rt::Time::TimeScale(), 1);
    EXPECT_FALSE(coffeeMenu->ActiveSelf());
}

TEST_F(ManagerAdsTest, ACoffeeBreakWaitsForTheTimerAndForAReadyInterstitial) {
    WithKestrel();
    StartAds();
    ManagerAds::GameStart();
    // One second short of the limit, so even eight moves, more than the seven needed, open
    // nothing.
    ManagerAds::interTimer = 44;
    sdk->ready.insert("inter");
    for (int move = 1; move <= 8; ++move)
        ManagerAds::TryShowCoffeeBreak();
    EXPECT_FALSE(coffeeMenu->ActiveSelf());

    // Time enough but nothing loaded: the count stays, so the next scoring move tries again.
    ManagerAds::interTimer = 46;
    sdk->ready.clear();
    ManagerAds::TryShowCoffeeBreak();
    EXPECT_FALSE(coffeeMenu->ActiveSelf());
    // The eight earlier moves were counted although the timer blocked them, and this one makes
    // nine. A refused break does not reset the count.
    EXPECT_EQ(ManagerAds::ActionCount, 9);
    sdk->ready.insert("inter");
    ManagerAds::TryShowCoffeeBreak();
    EXPECT_TRUE(coffeeMenu->ActiveSelf());
}

TEST_F(ManagerAdsTest, WithoutARewardServiceIdNoCoffeeBreakAndNoPingEverHappen) {
    // Only the ping counter is set and no ID is reported, while the timers, the moves and the
    // ready ad below would satisfy every other condition.
    ManagerAds::callApiHook = [this] { ++pings; };
    StartAds();
    ManagerAds::GameStart();
    ManagerAds::interTimer = 100;
    ManagerAds::apiTimer = 100;
    sdk->ready.insert("inter");
    for (int move = 0; move < 20; ++move)
        ManagerAds::TryShowCoffeeBreak();
    EXPECT_FALSE(coffeeMenu->ActiveSelf());
    EXPECT_EQ(pings, 0);
    // Without an ID the moves are not even counted towards a ping.
    EXPECT_EQ(ManagerAds::popupActionCount, 0);
}

TEST_F(ManagerAdsTest, AScoringMoveBeforeAnyGameStartStartsTheGameTimerInstead) {
    WithKestrel();
    ManagerAds::TryShowCoffeeBreak();
    EXPECT_TRUE(ManagerAds::isGameStarted);
    // The move that starts the game is not counted itself, so seven more are needed for a break.
    EXPECT_EQ(ManagerAds::ActionCount, 0);
}

TEST_F(ManagerAdsTest, TheFirstScoringMoveAfterAPingNeverPingsAgain) {
    WithKestrel();
    ManagerAds::GameStart();
    // A ping needs more than one move and more than 30 s since the last ping. At 31 s the first
    // move is only counted and the second one pings, which resets the timer and the move count.
    ManagerAds::apiTimer = 31;
    ManagerAds::TryShowPopup();  // the first move since start: no ping
    EXPECT_EQ(pings, 0);
    ManagerAds::TryShowPopup();
    EXPECT_EQ(pings, 1);
    EXPECT_EQ(ManagerAds::apiTimer, 0);
    // 40 s would be long enough, but the count began again after the ping, so the next move passes
    // without one.
    ManagerAds::apiTimer = 40;
    ManagerAds::TryShowPopup();
    EXPECT_EQ(pings, 1);
    ManagerAds::TryShowPopup();
    EXPECT_EQ(pings, 2);
    // Two moves within 30 s of the last ping do not ping.
    ManagerAds::apiTimer = 29;
    ManagerAds::TryShowPopup();
    ManagerAds::TryShowPopup();
    EXPECT_EQ(pings, 2);
}

TEST_F(ManagerAdsTest, ARewardedAdRunsItsActionOnceWhenItPaysAndNothingWhenNoneIsReady) {
    StartAds();
    int paid = 0;
    // A refused request does not keep its action for later: this one is still unpaid at the end,
    // after another request was paid.
    EXPECT_FALSE(ManagerAds::ShowRewardedAd([&] { ++paid; }));
    EXPECT_FALSE(sdk->Called("show rewarded rewarded"));
    sdk->ready.insert("rewarded");
    // The next request replaces the stored action.
    int second = 0;
    EXPECT_TRUE(ManagerAds::ShowRewardedAd([&] { ++second; }));
    EXPECT_TRUE(sdk->Called("show rewarded rewarded"));
    EXPECT_TRUE(Loader::isAds);
    sdk->events.onRewardedReceivedReward("rewarded", {"hint", 1}, INFO);
    // The action is dropped once it has run, so a repeated reward event pays nothing more.
    sdk->events.onRewardedReceivedReward("rewarded", {"hint", 1}, INFO);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(ManagerAdsTest, TheWaterfallSwitchReplacesTheBannerAndReloadsBothFormatsFromTheOtherUnits) {
    StartAds();
    // The banner created at the start is removed before the one from the other unit is made. The
    // new banner has not reported a load yet, so no show appears in the list.
    ManagerAds::SetRestrictedWaterfall();
    EXPECT_TRUE(log.Contains("WATERFALL : RESTRICTED = TRUE"));
    EXPECT_EQ(sdk->calls, (std::vector<std::string>{"hide banner banner", "destroy banner banner",
                                                    "create banner banner-limit bottom",
                                                    "load inter inter-limit", "load rewarded rewarded-limit"}));
    EXPECT_EQ(sdk->bannerColors["banner-limit"], ManagerAds::BANNER_COLOR_RESTRICTED);
    EXPECT_TRUE(log.Contains("WATERFALL: LOADING RESTRICTED INTERSTITIAL"));
    sdk->ready.insert("inter");
    // Readiness is asked for the unit of the current waterfall, so an ad loaded earlier from the
    // normal unit no longer counts.
    EXPECT_FALSE(ManagerAds::IsInterstitialReady());
    sdk->ready.insert("inter-limit");
    EXPECT_TRUE(ManagerAds::IsInterstitialReady());

    sdk->calls.clear();
    ManagerAds::UnRestrictWaterFall();
    EXPECT_TRUE(log.Contains("WATERFALL : RESTRICTED = FALSE"));
    EXPECT_EQ(sdk->calls[0], "hide banner banner-limit");
    EXPECT_TRUE(sdk->Called("create banner banner bottom"));
    EXPECT_TRUE(sdk->Called("load inter inter"));
}

TEST_F(ManagerAdsTest, AnEarlyWaterfallDecisionIsOnlyRecordedAndTheFirstLoadsUseIt) {
    ManagerAds::SetRestrictedWaterfall();
    EXPECT_TRUE(ManagerAds::isLimit);
    // Before the init call a decision sends nothing to the SDK; it just sets the flag.
    EXPECT_TRUE(sdk->calls.empty());
    ManagerAds::Init(true);
    // Started but not yet reported: still nothing but the start itself goes to the SDK.
    ManagerAds::UnRestrictWaterFall();
    ManagerAds::SetRestrictedWaterfall();
    // The four calls are the key, the user, the consent and the init; the two switches in between
    // added none.
    EXPECT_EQ(sdk->calls.size(), 4u);
    sdk->calls.clear();
    sdk->events.onSdkInitialized();
    // The last decision before the report wins, so the first loads already use the restricted
    // units and nothing has to be loaded twice.
    EXPECT_EQ(sdk->calls, (std::vector<std::string>{"create banner banner-limit bottom", "load inter inter-limit",
                                                    "load rewarded rewarded-limit"}));
}

TEST_F(ManagerAdsTest, EmptyRestrictedUnitsRunTheRestrictedWaterfallOnTheNormalUnits) {
    config->adsBANNER_LIMIT_ID.clear();
    config->adsINTER_LIMIT_ID.clear();
    config->adsRW_LIMIT_ID.clear();
    ManagerAds::Init(true);
    // The fallback has already been applied here, and units that now occur twice are passed on
    // twice.
    EXPECT_EQ(sdk->calls.back(), "init banner inter rewarded banner inter rewarded");
    ManagerAds::SetRestrictedWaterfall();
    sdk->calls.clear();
    sdk->events.onSdkInitialized();
    EXPECT_EQ(sdk->calls, (std::vector<std::string>{"create banner banner bottom", "load inter inter",
                                                    "load rewarded rewarded"}));
    // With identical units the colour is what still shows that the restricted waterfall is
    // running.
    EXPECT_EQ(sdk->bannerColors["banner"], ManagerAds::BANNER_COLOR_RESTRICTED);
}

TEST_F(ManagerAdsTest, AFocusRegainRightAfterAnAdShowsNoAppResumePanelButOneAfterHalfAMinuteDoes) {
    StartAds();
    sdk->ready.insert("rewarded");
    // Far beyond the 30 s limit, so at the first regain of focus it is the ad flag alone that
    // holds the panel back.
    ManagerAds::appResumeTimer = 100;
    ManagerAds::ShowRewardedAd([] {});
    engine->SetApplicationFocus(false);
    sdk->events.onRewardedHidden("rewarded", INFO);  // the reload clears the ad flag a second later
    engine->StepSeconds(0.5);
    engine->SetApplicationFocus(true);
    EXPECT_FALSE(appResume->ActiveSelf());
    // 0.5 s plus 0.6 s is 1.1 s after the ad was hidden, just past the second after which the flag
    // is cleared.
    engine->StepSeconds(0.6);
    EXPECT_FALSE(Loader::isAds);
    EXPECT_TRUE(log.Contains("ADS RESUME"));

    // Back from elsewhere after more than 30 s: the panel, once; a second regain soon after shows nothing new.
    engine->SetApplicationFocus(true);
    // The panel opens now, so the regain during the ad did not reset the timer. Opening it does,
    // and ten seconds later the timer is still below 30.
    EXPECT_TRUE(appResume->ActiveSelf());
    EXPECT_EQ(ManagerAds::appResumeTimer, 0);
    appResume->SetActive(false);
    engine->StepSeconds(10);
    engine->SetApplicationFocus(true);
    EXPECT_FALSE(appResume->ActiveSelf());
    EXPECT_TRUE(log.Contains("FOCUS"));
}

TEST_F(ManagerAdsTest, TryShowInterstitialFollowsTheTimerRule) {
    StartAds();
    sdk->ready.insert("inter");
    ManagerAds::TryShowInterstitial();
    // The first request just starts the game timer, although an ad is ready.
    EXPECT_TRUE(ManagerAds::isGameStarted);
    EXPECT_FALSE(sdk->Called("show inter inter"));
    ManagerAds::interTimer = 44;
    ManagerAds::TryShowInterstitial();
    EXPECT_FALSE(sdk->Called("show inter inter"));
    // 44 s is refused and 45 s accepted. Neither a number of moves nor a reward-service ID is
    // needed on this path, unlike for a coffee break.
    ManagerAds::interTimer = 45;
    ManagerAds::TryShowInterstitial();
    EXPECT_TRUE(sdk->Called("show inter inter"));
}

} // namespace
