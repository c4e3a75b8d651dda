#pragma once

#include "services/review/IReviewClient.h"

#include <string>

// The desktop's review flow: the game's page in the store, opened with the system's handler. Without a page
// address the request is refused.
class DesktopReviewClient : public IReviewClient {
public:
    explicit DesktopReviewClient(std::string reviewPage);

    void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> done) override;
    void LaunchReviewFlow(const ReviewInfo& info, std::function<void()> done) override;

private:
    std::string reviewPage;
};
