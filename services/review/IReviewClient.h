#pragma once

#include <functional>
#include <optional>
#include <string>

// The store's in-app review client. Both calls answer later, on the main thread.
class IReviewClient {
public:
    // What the store hands out for one review flow.
    struct ReviewInfo {
        std::string ticket;
    };

    virtual ~IReviewClient() = default;
    // Nothing when the store refused (no store, no network...).
    virtual void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> done) = 0;
    // The store decides whether it shows its review sheet; the game learns nothing but the end.
    virtual void LaunchReviewFlow(const ReviewInfo& info, std::function<void()> done) = 0;
};
