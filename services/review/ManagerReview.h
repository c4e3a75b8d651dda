#pragma once

#include "runtime/Component.h"
#include "runtime/Ref.h"
#include "runtime/Routine.h"
#include "services/review/IReviewClient.h"

#include <functional>
#include <memory>
#include <optional>

namespace rt {
class GameObject;
}

// Asks once in the app's life for a store review: on a launch after the first that falls on another day of the
// year than the first launch, it shows its small menu, whose yes starts the store's review flow. Lives on the
// kept object "ManagerReview".
class ManagerReview : public rt::Component {
public:
    static constexpr const char* OBJECT_NAME = "ManagerReview";
    static constexpr const char* VAR_REVIEW_DATE = "reviewDate";
    static constexpr const char* VAR_REVIEW = "review";

    // Scene-set: the prompt menu.
    rt::Ref<rt::GameObject> menuReview;
    std::unique_ptr<IReviewClient> reviewManager;
    std::optional<IReviewClient::ReviewInfo> playReviewInfo;

    // The component of the object "ManagerReview", found on first use and cached; null when there is none.
    static ManagerReview* Instance();

    static void Init();
    static void TryCallReview();
    void OnClickYes();
    void OnClickNo();
    void CallReview();

    void Start() override;

    // What makes the review client when the component first runs: the desktop's unless a test put another.
    using ClientFactory = std::function<std::unique_ptr<IReviewClient>()>;
    static void SetClientFactory(ClientFactory factory);

private:
    rt::Routine ReviewFlow();

    static inline rt::Ref<ManagerReview> instance;
};
