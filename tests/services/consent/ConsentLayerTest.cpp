/*
 * Takes the consent layer through its round: initialising tells whether a banner is needed and an
 * answer is wanted, the first layer collects that answer, and the stored record decides what the
 * next initialising reports. Ready and Answer wrap the two callbacks and step a frame before
 * reading the result. The tests answer by setting switches and calling Finish on the open screen,
 * and they reach the broken-record cases by writing the record themselves.
 */
#include "runtime/GameObject.h"
#include "runtime/platform/Device.h"
#include "services/consent/ConsentLayer.h"
#include "tests/services/ServicesFixture.h"
#include "ui/ConsentScreen.h"
#include "ui/ConsentSwitch.h"

#include <optional>
#include <string>
#include <vector>

namespace {

class ConsentLayerTest : public ServicesFixture {
protected:
    void TearDown() override {
        // The region override belongs to the process, so it would follow into later tests if it
        // were left set.
        rt::platform::Device::SetRegionOverride(std::nullopt);
        ServicesFixture::TearDown();
    }

    // Starts the layer in `region` and answers what it reported.
    ConsentStatus Ready(const std::string& region) {
        rt::platform::Device::SetRegionOverride(region);
        std::optional<ConsentStatus> status;
        // The failure callback does nothing, because a failure already shows as a missing status
        // one frame later.
        layer.Initialize([&status](const ConsentStatus& s) { status = s; }, [](const std::string&) {});
        EXPECT_FALSE(status.has_value());  // never from inside the call
        engine->StepFrames(1);
        EXPECT_TRUE(status.has_value());
        return status.value_or(ConsentStatus{});
    }

    // Shows the first layer, lets `answer` press on it and gives what the dismiss callback got.
    std::vector<ServiceConsent> Answer(const std::function<void()>& answer) {
        // Stays empty if the dismiss callback never runs, so a caller should check the size before
        // it indexes the result.
        std::vector<ServiceConsent> got;
        layer.ShowFirstLayer([&got](const std::vector<ServiceConsent>& consents) { got = consents; });
        EXPECT_TRUE(ConsentScreen::IsOpen());
        answer();
        engine->StepFrames(1);
        EXPECT_FALSE(ConsentScreen::IsOpen());
        return got;
    }

    // Call it while the layer is open, since the found object is used without a null check. The
    // lookup is repeated each time because the layer is closed and reopened within a test.
    ConsentScreen* Screen() {
        return rt::GameObject::Find("ConsentPanel")->GetComponent<ConsentScreen>();
    }

    ConsentLayer layer;
};

TEST_F(ConsentLayerTest, ABannerIsRequiredInTheEuTheEeaTheUkAndSwitzerlandOnly) {
    // The lower-case "fr" shows that case does not matter. NO, IS and LI are in the EEA without
    // being in the EU, while GB and CH are in neither.
    for (const char* region : {"DE", "fr", "IE", "GR", "NO", "IS", "LI", "GB", "CH"})
        EXPECT_TRUE(ConsentLayer::BannerRequiredIn(region)) << region;
    // An empty region, where the country is not known, counts as one without a banner.
    for (const char* region : {"US", "JP", "BR", "TR", ""})
        EXPECT_FALSE(ConsentLayer::BannerRequiredIn(region)) << region;
}

TEST_F(ConsentLayerTest, TheFirstStartAsksTheAnswerIsStoredAndTheNextStartAppliesIt) {
    const ConsentStatus first = Ready("DE");
    EXPECT_TRUE(first.bannerRequiredAtLocation);
    EXPECT_TRUE(first.shouldCollectConsent);
    EXPECT_TRUE(first.consents.empty());

    // Both switches start off; the ads switch turned on and saved.
    const auto answer = Answer([this] {
        rt::GameObject* ads = rt::GameObject::Find(std::string(ConsentScreen::SWITCH_PREFIX) + ConsentLayer::TEMPLATE_ADS);
        // A failed assertion leaves the lambda and not the test. The screen then stays open, and
        // the check in Answer fails as well.
        ASSERT_NE(ads, nullptr);
        EXPECT_FALSE(ads->GetComponent<ConsentSwitch>()->IsOn());
        ads->GetComponent<ConsentSwitch>()->SetOn(true);
        // With both arguments false the switches are saved as they stand. A true second argument
        // denies everything and a true first one accepts everything, whatever the switches show.
        Screen()->Finish(false, false);
    });
    // The refused service is listed too, and the ads entry comes before the analytics one.
    ASSERT_EQ(answer.size(), 2u);
    EXPECT_EQ(answer[0].templateId, ConsentLayer::TEMPLATE_ADS);
    EXPECT_TRUE(answer[0].status);
    EXPECT_EQ(answer[1].templateId, ConsentLayer::TEMPLATE_ANALYTICS);
    EXPECT_FALSE(answer[1].status);

    const ConsentStatus next = Ready("DE");
    EXPECT_FALSE(next.shouldCollectConsent);
    ASSERT_EQ(next.consents.size(), 2u);
    EXPECT_TRUE(next.consents[0].status);
    EXPECT_FALSE(next.consents[1].status);

    // Reopened, the layer shows the stored answer; "Deny" turns everything off.
    const auto denied = Answer([this] {
        EXPECT_TRUE(rt::GameObject::Find(std::string(ConsentScreen::SWITCH_PREFIX) + ConsentLayer::TEMPLATE_ADS)
                        ->GetComponent<ConsentSwitch>()
                        ->IsOn());
        Screen()->Finish(false, true);
    });
    EXPECT_FALSE(denied[0].status);
    EXPECT_FALSE(denied[1].status);
    // Accepting everything overrides the denial stored a moment ago.
    const auto all = Answer([this] { Screen()->Finish(true, false); });
    EXPECT_TRUE(all[0].status);
    EXPECT_TRUE(all[1].status);
}

TEST_F(ConsentLayerTest, OutsideTheBannerRegionsNothingIsAskedAndAnUnreadableAnswerIsAskedAgain) {
    const ConsentStatus us = Ready("US");
    EXPECT_FALSE(us.bannerRequiredAtLocation);

    // Text that does not parse gives no stored consents at all, so the user is asked again as on a
    // first start.
    Store().SetString(ConsentLayer::KEY_RECORD, "{not json");
    EXPECT_FALSE(ConsentLayer::StoredConsents().has_value());
    EXPECT_TRUE(Ready("IT").shouldCollectConsent);
    // This record is well-formed JSON, but its version is not accepted, and it too leads to a new
    // question.
    Store().SetString(ConsentLayer::KEY_RECORD, R"({"version":99,"services":[]})");
    EXPECT_TRUE(Ready("IT").shouldCollectConsent);
}

} // namespace
