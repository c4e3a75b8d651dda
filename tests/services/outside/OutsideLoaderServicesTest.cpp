/*
 * Installs the real loader services and takes them through the loader's steps, to see that each
 * call reaches its manager and that the ads manager is connected to the reward service. Only the
 * network and the analytics service are replaced by fakes here. The steps share one test because
 * they build on each other: the ping sent first is answered only after the counter has started.
 */
#include "runtime/platform/FakeHttpClient.h"
#include "services/ServiceConfig.h"
#include "services/Settings.h"
#include "services/ads/ManagerAds.h"
#include "services/analytics/FakeAnalyticsService.h"
#include "services/analytics/ManagerAnalytics.h"
#include "services/audio/ManagerAudio.h"
#include "services/haptics/ManagerHaptics.h"
#include "services/kestrel/ManagerKestrel.h"
#include "services/loader/LoaderServices.h"
#include "services/outside/OutsideLoaderServices.h"
#include "services/review/ManagerReview.h"
#include "services/wifi/ManagerWifi.h"
#include "tests/services/support/OutsideFixture.h"

namespace {

using rt::platform::HttpResponse;

class OutsideLoaderServicesTest : public OutsideFixture {
protected:
    void SetUp() override {
        OutsideFixture::SetUp();
        OutsideLoaderServices::Install();
        auto owned = std::make_unique<rt::platform::FakeHttpClient>();
        http = owned.get();
        rt::platform::HttpClient::ReplaceCurrent(std::move(owned));
        // The previous service is kept and not dropped, so that TearDown can put it back.
        previousAnalytics = ManagerAnalytics::ReplaceService(std::make_unique<FakeAnalyticsService>());
        ServiceConfig config;
        config.kestrelApi = "https://kestrel.test";
        config.gameSlug = "klondike";
        ServiceConfig::SetCurrent(config);
        rt::GameObject::Create(Settings::OBJECT_NAME)->AddComponent<Settings>();
    }
    void TearDown() override {
        // The engine goes first, so that no object of the scene is left running while the hooks
        // and services it might use are taken away. What follows is static and would otherwise
        // reach into the next test.
        engine.reset();
        LoaderServices::ReplaceCurrent(nullptr);
        ManagerAds::isKestrelHook = {};
        ManagerAds::callApiHook = {};
        ManagerAds::isLimit = false;
        ManagerKestrel::SetWaterfallSwitch({});
        ManagerKestrel::ResetState();
        ManagerHaptics::Reset();
        ManagerAnalytics::ReplaceService(std::move(previousAnalytics));
        ServiceConfig::Reset();
        OutsideFixture::TearDown();
    }

    rt::platform::FakeHttpClient* http = nullptr;
    std::unique_ptr<IAnalyticsService> previousAnalytics;
};

TEST_F(OutsideLoaderServicesTest, TheLoadersStepsStartEveryServiceAndTheAdsManagerHearsTheRewardService) {
    ILoaderServices& services = LoaderServices::Current();
    services.SetupAdvId();
    ASSERT_EQ(http->Requests().size(), 1u);
    EXPECT_EQ(http->Requests()[0].request.url, "https://kestrel.test/games_api/klondike/ping");
    services.InitAnalytics();
    ManagerSave::SetKestrel20Reset(START - 60);
    // A count of 20 in a window one minute old is at the limit already, so InitKestrel restricts
    // the ads at once, without a minute being played.
    ManagerSave::SetKestrel20Timer(20);
    services.InitKestrel();
    EXPECT_TRUE(ManagerAds::isLimit);
    EXPECT_FALSE(services.HasRecievedID());
    // The ads manager gives the same answer as the loader services, before the reply and after it.
    EXPECT_FALSE(ManagerAds::IsKestrel());

    http->RespondToLast({HttpResponse::Result::Success, 200, "{\"id\":\"K-8\"}", ""});
    engine->StepFrames(1);
    EXPECT_TRUE(services.HasRecievedID());
    EXPECT_TRUE(ManagerAds::IsKestrel());
    // Asked for through the ads manager; the second request shows that its hook leads to the
    // reward service.
    ManagerAds::CallApi();
    engine->StepFrames(2);
    EXPECT_EQ(http->Requests().size(), 2u);

    services.SetAnalyticsCollection(false);
    EXPECT_FALSE(ManagerAnalytics::Service().CollectionEnabled());
    services.InitHaptics();
    services.InitReview();
    engine->StepFrames(1);
    // By now the audio manager and the Wi-Fi object exist too, although no step called here is
    // named after them.
    EXPECT_NE(ManagerAudio::Current(), nullptr);
    EXPECT_NE(rt::GameObject::Find(ManagerWifi::OBJECT_NAME), nullptr);
    ASSERT_NE(ManagerReview::Instance(), nullptr);
    EXPECT_GT(ManagerSave::GetInt("reviewDate", 0), 0);
    // The first launch's day has only just been stored, and the menu waits for a later day, so
    // this try must not count as a review.
    services.TryCallReview();
    EXPECT_FALSE(ManagerSave::GetBool("review", false));
}

} // namespace
