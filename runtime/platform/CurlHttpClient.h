#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "runtime/platform/HttpClient.h"

namespace rt::platform {

// HTTP and HTTPS through libcurl on a worker thread of its own, one request after another. Certificates are
// checked, redirects are followed within HTTP and HTTPS only. Destroying the client aborts what is still running.
class CurlHttpClient : public HttpClient {
public:
    CurlHttpClient();
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

protected:
    void Start(RequestId id, HttpRequest request) override;

private:
    void Work();
    HttpResponse Perform(const HttpRequest& request);

    std::mutex queueMutex;
    std::condition_variable queueChanged;
    std::deque<std::pair<RequestId, HttpRequest>> queue;
    std::atomic<bool> stopping{false};
    std::thread worker;
};

} // namespace rt::platform
