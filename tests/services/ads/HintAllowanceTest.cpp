/*
 * Follows the free-hint count from the offer's button through the rewarded video to the hint
 * button's display. A click asks the ads manager for a video, the test then fires the reward event
 * by hand, and the count, its stored copy, the icon and the offer are checked after that. A count
 * of zero shows the ad icon, a higher one shows the number in its place. Readiness of the video is
 * the one condition the tests vary.
 */
#include "runtime/Text.h"
#include "services/ads/RewardedVideo.h"
#include "services/ads/SelfRewardButton.h"
#include "tests/services/ads/AdsFixture.h"
#include "view/hud/HintScript.h"

namespace {

// A hint button as the HUD makes it (the ad icon and the count), the free-hints offer with its button, and the
// ads manager started with a rewarded video that the test can make ready.
class HintAllowanceTest : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        rt::GameObject* button = rt::GameObject::Create("ButtonHint");
        // Kept inactive until the icon, the count and the label are in place, so the hint script
        // first becomes active with its children present.
        button->SetActive(false);
        icon = rt::GameObject::Create(HintScript::AD_ICON_NAME, button);
        count = rt::GameObject::Create(HintScript::COUNT_NAME, button);
        label = rt::GameObject::Create(HintScript::COUNT_TEXT_NAME, count)->AddComponent<rt::Text>();
        button->AddComponent<HintScript>();
        button->SetActive(true);
        menu = rt::GameObject::Create(SelfRewardButton::MENU_NAME);
        reward = rt::GameObject::Create("RewardCoin Watch", menu)->AddComponent<SelfRewardButton>();
        // Also empties the list of SDK calls, so each test starts with none recorded.
        StartAds();
    }

    // The recording SDK pays nothing by itself, so this stands for the end of a watched video.
    void PayOut() { sdk->events.onRewardedReceivedReward("rewarded", {"hint", 1}, {}); }

    rt::GameObject* icon = nullptr;
    rt::GameObject* count = nullptr;
    rt::Text* label = nullptr;
    rt::GameObject* menu = nullptr;
    SelfRewardButton* reward = nullptr;
};

TEST_F(HintAllowanceTest, ANewPlayerHasNoFreeHintAndSeesTheAdIcon) {
    EXPECT_EQ(HintScript::HintCount(), 0);
    EXPECT_TRUE(icon->ActiveSelf());
    EXPECT_FALSE(count->ActiveSelf());
    // The lookup by name covers the children and the button itself, and gives null for an unknown
    // name.
    EXPECT_EQ(HintScript::instance->CustomGet(HintScript::COUNT_NAME), &count->Transform());
    EXPECT_EQ(HintScript::instance->CustomGet("ButtonHint"), &HintScript::instance->gameObject->Transform());
    EXPECT_EQ(HintScript::instance->CustomGet("Nothing"), nullptr);
}

TEST_F(HintAllowanceTest, AWatchedVideoAddsThreeHintsShowsTheCountAndClosesTheOffer) {
    sdk->ready.insert("rewarded");
    reward->OnClickReward();
    EXPECT_TRUE(sdk->Called("show rewarded rewarded"));
    // Starting the video leaves the offer open; closing it and adding the hints both wait for the
    // reward.
    EXPECT_TRUE(menu->ActiveSelf());
    PayOut();
    // The reward event carries an amount of 1, yet three hints are added, so the size of the gift
    // does not come from the SDK.
    EXPECT_EQ(HintScript::HintCount(), 3);
    // The default of -1 tells a missing key apart from a stored number.
    EXPECT_EQ(ManagerSave::GetInt(HintScript::VAR_HINT_COUNT, -1), 3);
    EXPECT_FALSE(icon->ActiveSelf());
    EXPECT_TRUE(count->ActiveSelf());
    EXPECT_EQ(label->GetText(), "3");
    EXPECT_FALSE(menu->ActiveSelf());

    // The last free hint spent: the icon is back.
    HintScript::SetHintCount(1);
    HintScript::RefreshHint();
    HintScript::SetHintCount(0);
    HintScript::RefreshHint();
    EXPECT_TRUE(icon->ActiveSelf());
    EXPECT_FALSE(count->ActiveSelf());
}

TEST_F(HintAllowanceTest, WithoutAReadyVideoNothingChangesTheOfferStaysAndANoticeSaysSo) {
    reward->OnClickReward();
    EXPECT_FALSE(sdk->Called("show rewarded rewarded"));
    EXPECT_EQ(HintScript::HintCount(), 0);
    EXPECT_TRUE(menu->ActiveSelf());
    EXPECT_TRUE(icon->ActiveSelf());
    EXPECT_TRUE(log.Contains("ADS: NO REWARDED AD READY"));
    EXPECT_FALSE(RewardedVideo::ShowOrNotify([] {}));
}

} // namespace
