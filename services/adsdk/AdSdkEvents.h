/*
 * Bundles the callbacks through which an ad SDK reports back, grouped by ad format; ManagerAds
 * fills in the ones it acts on and hands over the whole set before it starts the SDK.
 */
#pragma once

#include "services/adsdk/AdError.h"
#include "services/adsdk/AdInfo.h"
#include "services/adsdk/AdReward.h"

#include <functional>
#include <string>

// The ad SDK's events, one callback each; an empty one is not called. They arrive on the main thread.
struct AdSdkEvents {
    using Ad = std::function<void(const std::string& adUnitId, const AdInfo& info)>;
    using Failure = std::function<void(const std::string& adUnitId, const AdError& error)>;
    using DisplayFailure = std::function<void(const std::string& adUnitId, const AdError& error, const AdInfo& info)>;
    using Reward = std::function<void(const std::string& adUnitId, const AdReward& reward, const AdInfo& info)>;

    // ManagerAds makes its first loads from here.
    std::function<void()> onSdkInitialized;

    Ad onBannerLoaded;
    Failure onBannerLoadFailed;
    Ad onBannerClicked;
    Ad onBannerRevenuePaid;
    Ad onBannerExpanded;
    Ad onBannerCollapsed;

    Ad onInterstitialLoaded;
    Failure onInterstitialLoadFailed;
    Ad onInterstitialDisplayed;
    // No ad was shown, so ManagerAds loads a new one, as it does after onInterstitialHidden.
    DisplayFailure onInterstitialDisplayFailed;
    Ad onInterstitialClicked;
    Ad onInterstitialHidden;

    Ad onRewardedLoaded;
    Failure onRewardedLoadFailed;
    Ad onRewardedDisplayed;
    DisplayFailure onRewardedDisplayFailed;
    Ad onRewardedClicked;
    Ad onRewardedRevenuePaid;
    Ad onRewardedHidden;
    // Separate from onRewardedHidden: ManagerAds pays on this event alone, so closing an ad earns
    // nothing by itself.
    Reward onRewardedReceivedReward;
};
