/*
 * Passes the reward action to ManagerAds and, when no ad can be shown, puts up a notice instead; a
 * standard exception from the dialog is logged and does not reach the caller.
 */
#include "services/ads/RewardedVideo.h"

#include "runtime/platform/Log.h"
#include "services/ads/ManagerAds.h"
#include "ui/DialogWindowsBuilder.h"

#include <exception>
#include <string>

bool RewardedVideo::ShowOrNotify(std::function<void()> onReward) {
    // onReward is moved from here, so it must not be used further down.
    if (ManagerAds::ShowRewardedAd(std::move(onReward)))
        return true;
    rt::platform::Log::Write("ADS: NO REWARDED AD READY");
    try {
        if (DialogWindowsBuilder* dialogs = DialogWindowsBuilder::Instance())
            dialogs->ShowSimpleOkMessage(NO_VIDEO);
    } catch (const std::exception& error) {
        // A scene without the dialog template (tools, some tests) only logs it.
        rt::platform::Log::Write(std::string("ADS: no notice: ") + error.what());
    }
    return false;
}
