#pragma once

#include "runtime/Component.h"
#include "runtime/Ref.h"
#include "runtime/Routine.h"
#include "services/review/StoredData.h"
#include "ui/ResultButtonData.h"

#include <string>
#include <vector>

// Counts the app's launches and keeps the bookkeeping of the "Rate Us" dialog, whose buttons open the app's page
// in the store. Lives on the kept object "RateUsController", made on first use.
class RateUsController : public rt::Component {
public:
    static constexpr const char* OBJECT_NAME = "RateUsController";
    static constexpr const char* STORE_LINK = "market://details?id=";
    static constexpr int LAUNCHES_BEFORE_CHECK = 2;
    static constexpr const char* DIALOG_TITLE = "Enjoying the game?";
    static constexpr const char* DIALOG_TEXT = "A rating in the store helps other players find it.";

    std::string androidAppId;
    StoredData data;

    // The controller of the scene, or a new kept one.
    static RateUsController* instance();

    void CheckRatePopUp();
    // Prepares the dialog's buttons and shows the dialog.
    void PopUpReviewApp(bool enableLaterButton);
    // The buttons PopUpReviewApp shows, in order.
    std::vector<ResultButtonData> ReviewButtons(bool enableLaterButton);
    void OnRate();
    void OnLater();
    void OnNoThanks();

    void Awake() override;
    void Start() override;

private:
    rt::Routine CountLaunch();

    static inline rt::Ref<RateUsController> current;
};
