#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/services/support/TestPki.h"

// A small HTTPS (or plain HTTP) server on 127.0.0.1 for network tests: it answers every request with what the
// handler says, one connection at a time, keeps what it received, and stops when it goes out of scope or at the
// latest after its lifetime, whatever the test does.
class LoopbackHttpsServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;
        std::string Header(const std::string& name) const;
        bool HasHeader(const std::string& name) const;
    };
    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "application/json";
        // The server holds the answer back this long (a slow or dead service).
        std::chrono::milliseconds delay{0};
        // More header lines of the answer ("Location", ...).
        std::vector<std::pair<std::string, std::string>> headers{};
    };
    using Handler = std::function<Reply(const Request&)>;

    enum class Certificate { FromTestAuthority, SelfSigned, PlainHttp };

    explicit LoopbackHttpsServer(Handler handler, Certificate certificate = Certificate::FromTestAuthority,
                                 std::chrono::seconds lifetime = std::chrono::seconds(30));
    ~LoopbackHttpsServer();
    LoopbackHttpsServer(const LoopbackHttpsServer&) = delete;
    LoopbackHttpsServer& operator=(const LoopbackHttpsServer&) = delete;

    // "https://127.0.0.1:PORT" (or http), without a trailing slash.
    std::string Address() const;
    int Port() const { return port; }
    std::vector<Request> Received() const;
    // Waits (real time, bounded) until `count` requests have arrived.
    bool WaitForRequests(std::size_t count, std::chrono::milliseconds limit = std::chrono::seconds(10)) const;
    // Handshakes that failed (a client that refused the certificate).
    int FailedHandshakes() const { return failedHandshakes.load(); }

    // A port on 127.0.0.1 that nothing listens on (bound, then closed).
    static int ClosedPort();

private:
    void Serve();
    void Handle(int connection);
    bool Stopping() const;

    Handler handler;
    Certificate certificate;
    std::chrono::steady_clock::time_point deadline;
    int listener = -1;
    int port = 0;
    void* context = nullptr;
    std::atomic<bool> stopping{false};
    std::atomic<int> failedHandshakes{0};
    mutable std::mutex receivedMutex;
    std::vector<Request> received;
    std::thread serving;
};
