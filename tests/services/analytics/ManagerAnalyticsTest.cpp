/*
 * Runs the static analytics manager on a scripted service that answers from its fields and records
 * what it is asked. Start takes the chain from the dependency check through the fetch to the
 * activation, and the tests follow it by the log lines as well as by the final answer on the
 * pop-up. The service is shared by the whole process, so the fixture swaps its own in before a
 * test and hands the earlier one back afterwards.
 */
#include "persistence/ManagerSave.h"
#include "services/analytics/FakeAnalyticsService.h"
#include "services/analytics/ManagerAnalytics.h"
#include "tests/services/support/OutsideFixture.h"

namespace {

class ManagerAnalyticsTest : public OutsideFixture {
protected:
    void SetUp() override {
        OutsideFixture::SetUp();
        auto owned = std::make_unique<FakeAnalyticsService>();
        // Taken before the move, so that a test can go on scripting the service while the manager
        // owns it. The pointer is good until TearDown puts the previous service back.
        service = owned.get();
        previous = ManagerAnalytics::ReplaceService(std::move(owned));
    }
    void TearDown() override {
        // The engine goes first, while the scripted service is still installed, so that none of
        // its objects outlives the service it was using.
        engine.reset();
        ManagerAnalytics::ReplaceService(std::move(previous));
        OutsideFixture::TearDown();
    }

    void Start() {
        ManagerAnalytics::Init();
        // Two frames let the scripted answers carry the chain to its end.
        engine->StepFrames(2);
    }

    FakeAnalyticsService* service = nullptr;
    std::unique_ptr<IAnalyticsService> previous;
};

TEST_F(ManagerAnalyticsTest, TheStartChainFetchesFromTheServerAndActivatesTheRemoteValue) {
    ManagerSave::SetKestrelID("\"K-1\"");
    service->remoteValues = {{"displayPopup", true}};
    // The ID and the remote value are both in place, yet the answer is false until the value has
    // been fetched and activated.
    EXPECT_FALSE(ManagerAnalytics::ShouldDisplayPopUp());
    Start();
    EXPECT_NE(rt::GameObject::Find(ManagerAnalytics::OBJECT_NAME), nullptr);
    // An expiration of zero asks for fresh values at every start instead of accepting cached ones.
    EXPECT_EQ(service->fetchExpirations, std::vector<std::int64_t>{0});
    EXPECT_TRUE(log.Contains("Fetching data..."));
    EXPECT_TRUE(log.Contains("Remote data loaded and ready (last fetch time 1)."));
    EXPECT_TRUE(log.Contains("Remote config, fetch success"));
    EXPECT_TRUE(log.Contains("PopUp value : True"));
    EXPECT_TRUE(ManagerAnalytics::ShouldDisplayPopUp());

    // Without the reward service's ID the value does not matter.
    ManagerSave::SetKestrelID("-1");
    EXPECT_FALSE(ManagerAnalytics::ShouldDisplayPopUp());
}

TEST_F(ManagerAnalyticsTest, AnyBrokenLinkOfTheChainLeavesThePopUpOff) {
    ManagerSave::SetKestrelID("\"K-1\"");
    service->remoteValues = {{"displayPopup", true}};
    // The ID and the remote value would allow the pop-up, so the failed fetch alone accounts for
    // the false below.
    service->fetchSucceeds = false;
    Start();
    EXPECT_TRUE(log.Contains("Fetch ended: Faulted"));
    EXPECT_FALSE(log.Contains("Remote config, fetch success"));
    EXPECT_FALSE(ManagerAnalytics::ShouldDisplayPopUp());

    // The fetch works again, which leaves the dependencies as the one broken link. The log is
    // cleared because the first start has already written "Fetching data...".
    service->fetchSucceeds = true;
    service->dependencies = IAnalyticsService::DependencyStatus::Unavailable;
    log.Clear();
    Start();
    EXPECT_TRUE(log.Contains("Could not resolve all analytics dependencies: Unavailable"));
    EXPECT_FALSE(log.Contains("Fetching data..."));
    EXPECT_FALSE(ManagerAnalytics::ShouldDisplayPopUp());
    // Written by the ShouldDisplayPopUp call just above, so this check has to follow it.
    EXPECT_TRUE(log.Contains("ShouldDisplayPopUp: analytics not initialised"));
}

TEST_F(ManagerAnalyticsTest, TheEventsAndTheConsentSwitchReachTheService) {
    ManagerAnalytics::SetAnalyticsCollectionEnabled(false);
    ManagerAnalytics::RegisterPopup20();
    EXPECT_TRUE(service->events.empty());
    ManagerAnalytics::SetAnalyticsCollectionEnabled(true);
    ManagerAnalytics::RegisterPopup20();
    ManagerAnalytics::RegisterPopup20Clicked();
    EXPECT_EQ(service->events, (std::vector<std::string>{"popup_20_show", "popup_20_clicked"}));
    // An entry point that makes the manager when there is none.
    ManagerAnalytics::CallFetchRemote();
    EXPECT_NE(ManagerAnalytics::Instance(), nullptr);
}

} // namespace
