#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "runtime/platform/HttpRequest.h"
#include "runtime/platform/HttpResponse.h"

namespace rt::platform {

// Sends HTTP requests without ever blocking the caller: Send returns at once, the request runs elsewhere, and its
// completion is called on the thread that calls Poll (the frame loop polls once a frame on the main thread).
class HttpClient {
public:
    using RequestId = std::uint64_t;
    using Completion = std::function<void(const HttpResponse&)>;

    virtual ~HttpClient() = default;

    RequestId Send(HttpRequest request, Completion completion);
    // The completion of a request that has not been delivered yet is dropped (the request itself may still run).
    void Cancel(RequestId id);
    // Calls the completions of the requests finished since the last poll, in the order they finished; returns how
    // many were called.
    int Poll();
    // Requests sent whose completion has not been called or cancelled yet.
    std::size_t Pending() const;

    // The process-wide client: the libcurl one unless a test has put another in place.
    static HttpClient& Current();
    static std::unique_ptr<HttpClient> ReplaceCurrent(std::unique_ptr<HttpClient> client);

protected:
    // Starts a request; its end must be reported with Finish, from any thread.
    virtual void Start(RequestId id, HttpRequest request) = 0;
    void Finish(RequestId id, HttpResponse response);

private:
    mutable std::mutex mutex;
    RequestId nextId = 1;
    std::map<RequestId, Completion> completions;
    std::vector<std::pair<RequestId, HttpResponse>> finished;
};

} // namespace rt::platform
