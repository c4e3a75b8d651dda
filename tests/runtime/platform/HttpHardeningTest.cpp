/*
 * Runs the curl client against loopback servers that redirect, answer at length or should not be
 * reached at all. The fixture's Send turns the polled client into a blocking call, and the
 * handlers decide what each server replies. Most checks need both ends: the response shows what
 * the caller is told, and the server's list of received requests shows what really left the
 * client. Refusals made by the client itself come back as a ConnectionError with a fixed text.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "runtime/platform/CurlHttpClient.h"
#include "tests/services/support/LoopbackHttpsServer.h"
#include "tests/services/support/TestPki.h"

namespace rt::platform {
namespace {

using Server = LoopbackHttpsServer;

// What a hostile or broken server (or a caller's mistake) must not get out of the client: a forged request line,
// a downgrade from https, the caller's keys and body handed to another host, an endless reply.
class HttpHardeningTest : public ::testing::Test {
protected:
    HttpResponse Send(HttpRequest request) {
        // The servers use certificates from the test's own authority, which the system does not
        // know. A file set by the test is left alone.
        if (request.caFile.empty())
            request.caFile = TestPki::Shared().CaFile().string();
        std::optional<HttpResponse> answer;
        client.Send(std::move(request), [&](const HttpResponse& r) { answer = r; });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // Waits for this request's own completion, since nothing is delivered unless Poll is
        // called.
        while (!answer && std::chrono::steady_clock::now() < deadline) {
            client.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_TRUE(answer.has_value()) << "no answer";
        // After a timeout the failure is already recorded, and an empty response lets the calling
        // test go on to its end.
        return answer.value_or(HttpResponse{});
    }

    // Carries a key in a header and a secret in the body, the two things a redirect must not hand
    // to another host.
    static HttpRequest Post(const std::string& url) {
        HttpRequest request = HttpRequest::PostForm(url, "secret=1");
        request.headers = {{"X-Service-Key", "k-123"}};
        return request;
    }

    static Server::Handler RedirectTo(std::string location, int status = 307) {
        // The location is moved into the handler, because the server calls it long after this
        // function has returned.
        return [location = std::move(location), status](const Server::Request&) {
            Server::Reply reply;
            reply.status = status;
            reply.headers = {{"Location", location}};
            return reply;
        };
    }

    static Server::Reply Ok(const Server::Request&) { return {200, "done", "text/plain", {}, {}}; }

    CurlHttpClient client;
};

TEST_F(HttpHardeningTest, AMethodThatIsNotATokenIsRefusedBeforeAnythingIsSent) {
    Server server(Ok, Server::Certificate::PlainHttp);
    // A line break that adds a header, one that adds a whole request, a space inside the word, and
    // an empty method.
    for (const char* method : {"GET\r\nX-Injected: 1", "GET /x HTTP/1.1\r\n\r\nGET", "PO ST", ""}) {
        HttpRequest request;
        request.method = method;
        request.url = server.Address() + "/";
        const HttpResponse response = Send(request);
        EXPECT_EQ(response.result, HttpResponse::Result::ConnectionError) << method;
        EXPECT_EQ(response.error, "refused method") << method;
    }
    EXPECT_TRUE(server.Received().empty());
    // The counterpart: an unusual but well formed method passes, so the refusals above are not a
    // plain list of known methods.
    HttpRequest fine;
    fine.method = "PATCH";
    fine.url = server.Address() + "/";
    EXPECT_TRUE(Send(fine).Succeeded());
}

TEST_F(HttpHardeningTest, ARedirectFromHttpsToHttpIsNotFollowed) {
    Server plain(Ok, Server::Certificate::PlainHttp);
    Server secure(RedirectTo(plain.Address() + "/downgraded", 302));
    const HttpResponse response = Send(Post(secure.Address() + "/ping"));
    EXPECT_EQ(response.result, HttpResponse::Result::ConnectionError);
    EXPECT_EQ(response.error, "refused redirect from https to http: " + plain.Address() + "/downgraded");
    // The error alone would not prove it: the plain server must not have seen a request.
    EXPECT_TRUE(plain.Received().empty());
}

TEST_F(HttpHardeningTest, ARedirectToAnotherHostGetsNeitherTheHeadersNorTheBody) {
    Server other(Ok);
    // The same machine by another name: another host for the client.
    const std::string elsewhere = "https://localhost:" + std::to_string(other.Port()) + "/landing";
    // Uses 307, which by the HTTP rules repeats the method and body. That they do not arrive is
    // therefore the client's doing.
    Server first(RedirectTo(elsewhere));
    const HttpResponse response = Send(Post(first.Address() + "/ping"));
    ASSERT_TRUE(response.Succeeded()) << response.error;
    EXPECT_EQ(response.body, "done");
    ASSERT_EQ(other.Received().size(), 1u);
    const Server::Request landed = other.Received()[0];
    EXPECT_EQ(landed.path, "/landing");
    EXPECT_FALSE(landed.HasHeader("X-Service-Key"));
    EXPECT_EQ(landed.body, "");
    ASSERT_EQ(first.Received().size(), 1u);
    // Shows that the key was really sent to the first host, so its absence at the second means it
    // was removed.
    EXPECT_EQ(first.Received()[0].Header("X-Service-Key"), "k-123");
}

TEST_F(HttpHardeningTest, ARedirectOnTheSameServerKeepsThemAndASeeOtherTurnsIntoAGet) {
    int calls = 0;
    // Two redirects in a row: /ping answers 307 to /again, and /again answers 303 to /result. The
    // first keeps POST, key and body, the second makes it a GET without a body.
    Server server([&calls](const Server::Request& r) {
        ++calls;
        if (r.path == "/ping")
            return RedirectTo("/again")(r);
        if (r.path == "/again")
            return RedirectTo("/result", 303)(r);
        return Ok(r);
    });
    ASSERT_TRUE(Send(Post(server.Address() + "/ping")).Succeeded());
    const auto received = server.Received();
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[1].method, "POST");
    EXPECT_EQ(received[1].Header("X-Service-Key"), "k-123");
    EXPECT_EQ(received[1].body, "secret=1");
    EXPECT_EQ(received[2].method, "GET");
    EXPECT_EQ(received[2].body, "");
}

TEST_F(HttpHardeningTest, RedirectsEndAfterTheLimit) {
    Server server(RedirectTo("/round"));
    const HttpResponse response = Send(Post(server.Address() + "/round"));
    EXPECT_EQ(response.result, HttpResponse::Result::ConnectionError);
    EXPECT_EQ(response.error, "more than " + std::to_string(CurlHttpClient::MAX_REDIRECTS) + " redirects");
    // The first request plus one for each redirect followed. With a limit of 5 the server would
    // see 6, and the redirect in the sixth answer is refused.
    EXPECT_EQ(server.Received().size(), static_cast<std::size_t>(CurlHttpClient::MAX_REDIRECTS) + 1);
}

TEST_F(HttpHardeningTest, AReplyPastTheCapFailsTheRequest) {
    // One byte over the default cap. It is declared before the server, whose handler refers to it.
    const std::string huge(HttpRequest::DEFAULT_MAX_BODY_BYTES + 1, 'x');
    Server server([&huge](const Server::Request&) { return Server::Reply{200, huge, "text/plain", {}, {}}; });
    HttpRequest request;
    request.url = server.Address() + "/";
    EXPECT_GT(request.maxBodyBytes, 0u) << "capped by default";
    const HttpResponse capped = Send(request);
    EXPECT_EQ(capped.result, HttpResponse::Result::ConnectionError);
    EXPECT_EQ(capped.error, "reply longer than " + std::to_string(HttpRequest::DEFAULT_MAX_BODY_BYTES) + " bytes");
    // A cap equal to the length lets the reply through, so the limit is inclusive. Send takes a
    // copy, so the request can be used again.
    request.maxBodyBytes = huge.size();
    EXPECT_EQ(Send(request).body.size(), huge.size());
}

} // namespace
} // namespace rt::platform
