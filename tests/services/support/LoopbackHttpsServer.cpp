/*
 * Accepts loopback connections on one background thread, reads one request from each, records it,
 * asks the handler for a reply and closes the connection. The constructor prepares the TLS context
 * and the listening socket before the thread starts, and the destructor joins the thread before it
 * releases either. The test thread and the serving thread share the recorded requests under a
 * mutex, and the stop flag and handshake count as atomics.
 */
#include "tests/services/support/LoopbackHttpsServer.h"

#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace {

// Longest wait for a client before `Serve` looks at the stop flag and the deadline again.
constexpr int POLL_MILLISECONDS = 20;
// Applies to each single receive or send, not to a whole request, so a silent client cannot hold
// the only serving thread in one read for longer.
constexpr int SOCKET_TIMEOUT_SECONDS = 3;
constexpr std::size_t MAX_REQUEST_BYTES = 1 << 20;

// Changes bytes one for one, so an offset found in the lowered text also fits the original;
// `Handle` relies on this. The lambda takes unsigned char because std::tolower is undefined for
// most negative values.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

const char* StatusText(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 401:
        return "Unauthorized";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

// The zeroed address asks for port 0, so the system picks a free port and getsockname reads it
// back. The socket already listens on return, so clients can queue before anything calls accept.
int LoopbackListener(int& port) {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(listener, 8) != 0)
        throw std::runtime_error("loopback server not started");
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
    return listener;
}

} // namespace

// The first match wins, ignoring case. A missing header and an empty one both give an empty
// string; `HasHeader` tells them apart.
std::string LoopbackHttpsServer::Request::Header(const std::string& name) const {
    for (const auto& [key, value] : headers) {
        if (Lower(key) == Lower(name))
            return value;
    }
    return {};
}

bool LoopbackHttpsServer::Request::HasHeader(const std::string& name) const {
    return std::any_of(headers.begin(), headers.end(), [&](const auto& h) { return Lower(h.first) == Lower(name); });
}

LoopbackHttpsServer::LoopbackHttpsServer(Handler handler, Certificate certificate, std::chrono::seconds lifetime)
    : handler(std::move(handler)), certificate(certificate), deadline(std::chrono::steady_clock::now() + lifetime) {
    // A client that gave up must not kill the test program when the server writes to it.
    signal(SIGPIPE, SIG_IGN);
    if (certificate != Certificate::PlainHttp) {
        const TestPki::Identity& identity =
            certificate == Certificate::SelfSigned ? TestPki::Shared().SelfSigned() : TestPki::Shared().Server();
        SSL_CTX* tls = SSL_CTX_new(TLS_server_method());
        if (tls == nullptr || SSL_CTX_use_certificate(tls, identity.certificate.get()) != 1 ||
            SSL_CTX_use_PrivateKey(tls, identity.key.get()) != 1)
            throw std::runtime_error("loopback server has no certificate");
        context = tls;
    }
    listener = LoopbackListener(port);
    // Started last, because `Serve` reads the listener, context and deadline without a lock.
    serving = std::thread([this] { Serve(); });
}

LoopbackHttpsServer::~LoopbackHttpsServer() {
    // The flag must be set before the join, or the join would wait for the deadline. The listener
    // and context are released afterwards because the thread uses both until it ends.
    stopping = true;
    serving.join();
    close(listener);
    SSL_CTX_free(static_cast<SSL_CTX*>(context));
}

std::string LoopbackHttpsServer::Address() const {
    return std::string(certificate == Certificate::PlainHttp ? "http" : "https") + "://127.0.0.1:" +
           std::to_string(port);
}

std::vector<LoopbackHttpsServer::Request> LoopbackHttpsServer::Received() const {
    std::lock_guard lock(receivedMutex);
    return received;
}

// Looks every 2 ms and drops the lock in between so that `Handle` can append. A request counts
// once it is recorded, which is before the handler runs, so true does not mean that the reply was
// sent.
bool LoopbackHttpsServer::WaitForRequests(std::size_t count, std::chrono::milliseconds limit) const {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
        {
            std::lock_guard lock(receivedMutex);
            if (received.size() >= count)
                return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

int LoopbackHttpsServer::ClosedPort() {
    int port = 0;
    close(LoopbackListener(port));
    return port;
}

bool LoopbackHttpsServer::Stopping() const {
    return stopping || std::chrono::steady_clock::now() >= deadline;
}

void LoopbackHttpsServer::Serve() {
    while (!Stopping()) {
        pollfd waiting{listener, POLLIN, 0};
        if (poll(&waiting, 1, POLL_MILLISECONDS) <= 0)
            continue;
        const int connection = accept(listener, nullptr, nullptr);
        if (connection < 0)
            continue;
        timeval timeout{SOCKET_TIMEOUT_SECONDS, 0};
        setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
        Handle(connection);
        close(connection);
    }
}

// `Serve` owns the descriptor and closes it: SSL_set_fd does not hand it over, so SSL_free leaves
// it open on each way out.
void LoopbackHttpsServer::Handle(int connection) {
    SSL* tls = nullptr;
    if (context != nullptr) {
        tls = SSL_new(static_cast<SSL_CTX*>(context));
        SSL_set_fd(tls, connection);
        if (SSL_accept(tls) != 1) {
            ++failedHandshakes;
            SSL_free(tls);
            return;
        }
    }
    auto readSome = [&](char* buffer, int size) {
        return tls != nullptr ? SSL_read(tls, buffer, size) : static_cast<int>(recv(connection, buffer, size, 0));
    };
    auto writeAll = [&](const std::string& text) {
        if (tls != nullptr)
            SSL_write(tls, text.data(), static_cast<int>(text.size()));
        else
            send(connection, text.data(), text.size(), MSG_NOSIGNAL);
    };

    std::string text;
    std::size_t expected = std::string::npos;
    std::size_t headerEnd = std::string::npos;
    char buffer[4096];
    // Until the head is complete `expected` is npos and reading goes on. A close, an error or a
    // timeout ends the loop too, and a request whose head arrived is then still recorded with the
    // body received so far.
    while ((expected == std::string::npos || text.size() < expected) && text.size() < MAX_REQUEST_BYTES) {
        const int count = readSome(buffer, sizeof buffer);
        if (count <= 0)
            break;
        text.append(buffer, static_cast<std::size_t>(count));
        if (headerEnd == std::string::npos && (headerEnd = text.find("\r\n\r\n")) != std::string::npos) {
            const auto length = Lower(text.substr(0, headerEnd)).find("\r\ncontent-length:");
            // The searched text is 17 characters long, and stoul skips the space after it. For
            // "POST /a HTTP/1.1", then "Content-Length: 5", the head ends at 35, the match is at
            // 16, the number is read from 33, and `expected` is 35 + 4 + 5 = 44. Without the
            // header the request ends with its head.
            expected = headerEnd + 4 + (length == std::string::npos ? 0 : std::stoul(text.substr(length + 17)));
        }
    }
    if (headerEnd == std::string::npos) {
        SSL_free(tls);
        return;
    }

    Request request;
    const std::string head = text.substr(0, headerEnd);
    const auto firstLineEnd = head.find("\r\n");
    const std::string firstLine = head.substr(0, firstLineEnd);
    const auto space = firstLine.find(' ');
    request.method = firstLine.substr(0, space);
    // The path lies between the first and last space: in "GET /a HTTP/1.1" these are 3 and 6,
    // which gives 2 characters from 4.
    request.path = firstLine.substr(space + 1, firstLine.rfind(' ') - space - 1);
    std::size_t at = firstLineEnd == std::string::npos ? head.size() : firstLineEnd + 2;
    while (at < head.size()) {
        auto end = head.find("\r\n", at);
        if (end == std::string::npos)
            end = head.size();
        const std::string line = head.substr(at, end - at);
        const auto colon = line.find(':');
        if (colon != std::string::npos) {
            std::string value = line.substr(colon + 1);
            value.erase(0, value.find_first_not_of(' '));
            request.headers.emplace_back(line.substr(0, colon), value);
        }
        at = end + 2;
    }
    request.body = text.substr(headerEnd + 4);
    {
        // Recorded before the handler is called, so a test can see a request whose answer is still
        // held back.
        std::lock_guard lock(receivedMutex);
        received.push_back(request);
    }

    // Runs on the serving thread without the lock, so a handler may call `Received`, and no other
    // client is served meanwhile.
    const Reply reply = handler(request);
    const auto answerAt = std::chrono::steady_clock::now() + reply.delay;
    // Sleeps in short slices so that a long delay does not hold up the destructor; once stopping,
    // no reply is written.
    while (std::chrono::steady_clock::now() < answerAt && !Stopping())
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (!Stopping()) {
        std::string more;
        for (const auto& [name, value] : reply.headers)
            more += "\r\n" + name + ": " + value;
        writeAll("HTTP/1.1 " + std::to_string(reply.status) + " " + StatusText(reply.status) +
                 "\r\nContent-Type: " + reply.contentType + "\r\nContent-Length: " + std::to_string(reply.body.size()) +
                 more + "\r\nConnection: close\r\n\r\n" + reply.body);
    }
    if (tls != nullptr) {
        SSL_shutdown(tls);
        SSL_free(tls);
    }
}
