/*
 * Exercises the curl client against real sockets on the loopback interface, and the fake client
 * without any network. A request is handed over with Send, runs in the background, and its
 * completion is called from Poll on the polling thread. The one-shot server separates the arrival
 * of a request from its answer, so a test can look at the client while a transfer is certainly in
 * flight. Waiting is bounded by a deadline where a completion is expected.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>

#include "runtime/platform/CurlHttpClient.h"
#include "runtime/platform/FakeHttpClient.h"

namespace rt::platform {
namespace {

// A one-shot HTTP server on the loopback interface: it takes one request, keeps its raw text and sends the reply
// once the test releases it.
class OneShotServer {
public:
    // The port stays zero for bind, so the system picks a free one and getsockname reads it back.
    // The thread starts last, since it uses the listener at once.
    explicit OneShotServer(std::string reply) : reply(std::move(reply)) {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        bind(listener, reinterpret_cast<sockaddr*>(&address), size);
        listen(listener, 1);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
        serving = std::thread([this] { Serve(); });
    }
    // The order matters. Release frees a Serve that waits to answer, shutdown wakes one still
    // blocked in accept, and only after the join may the listener be closed, since the thread may
    // use it until then.
    ~OneShotServer() {
        Release();
        shutdown(listener, SHUT_RDWR);
        serving.join();
        close(listener);
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
    void Release() {
        // A promise can be fulfilled only once, and a second set_value would throw. The flag lets
        // both a test and the destructor call Release.
        if (!released) {
            released = true;
            go.set_value();
        }
    }
    // The raw request, once it has arrived.
    std::string Request() { return received.get_future().get(); }

private:
    void Serve() {
        const int connection = accept(listener, nullptr, nullptr);
        // Reached when the destructor shuts the listener down before a client came. The promise is
        // fulfilled all the same, so that nobody waits on it forever.
        if (connection < 0) {
            received.set_value("");
            return;
        }
        std::string text;
        char buffer[4096];
        // Stays npos until the blank line after the headers has arrived. Only then is the full
        // length known.
        std::size_t expected = std::string::npos;
        while (expected == std::string::npos || text.size() < expected) {
            const ssize_t count = recv(connection, buffer, sizeof buffer, 0);
            if (count <= 0) break;
            text.append(buffer, static_cast<std::size_t>(count));
            if (const auto end = text.find("\r\n\r\n"); end != std::string::npos && expected == std::string::npos) {
                const auto length = text.find("Content-Length: ");
                // 16 is the length of "Content-Length: ". With the blank line found at 100 and a
                // length of 8 the request ends at 100 + 4 + 8 = 112, and without the header it
                // ends at 104.
                expected = end + 4 + (length == std::string::npos ? 0 : std::stoul(text.substr(length + 16)));
            }
        }
        // Published before waiting for the release, so the test can inspect the request while the
        // answer is held back.
        received.set_value(text);
        go.get_future().wait();
        // The client may already have gone, as in the abort test. Without MSG_NOSIGNAL the write
        // could then raise SIGPIPE and end the whole test program.
        send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
        close(connection);
    }

    std::string reply;
    int listener = -1;
    int port = 0;
    bool released = false;
    std::promise<void> go;
    std::promise<std::string> received;
    std::thread serving;
};

// Polls the way the frame loop does, until a completion was called (real time: the server is a real socket).
bool PollUntilDelivered(HttpClient& client) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        // Poll answers how many completions it called, so zero means that nothing has finished
        // yet.
        if (client.Poll() > 0) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

TEST(CurlHttpClientTest, PostRunsOffTheMainThreadAndCompletesOnlyWhenPolled) {
    OneShotServer server("HTTP/1.1 200 OK\r\nContent-Length: 17\r\nConnection: close\r\n\r\n{\"id\":\"K-12345\"}\n");
    CurlHttpClient client;
    HttpRequest request = HttpRequest::PostForm(server.Url("/games_api/demo/ping"));
    // The first value holds base64 characters that must arrive unchanged. The second is a special
    // case for libcurl, which takes "Name:" without a value as an order to drop the header.
    request.headers = {{"Authorization", "c2VjcmV0+/=="}, {"X-Empty", ""}};

    std::optional<HttpResponse> response;
    std::thread::id completedOn;
    client.Send(request, [&](const HttpResponse& r) {
        response = r;
        completedOn = std::this_thread::get_id();
    });

    // The server holds its answer back: the request is in flight and nothing has been delivered.
    const std::string raw = server.Request();
    // Request has returned, so the server has the message but has not answered. Both checks hold
    // without depending on timing.
    EXPECT_EQ(client.Poll(), 0);
    EXPECT_EQ(client.Pending(), 1u);
    EXPECT_EQ(raw.rfind("POST /games_api/demo/ping HTTP/1.1\r\n", 0), 0u) << raw;
    EXPECT_NE(raw.find("\r\nAuthorization: c2VjcmV0+/==\r\n"), std::string::npos) << raw;
    EXPECT_NE(raw.find("\r\nX-Empty:\r\n"), std::string::npos) << raw;
    EXPECT_NE(raw.find("\r\nContent-Type: application/x-www-form-urlencoded\r\n"), std::string::npos) << raw;
    EXPECT_NE(raw.find("\r\nContent-Length: 0\r\n"), std::string::npos) << raw;

    server.Release();
    ASSERT_TRUE(PollUntilDelivered(client));
    ASSERT_TRUE(response);
    EXPECT_EQ(completedOn, std::this_thread::get_id());
    EXPECT_EQ(response->result, HttpResponse::Result::Success);
    EXPECT_EQ(response->status, 200);
    EXPECT_EQ(response->body, "{\"id\":\"K-12345\"}\n");
    EXPECT_EQ(client.Pending(), 0u);
}

TEST(CurlHttpClientTest, ErrorsAreReportedAsTheirKind) {
    CurlHttpClient client;
    std::vector<HttpResponse> responses;
    // Each request is delivered before the next is sent, so the index in responses is the order of
    // sending: 404, closed port, refused header, file URL.
    auto keep = [&](const HttpResponse& r) { responses.push_back(r); };
    {
        OneShotServer server("HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\nConnection: close\r\n\r\nnope");
        server.Release();
        client.Send(HttpRequest::PostForm(server.Url("/missing")), keep);
        ASSERT_TRUE(PollUntilDelivered(client));
    }
    // Nothing listens on the port of the server just closed.
    int closedPort = 0;
    {
        OneShotServer server("");
        const std::string url = server.Url("/");
        closedPort = std::stoi(url.substr(url.rfind(':') + 1));
        server.Release();
    }
    client.Send(HttpRequest::PostForm("http://127.0.0.1:" + std::to_string(closedPort) + "/"), keep);
    ASSERT_TRUE(PollUntilDelivered(client));
    HttpRequest splitting = HttpRequest::PostForm("http://127.0.0.1:1/");
    // Sent as it stands, the line break would end this header and start a second one. The error
    // text checked at the end shows that the header was refused, not merely that the connection
    // failed.
    splitting.headers = {{"Authorization", "x\r\nX-Injected: 1"}};
    client.Send(splitting, keep);
    ASSERT_TRUE(PollUntilDelivered(client));
    client.Send(HttpRequest::PostForm("file:///etc/passwd"), keep);
    ASSERT_TRUE(PollUntilDelivered(client));

    ASSERT_EQ(responses.size(), 4u);
    EXPECT_EQ(responses[0].result, HttpResponse::Result::ProtocolError);
    EXPECT_EQ(responses[0].status, 404);
    EXPECT_EQ(responses[0].body, "nope");
    for (std::size_t i = 1; i < responses.size(); ++i) {
        EXPECT_EQ(responses[i].result, HttpResponse::Result::ConnectionError) << i;
        EXPECT_FALSE(responses[i].error.empty()) << i;
        EXPECT_TRUE(responses[i].body.empty()) << i;
    }
    EXPECT_EQ(responses[2].error, "refused header \"Authorization\"");
}

TEST(CurlHttpClientTest, DestroyingTheClientAbortsARequestInFlight) {
    // Declared outside the block, so it outlives the client and holds its answer back until the
    // time has been taken.
    OneShotServer server("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
    const auto started = std::chrono::steady_clock::now();
    {
        CurlHttpClient client;
        bool called = false;
        client.Send(HttpRequest::PostForm(server.Url("/slow")), [&](const HttpResponse&) { called = true; });
        server.Request(); // the server now holds the request without answering
        static_cast<void>(called);
    }
    // The server has not answered by now, so the destructor can only have returned by giving up
    // the transfer.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
}

// The worker may be just about to wait when the client goes; the stop must still reach it, or quitting hangs.
TEST(CurlHttpClientTest, AClientDestroyedRightAfterItsCreationNeverHangs) {
    // The window between starting the worker and its first wait is narrow, so many rounds are
    // needed to hit it. A lost stop shows as a test that does not end.
    for (int i = 0; i < 2000; ++i) {
        CurlHttpClient client;
    }
}

TEST(FakeHttpClientTest, AnswersWhenTheTestSaysAndDropsCancelledCompletions) {
    FakeHttpClient client;
    std::vector<std::string> delivered;
    const auto first = client.Send(HttpRequest::PostForm("https://service.test/a"),
                                   [&](const HttpResponse& r) { delivered.push_back("a:" + r.body); });
    const auto second = client.Send(HttpRequest::PostForm("https://service.test/b"),
                                    [&](const HttpResponse& r) { delivered.push_back("b:" + r.body); });
    ASSERT_EQ(client.Requests().size(), 2u);
    EXPECT_EQ(client.Requests()[1].request.url, "https://service.test/b");

    // Respond only queues an answer. The second request is answered first and cancelled
    // afterwards, so Cancel must also drop an answer that is already waiting.
    client.Respond(second, {HttpResponse::Result::Success, 200, "two", ""});
    client.Respond(first, {HttpResponse::Result::Success, 200, "one", ""});
    client.Cancel(second);
    EXPECT_TRUE(delivered.empty());
    // One, not two: the cancelled completion is neither called nor counted.
    EXPECT_EQ(client.Poll(), 1);
    EXPECT_EQ(delivered, std::vector<std::string>{"a:one"});
    EXPECT_EQ(client.Pending(), 0u);
}

} // namespace
} // namespace rt::platform
