/*
 * Exercises both directions of the analytics client, remote values coming in and event batches
 * going out, and judges them by what the server received and what the client then answers. In each
 * test the server's handler fixes the reply, OptionsFor points a client at that server, and the
 * calls are followed by frames or pumping, because answers come back later than the call that
 * asked for them. Clients made in the same test share one folder on disk, so a second client built
 * from the same options stands for the next run of the game.
 */
#include "runtime/platform/CurlHttpClient.h"
#include "runtime/platform/JsonRecord.h"
#include "runtime/platform/WallClock.h"
#include "services/analytics/AnalyticsClient.h"
#include "tests/runtime/platform/TempFolder.h"
#include "tests/services/support/OutsideFixture.h"
#include "tests/services/support/LoopbackHttpsServer.h"

#include <chrono>
#include <fstream>
#include <thread>

namespace {

using Server = LoopbackHttpsServer;
using rt::platform::Json;

// The client against a collector and a remote-configuration server on the loopback interface, over HTTPS with
// the test's own authority as the only one trusted.
class AnalyticsClientTest : public OutsideFixture {
protected:
    // The time at which the tests' clock starts; later moments are written as offsets from it.
    static constexpr std::int64_t NOW = START;

    void SetUp() override {
        OutsideFixture::SetUp();
        // Comes after the base set-up, so that requests made from here on go through curl to a
        // real socket.
        rt::platform::HttpClient::ReplaceCurrent(std::make_unique<rt::platform::CurlHttpClient>());
    }

    // One server plays both roles, told apart by the path. The folder is the same for every call
    // within a test, which lets a later client find what an earlier one stored.
    AnalyticsClient::Options OptionsFor(const Server& server) {
        AnalyticsClient::Options options;
        options.collectorUrl = server.Address() + "/collect";
        options.remoteConfigUrl = server.Address() + "/config";
        options.caFile = TestPki::Shared().CaFile().string();
        options.folder = folder.Path() / "analytics";
        options.installId = "install-42";
        return options;
    }

    // Runs a fetch to its end and answers how it ended.
    IAnalyticsService::TaskStatus FetchNow(AnalyticsClient& client, std::int64_t expiration) {
        // Empty means that no answer has come yet. If pumping gives up, the expectation fails and
        // Faulted is returned, so the empty optional is never read.
        std::optional<IAnalyticsService::TaskStatus> status;
        client.Fetch(expiration, [&status](IAnalyticsService::TaskStatus s) { status = s; });
        EXPECT_TRUE(PumpUntil([&status] { return status.has_value(); }));
        return status.value_or(IAnalyticsService::TaskStatus::Faulted);
    }

    rt::platform::TempFolder folder;
};

TEST_F(AnalyticsClientTest, RemoteValuesAreReadAfterActivationAndTheCacheIsHonoured) {
    Server server([](const Server::Request&) { return Server::Reply{200, "{\"displayPopup\":true,\"other\":\"x\"}"}; });
    AnalyticsClient client(OptionsFor(server));
    bool ready = false;
    client.CheckAndFixDependencies([&ready](IAnalyticsService::DependencyStatus s) {
        ready = s == IAnalyticsService::DependencyStatus::Available;
    });
    // The dependency check reports through its callback, so the flag is looked at after a frame
    // has passed.
    engine->StepFrames(1);
    ASSERT_TRUE(ready);
    // A default of null has no boolean in it and must read as false. That also makes the later
    // true provably the server's value.
    client.SetDefaults({{"displayPopup", nullptr}}, [] {});
    EXPECT_FALSE(client.GetBool("displayPopup"));

    EXPECT_EQ(FetchNow(client, 0), IAnalyticsService::TaskStatus::Completed);
    EXPECT_EQ(client.LastFetchStatus(), IAnalyticsService::FetchStatus::Success);
    EXPECT_EQ(client.LastFetchTime(), NOW);
    // Fetched is not yet active.
    EXPECT_FALSE(client.GetBool("displayPopup"));
    client.Activate([](bool) {});
    EXPECT_TRUE(client.GetBool("displayPopup"));
    const auto received = server.Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "GET");
    EXPECT_EQ(received[0].path, "/config");

    // A fetch within the cache's life does not ask the server, also after a restart; one of zero always does.
    AnalyticsClient restarted(OptionsFor(server));
    // The clock is now 600 seconds past the stored fetch. That is less than the 3600 allowed, so
    // the server's count stays at 1, and the fetch with zero then raises it to 2.
    rt::platform::WallClock::SetOverride(NOW + 600);
    EXPECT_EQ(FetchNow(restarted, 3600), IAnalyticsService::TaskStatus::Completed);
    EXPECT_EQ(server.Received().size(), 1u);
    EXPECT_EQ(FetchNow(restarted, 0), IAnalyticsService::TaskStatus::Completed);
    EXPECT_EQ(server.Received().size(), 2u);
}

TEST_F(AnalyticsClientTest, AnAnswerThatIsNoObjectFailsTheFetchAndKeepsTheDefaults) {
    // Three different failures: an error status with an otherwise good body, a page that is not
    // JSON, and valid JSON whose top level is an array. The first one carries true, so a client
    // that ignored the status would show it after activation.
    for (const Server::Reply& reply : {Server::Reply{500, "{\"displayPopup\":true}"},
                                       Server::Reply{200, "<html>portal</html>", "text/html"},
                                       Server::Reply{200, "[true]"}}) {
        Server server([&reply](const Server::Request&) { return reply; });
        AnalyticsClient client(OptionsFor(server));
        client.SetDefaults({{"displayPopup", false}}, [] {});
        EXPECT_EQ(FetchNow(client, 0), IAnalyticsService::TaskStatus::Faulted) << reply.body;
        EXPECT_EQ(client.LastFetchStatus(), IAnalyticsService::FetchStatus::Failure);
        // Activating after a failed fetch must find nothing to apply, so the default of false
        // stays.
        client.Activate([](bool) {});
        EXPECT_FALSE(client.GetBool("displayPopup")) << reply.body;
    }
}

TEST_F(AnalyticsClientTest, BatchesReachTheCollectorOnlyWhileCollectionIsOn) {
    Server server([](const Server::Request&) { return Server::Reply{200, "{}"}; });
    AnalyticsClient client(OptionsFor(server));
    client.SetCollectionEnabled(false);
    // With collection off the event is dropped when it is logged, not held back: nothing is
    // pending, no events file appears, and switching on later does not bring it back.
    client.LogEvent("popup_20_show");
    client.SendBatch();
    // One second more than the interval makes a batch due at once, without waiting in real time.
    client.Update(AnalyticsClient::BATCH_INTERVAL_SECONDS + 1);
    engine->StepFrames(1);
    EXPECT_EQ(client.PendingEvents(), 0u);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "analytics" / AnalyticsClient::EVENTS_FILE));

    client.SetCollectionEnabled(true);
    client.LogEvent("popup_20_show");
    // Five seconds between the events give them different times, 1700000000 and 1700000005, so the
    // body below proves that an event keeps the time of its logging and not that of its sending.
    rt::platform::WallClock::SetOverride(NOW + 5);
    client.LogEvent("popup_20_clicked");
    EXPECT_EQ(client.PendingEvents(), 2u);
    client.Update(AnalyticsClient::BATCH_INTERVAL_SECONDS + 1);
    // Events stay pending until the collector has accepted them, so a count of zero also means
    // that the server's record is complete.
    ASSERT_TRUE(PumpUntil([&client] { return client.PendingEvents() == 0; }));

    const auto received = server.Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].path, "/collect");
    EXPECT_EQ(received[0].Header("Content-Type"), "application/x-ndjson");
    // One JSON object per line in the order of logging, with a line break after the last one too.
    EXPECT_EQ(received[0].body, "{\"event\":\"popup_20_show\",\"time\":1700000000,\"installId\":\"install-42\"}\n"
                                "{\"event\":\"popup_20_clicked\",\"time\":1700000005,\"installId\":\"install-42\"}\n");

    // The switch is remembered by the next run; switched off, nothing more goes out.
    AnalyticsClient nextRun(OptionsFor(server));
    EXPECT_TRUE(nextRun.CollectionEnabled());
    nextRun.SetCollectionEnabled(false);
    nextRun.LogEvent("popup_20_show");
    nextRun.SendBatch();
    engine->StepFrames(1);
    // A request that must not happen cannot be waited for, so a stray one gets 50 milliseconds to
    // arrive before the count is compared.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(server.Received().size(), 1u);
}

TEST_F(AnalyticsClientTest, ABatchTheCollectorRefusedStaysForTheNextOne) {
    int answers = 0;
    // The first batch is answered with 500 and the ones after it with 200.
    Server server([&answers](const Server::Request&) {
        return Server::Reply{++answers == 1 ? 500 : 200, "{}"};
    });
    AnalyticsClient client(OptionsFor(server));
    client.SetCollectionEnabled(true);
    client.LogEvent("popup_20_show");
    client.SendBatch();
    ASSERT_TRUE(PumpUntil([&server] { return server.Received().size() == 1; }));
    // The refusal reaches the main thread a moment after the server has sent it.
    ASSERT_TRUE(PumpUntil([&client] { return !client.BatchInFlight(); }));
    client.LogEvent("popup_20_clicked");
    // The refused event is still there beside the new one, and the second batch must carry both.
    EXPECT_EQ(client.PendingEvents(), 2u);
    client.SendBatch();
    ASSERT_TRUE(PumpUntil([&client] { return client.PendingEvents() == 0; }));
    const auto received = server.Received();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_NE(received[1].body.find("popup_20_show"), std::string::npos);
    EXPECT_NE(received[1].body.find("popup_20_clicked"), std::string::npos);
}

} // namespace
