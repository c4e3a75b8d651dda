#include "persistence/ManagerSave.h"
#include "runtime/Time.h"
#include "runtime/platform/Base64.h"
#include "runtime/platform/CurlHttpClient.h"
#include "runtime/platform/Device.h"
#include "runtime/platform/JsonRecord.h"
#include "services/ads/ManagerAds.h"
#include "services/kestrel/ManagerKestrel.h"
#include "tests/e2e/GameSession.h"
#include "tests/services/support/LoopbackHttpsServer.h"

#include <chrono>
#include <fstream>
#include <thread>

namespace {

using Server = LoopbackHttpsServer;

// The whole game started against a reward service and a remote configuration on the loopback interface, over
// HTTPS with the test's own authority, as a player's first launch.
class OutsideServicesTest : public GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        rt::platform::HttpClient::ReplaceCurrent(std::make_unique<rt::platform::CurlHttpClient>());
    }

    void Configure(const std::string& address) {
        rt::platform::Json config = {{"kestrelApi", address},
                                     {"kestrelPublicKey", TestPki::Shared().ServicePublicPem()},
                                     {"gameSlug", "klondike"},
                                     {"remoteConfig", address + "/config"},
                                     {"trustedCaFile", TestPki::Shared().CaFile().string()}};
        std::ofstream(dataDir / "services.json") << config.dump();
    }

    // Frames in real time (the server is a real socket) until `done` or a few seconds; answers the stepped
    // seconds it took.
    template <class Condition>
    double SecondsUntil(Condition done) {
        double stepped = 0;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < until) {
            engine->StepFrames(1);
            stepped += 1.0 / 60.0;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done() ? stepped : -1;
    }
};

TEST_F(OutsideServicesTest, AReachableServiceStoresAnIdAndTurnsTheRewardFeaturesOn) {
    Server server([](const Server::Request& request) {
        if (request.path == "/config")
            return Server::Reply{200, "{\"displayPopup\":true}"};
        return Server::Reply{200, "{\"id\":\"K-E2E\"}"};
    });
    Configure(server.Address());
    StartGame();
    ASSERT_GT(SecondsUntil([this] {
                  return Find("StageManager") != nullptr && ManagerKestrel::HasRecievedID();
              }),
              0);

    EXPECT_EQ(ManagerSave::KestrelID(), "\"K-E2E\"");
    EXPECT_TRUE(ManagerAds::IsKestrel());
    std::vector<Server::Request> pings;
    for (const auto& request : server.Received()) {
        if (request.path == "/games_api/klondike/ping")
            pings.push_back(request);
    }
    ASSERT_EQ(pings.size(), 1u);
    const auto cipher = rt::platform::Base64::Decode(pings[0].Header("Authorization"));
    ASSERT_TRUE(cipher);
    EXPECT_EQ(TestPki::Shared().DecryptForService(*cipher), rt::platform::Device::UniqueIdentifier());
}

TEST_F(OutsideServicesTest, WithoutTheServiceTheGameStartsWithinTheLoadersBound) {
    Configure("https://127.0.0.1:" + std::to_string(Server::ClosedPort()));
    StartGame();
    ASSERT_GT(SecondsUntil([this] { return Find("StageManager") != nullptr; }), 0);
    // The loader waits at most 5 x 0.5 s for the ID; the rest of the start is a handful of frames.
    EXPECT_LT(rt::Time::UnscaledTime(), 3.5);
    EXPECT_EQ(ManagerSave::KestrelID(), "-1");
    EXPECT_FALSE(ManagerAds::IsKestrel());
}

} // namespace
