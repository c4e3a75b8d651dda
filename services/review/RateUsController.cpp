/*
 * Keeps a saved record of launches and of the player's refusal, and offers the rating dialog. The
 * first instance call makes the controller, Awake loads the record and Start counts the launch.
 * The dialog's buttons come back to OnRate, OnLater or OnNoThanks, all of which close the pop-up.
 */
#include "services/review/RateUsController.h"

#include "runtime/GameObject.h"
#include "runtime/Wait.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/UrlOpener.h"
#include "runtime/platform/WallClock.h"
#include "services/ServiceConfig.h"
#include "ui/PopUpManager.h"

#include <cstdlib>

RateUsController* RateUsController::instance() {
    if (!current) {
        if (rt::GameObject* holder = rt::GameObject::Find(OBJECT_NAME))
            current = holder->GetComponent<RateUsController>();
    }
    // Reached when there is no such object, or when it lacks the component.
    if (!current) {
        rt::GameObject* holder = rt::GameObject::Create(OBJECT_NAME);
        // One count per launch: the controller outlives the scene that made it.
        rt::GameObject::DontDestroyOnLoad(holder);
        current = holder->AddComponent<RateUsController>();
    }
    return current.Get();
}

void RateUsController::Awake() {
    // Loaded at creation, so a call that made the controller finds the record ready.
    data = StoredData{};
    data.Load();
    // An id already set on the component wins over the configured one.
    if (androidAppId.empty())
        androidAppId = ServiceConfig::Current().storeAppId;
}

void RateUsController::Start() {
    StartRoutine(CountLaunch());
}

rt::Routine RateUsController::CountLaunch() {
    co_await rt::Wait::NextFrame();
    // Relies on Awake having loaded the record; otherwise the save would overwrite the stored
    // count with a fresh one.
    ++data.gameLaunchTimes;
    data.Save();
}

void RateUsController::CheckRatePopUp() {
    // With a limit of 2, counts 1 and 2 stop here and 3 is the first to pass. A stored "No,
    // thanks" stops every later check.
    if (!data.userAccessNextShow || data.gameLaunchTimes <= LAUNCHES_BEFORE_CHECK)
        return;
    const int today = rt::platform::WallClock::DayOfMonthLocal();
    // With day 10 stored, day 11 changes nothing, while day 12 gives a difference of 2 and is
    // stored.
    if (std::abs(today - data.lastShowedDay) > 1) {
        data.lastShowedDay = today;
        data.Save();
    }
}

std::vector<ResultButtonData> RateUsController::ReviewButtons(bool enableLaterButton) {
    // The buttons hold a checked reference instead of a bare pointer, so a click after the
    // controller is gone does nothing.
    rt::Ref<RateUsController> self = this;
    auto call = [self](void (RateUsController::*action)()) {
        return [self, action] {
            if (self)
                (self.Get()->*action)();
        };
    };
    // The flag picks the second button's effect: true gives a refusal that is saved, false one
    // that only closes the dialog.
    if (enableLaterButton)
        return {ResultButtonData("Rate Us", 1, call(&RateUsController::OnRate)),
                ResultButtonData("No, thanks", 2, call(&RateUsController::OnNoThanks))};
    return {ResultButtonData("OK", 1, call(&RateUsController::OnRate)),
            ResultButtonData("Close", 2, call(&RateUsController::OnLater))};
}

void RateUsController::PopUpReviewApp(bool enableLaterButton) {
    PopUpManager* popUps = PopUpManager::Instance();
    if (popUps == nullptr) {
        rt::platform::Log::Write("RATE US: no pop-up window");
        return;
    }
    popUps->ShowDialog(DIALOG_TITLE, DIALOG_TEXT, ReviewButtons(enableLaterButton));
}

void RateUsController::OnRate() {
    // Closes the dialog first, so it goes away even when no store id is set.
    OnLater();
    if (androidAppId.empty()) {
        rt::platform::Log::Write("RATE US: no store id");
        return;
    }
    rt::platform::UrlOpener::Open(STORE_LINK + androidAppId);
}

void RateUsController::OnLater() {
    if (PopUpManager* popUps = PopUpManager::Instance())
        popUps->Close();
}

void RateUsController::OnNoThanks() {
    // Saved at once, so the refusal holds on the next launch too.
    data.userAccessNextShow = false;
    data.Save();
    OnLater();
}
