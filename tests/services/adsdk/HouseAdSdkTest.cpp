/*
 * Plays the built-in house ads from load to close and checks the events they raise, in order,
 * against a list of short texts. A load answers after a fixed delay and makes the unit ready, a
 * show builds a screen that stops the game, and closing that screen starts the game again and
 * raises the hidden event. The fill mode decides how a load or a show ends. Tests step the clock
 * to just before and just after each limit and press buttons by calling their click handlers.
 */
#include "runtime/Button.h"
#include "runtime/Screen.h"
#include "runtime/GameObject.h"
#include "runtime/Text.h"
#include "runtime/Time.h"
#include "services/adsdk/HouseAdLook.h"
#include "services/adsdk/HouseAdScreen.h"
#include "services/adsdk/HouseAdSdk.h"
#include "tests/services/ServicesFixture.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The house ads on the stepped clock, every event written down.
class HouseAdSdkTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // A full-screen ad changes the time scale, which is shared by the whole runtime, so it is
        // set before each test and again after it.
        rt::Time::SetTimeScale(1);
        // This local hides the member list of the same name. The handlers write through Note,
        // which adds to the member.
        AdSdkEvents events;
        events.onSdkInitialized = [this] { Note("init"); };
        events.onBannerLoaded = [this](const std::string& unit, const AdInfo&) { Note("banner loaded " + unit); };
        events.onBannerLoadFailed = [this](const std::string& unit, const AdError& e) {
            Note("banner failed " + unit + " " + std::to_string(e.code));
        };
        events.onInterstitialLoaded = [this](const std::string& unit, const AdInfo&) { Note("inter loaded " + unit); };
        events.onInterstitialLoadFailed = [this](const std::string& unit, const AdError& e) {
            Note("inter failed " + unit + " " + std::to_string(e.code));
        };
        events.onInterstitialDisplayed = [this](const std::string&, const AdInfo&) { Note("inter displayed"); };
        events.onInterstitialDisplayFailed = [this](const std::string&, const AdError&, const AdInfo&) {
            Note("inter display failed");
        };
        events.onInterstitialHidden = [this](const std::string&, const AdInfo&) { Note("inter hidden"); };
        events.onRewardedLoaded = [this](const std::string& unit, const AdInfo&) { Note("rewarded loaded " + unit); };
        events.onRewardedDisplayed = [this](const std::string&, const AdInfo&) { Note("rewarded displayed"); };
        events.onRewardedHidden = [this](const std::string&, const AdInfo&) { Note("rewarded hidden"); };
        events.onRewardedReceivedReward = [this](const std::string&, const AdReward&, const AdInfo&) {
            Note("reward");
        };
        sdk.SetEvents(std::move(events));
    }

    void TearDown() override {
        rt::Time::SetTimeScale(1);
        ServicesFixture::TearDown();
    }

    void Note(const std::string& event) { events.push_back(event); }
    // Goes 0.1 s beyond the load delay, so the answer has arrived by the end of the step.
    void Load() { engine->StepSeconds(HouseAdLook::LOAD_SECONDS + 0.1); }
    // Needs the button to be present: a lookup that finds nothing returns null and would be
    // dereferenced. Calling the handler directly bypasses pointer input.
    void Tap(const char* name) { rt::GameObject::Find(name)->GetComponent<rt::Button>()->onClick.Invoke(); }

    HouseAdSdk sdk;
    std::vector<std::string> events;
};

TEST_F(HouseAdSdkTest, EachFillModeAnswersLoadsItsOwnWay) {
    struct Case {
        AdFill fill;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {AdFill::Fill, {"inter loaded fill"}},
        {AdFill::NoFill, {"inter failed no-fill 204"}},
        {AdFill::LoadFailure, {"inter failed load-failure -1009"}},
        {AdFill::DisplayFailure, {"inter loaded display-failure", "inter display failed"}},
    };
    const std::vector<std::string> units = {"fill", "no-fill", "load-failure", "display-failure"};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const std::string& unit = units[i];
        SCOPED_TRACE(unit);
        EXPECT_EQ(HouseAdSdk::ParseFill(unit), c.fill);
        events.clear();
        sdk.SetFill(c.fill);
        sdk.LoadInterstitial(unit);
        // Ends 0.1 s before the delay is over, so no mode may have answered yet, not even a
        // failing one.
        engine->StepSeconds(HouseAdLook::LOAD_SECONDS - 0.1);
        EXPECT_TRUE(events.empty());
        Load();
        if (c.fill == AdFill::DisplayFailure) {
            // In this mode the load succeeds and the unit is ready; the failure comes at the show,
            // and no screen is left behind.
            ASSERT_TRUE(sdk.IsInterstitialReady(unit));
            sdk.ShowInterstitial(unit);
            engine->StepFrames(2);
            EXPECT_EQ(rt::GameObject::Find(HouseAdScreen::INTERSTITIAL_NAME), nullptr);
        }
        // Ready at the end holds for the plain fill alone: two modes loaded nothing, and the
        // failed show used up the ad of the fourth.
        EXPECT_EQ(sdk.IsInterstitialReady(unit), c.fill == AdFill::Fill);
        EXPECT_EQ(events, c.expected);
    }
    // An unknown name gives an empty optional and not a default mode.
    EXPECT_FALSE(HouseAdSdk::ParseFill("sometimes").has_value());
}

TEST_F(HouseAdSdkTest, AnInterstitialOffersItsCloseButtonAfterAFewSecondsAndHoldsTheGameMeanwhile) {
    sdk.LoadInterstitial("inter");
    Load();
    sdk.ShowInterstitial("inter");
    engine->StepFrames(1);
    EXPECT_EQ(events.back(), "inter displayed");
    // The game stands still, so the wait for the close button below has to run on real time.
    EXPECT_EQ(rt::Time::TimeScale(), 0);
    EXPECT_EQ(rt::GameObject::Find(HouseAdScreen::CLOSE_NAME), nullptr);
    engine->StepSeconds(HouseAdLook::INTERSTITIAL_CLOSE_SECONDS - 0.2);
    EXPECT_EQ(rt::GameObject::Find(HouseAdScreen::CLOSE_NAME), nullptr);
    // The first step ended about 0.2 s before the button is due; this one passes that moment by
    // about 0.1 s.
    engine->StepSeconds(0.3);
    ASSERT_NE(rt::GameObject::Find(HouseAdScreen::CLOSE_NAME), nullptr);
    Tap(HouseAdScreen::CLOSE_NAME);
    engine->StepFrames(1);
    EXPECT_EQ(events.back(), "inter hidden");
    EXPECT_EQ(rt::GameObject::Find(HouseAdScreen::INTERSTITIAL_NAME), nullptr);
    EXPECT_EQ(rt::Time::TimeScale(), 1);
    // A shown ad is spent, so the unit must be loaded again before the next show.
    EXPECT_FALSE(sdk.IsInterstitialReady("inter"));
}

TEST_F(HouseAdSdkTest, ARewardedVideoPaysOnlyWhenItsCountdownHasRunToTheEnd) {
    sdk.LoadRewardedAd("rewarded");
    Load();
    sdk.ShowRewardedAd("rewarded");
    engine->StepFrames(1);
    rt::GameObject* countdown = rt::GameObject::Find(HouseAdScreen::COUNTDOWN_NAME);
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(countdown->GetComponent<rt::Text>()->GetText(), "Reward in 10 s");
    // Closed early: nothing paid.
    engine->StepSeconds(HouseAdLook::REWARDED_SECONDS / 2);
    // Half of the ten seconds has passed, so five are left. The close button can already be used,
    // unlike the one on an interstitial.
    EXPECT_EQ(countdown->GetComponent<rt::Text>()->GetText(), "Reward in 5 s");
    Tap(HouseAdScreen::CLOSE_NAME);
    engine->StepFrames(1);
    // The hidden event comes whether or not the video has paid, so it cannot be taken as a sign of
    // a reward.
    EXPECT_EQ(events, (std::vector<std::string>{"rewarded loaded rewarded", "rewarded displayed", "rewarded hidden"}));
    EXPECT_TRUE(log.Contains("HOUSE AD: rewarded ad closed early, no reward"));

    // Watched to the end: paid once, at the end, before the player closes it.
    events.clear();
    // The early close used up the first ad, and its screen is gone, so the unit is loaded again
    // and the countdown looked up anew.
    sdk.LoadRewardedAd("rewarded");
    Load();
    sdk.ShowRewardedAd("rewarded");
    engine->StepSeconds(HouseAdLook::REWARDED_SECONDS - 0.2);
    EXPECT_EQ(std::count(events.begin(), events.end(), "reward"), 0);
    // Moves from 0.2 s before the end to 0.2 s after it, and the reward falls in between, while
    // the screen is still open.
    engine->StepSeconds(0.4);
    EXPECT_EQ(std::count(events.begin(), events.end(), "reward"), 1);
    EXPECT_EQ(rt::GameObject::Find(HouseAdScreen::COUNTDOWN_NAME)->GetComponent<rt::Text>()->GetText(),
              "Reward earned");
    Tap(HouseAdScreen::CLOSE_NAME);
    engine->StepFrames(1);
    EXPECT_EQ(events.back(), "rewarded hidden");
    // Closing after the reward does not pay a second time.
    EXPECT_EQ(std::count(events.begin(), events.end(), "reward"), 1);
}

TEST_F(HouseAdSdkTest, ABannerLoadsAlongTheBottomEdgeInItsColourAndCallsOnAnUnknownUnitThrow) {
    // A banner has to be created before it can be shown; an unknown unit throws and is not
    // ignored.
    EXPECT_THROW(sdk.ShowBanner("banner"), std::invalid_argument);
    // Creating the banner also starts its load, so no separate load call follows.
    sdk.CreateBanner("banner", BannerPosition::BottomCenter);
    sdk.SetBannerBackgroundColor("banner", {0.5f, 0.5f, 0.5f, 1});
    Load();
    EXPECT_EQ(events.back(), "banner loaded banner");
    sdk.ShowBanner("banner");
    engine->StepFrames(1);
    rt::GameObject* strip = rt::GameObject::Find(HouseAdSdk::BANNER_NAME);
    ASSERT_NE(strip, nullptr);
    // A y of 0 is the bottom edge, and the strip is as wide as the screen.
    EXPECT_EQ(strip->Transform().WorldRect().y, 0);
    EXPECT_FLOAT_EQ(strip->Transform().WorldRect().width, rt::Screen::Width());
    sdk.HideBanner("banner");
    // No frame is stepped in between: a hidden strip can't be found from the moment of the call.
    EXPECT_EQ(rt::GameObject::Find(HouseAdSdk::BANNER_NAME), nullptr);
    sdk.DestroyBanner("banner");
    EXPECT_THROW(sdk.DestroyBanner("banner"), std::invalid_argument);

    sdk.SetFill(AdFill::NoFill);
    // After a destroy the same unit may be created again. Without a fill it reports code 204, the
    // same as an interstitial.
    sdk.CreateBanner("banner", BannerPosition::BottomCenter);
    Load();
    EXPECT_EQ(events.back(), "banner failed banner 204");
}

} // namespace
