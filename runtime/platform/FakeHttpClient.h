#pragma once

#include <vector>

#include "runtime/platform/HttpClient.h"

namespace rt::platform {

// A client for tests: it keeps every request and answers only when the test says so, at the next Poll.
class FakeHttpClient : public HttpClient {
public:
    struct Sent {
        RequestId id;
        HttpRequest request;
    };

    const std::vector<Sent>& Requests() const { return requests; }
    // Answers a request; its completion runs at the next Poll.
    void Respond(RequestId id, HttpResponse response) { Finish(id, std::move(response)); }
    void RespondToLast(HttpResponse response) { Respond(requests.back().id, std::move(response)); }

protected:
    void Start(RequestId id, HttpRequest request) override { requests.push_back({id, std::move(request)}); }

private:
    std::vector<Sent> requests;
};

} // namespace rt::platform
