/*
 * Matches answers to the callers waiting for them. Send stores the completion under a new id and
 * calls Start; the implementation later reports through Finish, possibly from another thread, and
 * Poll runs the completions on the thread that calls it. One mutex guards the ids, completions and
 * finished answers.
 */
#include "runtime/platform/HttpClient.h"

#include "runtime/platform/CurlHttpClient.h"
#include "runtime/platform/ServiceSlot.h"

namespace rt::platform {

namespace {

ServiceSlot<HttpClient>& CurrentSlot() {
    static ServiceSlot<HttpClient> slot;
    return slot;
}

} // namespace

HttpClient::RequestId HttpClient::Send(HttpRequest request, Completion completion) {
    RequestId id = 0;
    {
        std::lock_guard lock(mutex);
        id = nextId++;
        // Stored before Start, so an answer that arrives at once already finds its completion.
        // Start runs after the lock is released, because it may call Finish, which takes the same
        // mutex.
        completions[id] = std::move(completion);
    }
    Start(id, std::move(request));
    return id;
}

void HttpClient::Cancel(RequestId id) {
    std::lock_guard lock(mutex);
    // Only forgets the completion; the request itself goes on, and Poll discards its answer.
    completions.erase(id);
}

void HttpClient::Finish(RequestId id, HttpResponse response) {
    std::lock_guard lock(mutex);
    finished.emplace_back(id, std::move(response));
}

int HttpClient::Poll() {
    std::vector<std::pair<Completion, HttpResponse>> ready;
    {
        std::lock_guard lock(mutex);
        for (auto& [id, response] : finished) {
            auto found = completions.find(id);
            if (found == completions.end()) continue; // cancelled
            ready.emplace_back(std::move(found->second), std::move(response));
            // Erased together with the move, so a second answer for the same id is ignored.
            completions.erase(found);
        }
        finished.clear();
    }
    // Completions run without the lock, so they may send further requests.
    for (auto& [completion, response] : ready) {
        // A request sent without a completion is still counted in the result.
        if (completion) completion(response);
    }
    return static_cast<int>(ready.size());
}

std::size_t HttpClient::Pending() const {
    std::lock_guard lock(mutex);
    return completions.size();
}

HttpClient& HttpClient::Current() {
    return CurrentSlot().Get([] { return std::make_unique<CurlHttpClient>(); });
}

std::unique_ptr<HttpClient> HttpClient::ReplaceCurrent(std::unique_ptr<HttpClient> client) {
    return CurrentSlot().Replace(std::move(client));
}

} // namespace rt::platform
