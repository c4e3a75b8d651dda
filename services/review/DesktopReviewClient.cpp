/*
 * Stands in for a store client by using the review page address as the ticket: the request hands
 * it out and the launch opens it.
 */
#include "services/review/DesktopReviewClient.h"

#include "runtime/Engine.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/UrlOpener.h"

namespace {

// Posting keeps a callback from running inside the call that received it. Without an engine there
// is no queue, so the task runs at once.
void Later(std::function<void()> task) {
    if (rt::Engine::HasCurrent())
        rt::Engine::Current().Post(std::move(task));
    else
        task();
}

} // namespace

DesktopReviewClient::DesktopReviewClient(std::string reviewPage) : reviewPage(std::move(reviewPage)) {}

void DesktopReviewClient::RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> done) {
    // Stays empty when there is no page, which the caller reads as a refusal.
    std::optional<ReviewInfo> info;
    if (reviewPage.empty())
        rt::platform::Log::Write("REVIEW: no store page");
    else
        info = ReviewInfo{reviewPage};
    Later([done = std::move(done), info] { done(info); });
}

void DesktopReviewClient::LaunchReviewFlow(const ReviewInfo& info, std::function<void()> done) {
    rt::platform::UrlOpener::Open(info.ticket);
    Later(std::move(done));
}
