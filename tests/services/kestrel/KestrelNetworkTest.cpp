/*
 * Sends the reward service's ping through curl to a server inside the test process and checks what
 * goes out, what is stored from the answer and what a failure leaves alone. PingAt sets the
 * address, starts the request and pumps until the manager's status text is no longer empty, so
 * that text has to be empty before each ping. The last test joins the ping with the analytics
 * client and the invitation window, in the order of a real start.
 */
#include "runtime/platform/Base64.h"
#include "runtime/platform/CurlHttpClient.h"
#include "services/analytics/AnalyticsClient.h"
#include "tests/runtime/platform/TempFolder.h"
#include "tests/services/kestrel/KestrelFixture.h"
#include "tests/services/support/LoopbackHttpsServer.h"

#include <chrono>
#include <thread>

namespace {

using Server = LoopbackHttpsServer;
using namespace std::chrono_literals;

// The reward service's ping over real HTTPS on the loopback interface, with the client's checks on and the
// test's own certificate authority as the only one trusted.
class KestrelNetworkTest : public KestrelFixture {
protected:
    // The same text as the fixture's advertising ID source gives, so decrypting the header must
    // lead back to it.
    static constexpr const char* INSTALL_ID = "install-0123456789abcdef";

    void SetUp() override {
        KestrelFixture::SetUp();
        rt::platform::HttpClient::ReplaceCurrent(std::make_unique<rt::platform::CurlHttpClient>());
        // The test holds the private half of this key, which lets it decrypt what the client
        // sends.
        ManagerKestrel::publicKey = TestPki::Shared().ServicePublicPem();
        ManagerKestrel::trustedCaFile = TestPki::Shared().CaFile().string();
    }

    void PingAt(const std::string& address) {
        ManagerKestrel::url = address + ManagerKestrel::PING_PATH;
        ManagerKestrel::SetupAdvId();
        // Any text ends the wait, success and error alike; the caller checks which it was.
        ASSERT_TRUE(PumpUntil([] { return !ManagerKestrel::GetRequestStatus().empty(); }));
    }
};

TEST_F(KestrelNetworkTest, ThePingCarriesTheEncryptedInstallIdAndTheAnswerIsStored) {
    Server server([](const Server::Request&) { return Server::Reply{200, "{\"id\":\"K-777\"}"}; });
    PingAt(server.Address());

    const auto received = server.Received();
    ASSERT_EQ(received.size(), 1u);
    const auto& request = received[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, std::string("/games_api/") + SLUG + "/ping");
    EXPECT_EQ(request.body, "");
    // The header is plain Base64 with no scheme word in front, and the body stays empty, so the ID
    // travels in encrypted form alone.
    const auto cipher = rt::platform::Base64::Decode(request.Header("Authorization"));
    ASSERT_TRUE(cipher);
    EXPECT_EQ(cipher->size(), 256u);
    EXPECT_EQ(TestPki::Shared().DecryptForService(*cipher), INSTALL_ID);

    EXPECT_EQ(ManagerKestrel::GetRequestStatus(), "Request Ok");
    // The ID is stored as JSON text with its quotation marks, not as the bare K-777.
    EXPECT_EQ(ManagerSave::KestrelID(), "\"K-777\"");
    EXPECT_TRUE(ManagerKestrel::HasRecievedID());
    EXPECT_TRUE(ManagerKestrel::IsKestrel());
}

TEST_F(KestrelNetworkTest, FailedPingsLeaveTheStoredIdAlone) {
    // Shorter than the 3 seconds the timeout case waits with its answer, so the client gives up
    // first.
    ManagerKestrel::requestTimeoutSeconds = 1;
    struct Case {
        const char* what;
        Server::Reply reply;
        Server::Certificate certificate;
    };
    // The 500, timeout and self-signed cases all offer K-999. It would replace the old ID if the
    // status, the time limit or the certificate were ignored.
    const Case cases[] = {
        {"401", {401, "{\"error\":\"no such device\"}"}, Server::Certificate::FromTestAuthority},
        {"500", {500, "{\"id\":\"K-999\"}"}, Server::Certificate::FromTestAuthority},
        {"timeout", {200, "{\"id\":\"K-999\"}", "application/json", 3s}, Server::Certificate::FromTestAuthority},
        {"portal page", {200, "<html><body>Log in: a:b</body></html>", "text/html"},
         Server::Certificate::FromTestAuthority},
        {"self-signed", {200, "{\"id\":\"K-999\"}"}, Server::Certificate::SelfSigned},
    };
    for (const Case& c : cases) {
        ManagerSave::SetKestrelID("\"K-OLD\"");
        // Otherwise PingAt would see the previous case's "Request Error" and return before this
        // ping had ended.
        ManagerKestrel::requestResult.clear();
        Server server([&c](const Server::Request&) { return c.reply; }, c.certificate);
        const auto started = std::chrono::steady_clock::now();
        PingAt(server.Address());
        EXPECT_EQ(ManagerKestrel::GetRequestStatus(), "Request Error") << c.what;
        EXPECT_EQ(ManagerSave::KestrelID(), "\"K-OLD\"") << c.what;
        EXPECT_FALSE(ManagerKestrel::HasRecievedID()) << c.what;
        // Below the server's delay of 3 seconds, which proves that the timeout ended the wait and
        // not the late answer.
        EXPECT_LT(std::chrono::steady_clock::now() - started, 2800ms) << c.what;
        if (c.certificate == Server::Certificate::SelfSigned) {
            // The handshake breaks before any HTTP is exchanged, so the server never gets to see
            // the header with the ID.
            EXPECT_TRUE(server.Received().empty());
            // The client gives up before the server's thread has counted the broken handshake.
            const auto deadline = std::chrono::steady_clock::now() + 5s;
            while (server.FailedHandshakes() == 0 && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(5ms);
            EXPECT_EQ(server.FailedHandshakes(), 1);
        }
    }

    ManagerKestrel::requestResult.clear();
    // Nothing listens on this port, so the connection itself fails. The old ID is still the one
    // set in the last round of the loop.
    PingAt("https://127.0.0.1:" + std::to_string(Server::ClosedPort()));
    EXPECT_EQ(ManagerKestrel::GetRequestStatus(), "Request Error");
    EXPECT_EQ(ManagerSave::KestrelID(), "\"K-OLD\"");
}

TEST_F(KestrelNetworkTest, AnEndlessAnswerIsCutAndNeverHoldsTheFrames) {
    // The ID alone is one byte over the limit and its JSON wrapping adds nine more. The answer is
    // otherwise valid, so its length is the one reason to refuse it.
    const std::string huge(ManagerKestrel::MAX_REPLY_BYTES + 1, 'x');
    Server server([&huge](const Server::Request&) { return Server::Reply{200, "{\"id\":\"" + huge + "\"}"}; });
    ManagerKestrel::url = server.Address() + ManagerKestrel::PING_PATH;
    ManagerKestrel::SetupAdvId();
    int frames = 0;
    ASSERT_TRUE(PumpUntil([&frames] {
        // Counts how often the wait looks at the status. More than one look means that the frames
        // went on while the answer was coming in.
        ++frames;
        return !ManagerKestrel::GetRequestStatus().empty();
    }));
    EXPECT_GT(frames, 1);
    EXPECT_EQ(ManagerKestrel::GetRequestStatus(), "Request Error");
    // The value that stands for no ID, since nothing was stored before this ping.
    EXPECT_EQ(ManagerSave::KestrelID(), "-1");
    EXPECT_TRUE(Logged("reply longer than")) << log.Lines().back();
}

TEST_F(KestrelNetworkTest, TheRemoteValueFetchedAtStartLetsTheTwentyMinuteInvitationShow) {
    Server server([](const Server::Request& request) {
        // One server answers for both services: the remote configuration by its path, and any
        // other path as the ping.
        if (request.path == "/config")
            return Server::Reply{200, "{\"displayPopup\":true}"};
        return Server::Reply{200, "{\"id\":\"K-2024\"}"};
    });
    rt::platform::TempFolder folder;
    AnalyticsClient::Options options;
    options.remoteConfigUrl = server.Address() + "/config";
    options.caFile = TestPki::Shared().CaFile().string();
    options.folder = folder.Path();
    // The scripted service is destroyed here, so the fixture's analytics pointer must not be used
    // in the rest of this test.
    ManagerAnalytics::ReplaceService(std::make_unique<AnalyticsClient>(options));
    KestrelPopUps::Build();
    ManagerKestrel::url = server.Address() + ManagerKestrel::PING_PATH;

    // The start-up's order: the ping, analytics, the window.
    ManagerKestrel::SetupAdvId();
    ManagerAnalytics::Init();
    ManagerKestrel::InitKestrel();
    // The ping and the fetch run side by side and may end in either order, so the wait covers
    // both.
    ASSERT_TRUE(PumpUntil([] { return ManagerKestrel::HasRecievedID() && ManagerAnalytics::ShouldDisplayPopUp(); }));
    EXPECT_EQ(ManagerSave::KestrelID(), "\"K-2024\"");

    // One minute short of the invitation's twenty. The step below lasts a minute and a tenth of a
    // second, enough to pass the boundary and bring the count to 20.
    ManagerSave::SetKestrel20Timer(19);
    engine->StepSeconds(ManagerKestrel::MINUTE_SECONDS + 0.1);
    // Earlier switches are recorded as well; the latest one tells the state in which the
    // invitation appears.
    EXPECT_EQ(waterfall.back(), true);
    rt::GameObject* invitation = rt::GameObject::Find(KestrelPopUps::MINUTES_NAME);
    ASSERT_NE(invitation, nullptr);
    EXPECT_TRUE(invitation->ActiveInHierarchy());
}

} // namespace
