/*
 * Decides when to ask for a review and runs the store flow after a yes. Init stores the day of the
 * first launch, TryCallReview compares it with today and shows the menu, and the buttons lead to
 * OnClickNo or through CallReview to ReviewFlow. Start must have made the client before a flow can
 * do anything.
 */
#include "services/review/ManagerReview.h"

#include "persistence/ManagerSave.h"
#include "runtime/GameObject.h"
#include "runtime/Operation.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/WallClock.h"
#include "services/ServiceConfig.h"
#include "services/review/DesktopReviewClient.h"

namespace {

ManagerReview::ClientFactory& Factory() {
    static ManagerReview::ClientFactory factory;
    return factory;
}

} // namespace

ManagerReview* ManagerReview::Instance() {
    // Looks the object up again whenever the cached reference is empty, so a manager created after
    // a failed search is still found.
    if (!instance) {
        rt::GameObject* holder = rt::GameObject::Find(OBJECT_NAME);
        instance = holder != nullptr ? holder->GetComponent<ManagerReview>() : nullptr;
    }
    return instance.Get();
}

void ManagerReview::SetClientFactory(ClientFactory factory) {
    Factory() = std::move(factory);
}

void ManagerReview::Init() {
    // Zero means no day is stored yet, so later launches keep the first one.
    if (ManagerSave::GetInt(VAR_REVIEW_DATE, 0) == 0)
        ManagerSave::SetInt(VAR_REVIEW_DATE, rt::platform::WallClock::DayOfYearUtc(), true);
}

void ManagerReview::TryCallReview() {
    if (ManagerSave::GetBool(VAR_REVIEW, false))
        return;
    // With day 40 stored, launches on day 40 stop here and one on day 41 goes on.
    if (ManagerSave::GetInt(VAR_REVIEW_DATE, 0) == rt::platform::WallClock::DayOfYearUtc())
        return;
    // Saved before the menu appears, so closing the app without answering doesn't bring the
    // question back.
    ManagerSave::SetBool(VAR_REVIEW, true, true);
    if (ManagerReview* manager = Instance(); manager != nullptr && manager->menuReview)
        manager->menuReview->SetActive(true);
    else
        rt::platform::Log::Write("REVIEW: no review menu");
}

void ManagerReview::Start() {
    if (menuReview)
        menuReview->SetActive(false);
    // The factory is read only here, so SetClientFactory has to be called before Start to have an
    // effect.
    auto& factory = Factory();
    reviewManager = factory ? factory() : std::make_unique<DesktopReviewClient>(ServiceConfig::Current().storeReviewPage);
}

void ManagerReview::OnClickNo() {
    if (menuReview)
        menuReview->SetActive(false);
}

void ManagerReview::OnClickYes() {
    OnClickNo();
    CallReview();
}

void ManagerReview::CallReview() {
    StartRoutine(ReviewFlow());
}

rt::Routine ManagerReview::ReviewFlow() {
    if (!reviewManager)
        co_return;
    rt::Operation<std::optional<IReviewClient::ReviewInfo>> request;
    // The callback takes its own copy of the operation and completes it, which resumes the routine
    // at the await below.
    reviewManager->RequestReviewFlow([request](std::optional<IReviewClient::ReviewInfo> info) mutable {
        request.Complete(std::move(info));
    });
    const auto info = co_await request;
    if (!info) {
        rt::platform::Log::Write("REVIEW: the store refused the review request");
        co_return;
    }
    // Kept in the member because the client receives a reference to it; it is cleared only once
    // the flow has ended.
    playReviewInfo = info;
    rt::Operation<bool> flow;
    reviewManager->LaunchReviewFlow(*playReviewInfo, [flow]() mutable { flow.Complete(true); });
    co_await flow;
    playReviewInfo.reset();
}
