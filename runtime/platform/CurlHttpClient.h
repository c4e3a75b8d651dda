#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "runtime/platform/HttpClient.h"

namespace rt::platform {

// HTTP and HTTPS through libcurl on a worker thread of its own, one request after another. Certificates are
// checked. Redirects are followed by hand, at most MAX_REDIRECTS of them, within HTTP and HTTPS, never from HTTPS
// down to HTTP; a redirect to another host (or port, or scheme) drops the custom headers and the body, and a 303
// (or a 301 / 302 after a POST) goes on as a GET without a body. Destroying the client aborts what is still
// running.
class CurlHttpClient : public HttpClient {
public:
    static constexpr int MAX_REDIRECTS = 10;

    CurlHttpClient();
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

protected:
    void Start(RequestId id, HttpRequest request) override;

private:
    void Work();
    HttpResponse Perform(const HttpRequest& request);
    struct Hop {
        HttpResponse response;
        // Where a redirect points; empty when the answer is final.
        std::string location;
    };
    Hop Transfer(const HttpRequest& request);

    std::mutex queueMutex;
    std::condition_variable queueChanged;
    std::deque<std::pair<RequestId, HttpRequest>> queue;
    std::atomic<bool> stopping{false};
    std::thread worker;
};

} // namespace rt::platform
