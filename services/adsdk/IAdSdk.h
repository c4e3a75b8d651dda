#pragma once

#include "runtime/Color.h"
#include "services/adsdk/AdSdkEvents.h"
#include "services/adsdk/BannerPosition.h"

#include <string>
#include <vector>

// An ad mediation SDK with banner, interstitial and rewarded formats, addressed by ad unit id. Loads and shows
// are asynchronous: their outcome comes back as events. Banner calls on a unit that has no banner may throw.
class IAdSdk {
public:
    virtual ~IAdSdk() = default;

    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetHasUserConsent(bool hasUserConsent) = 0;
    // Replaces every event callback.
    virtual void SetEvents(AdSdkEvents events) = 0;
    // Starts the SDK for these units; onSdkInitialized follows.
    virtual void InitializeSdk(const std::vector<std::string>& adUnitIds) = 0;

    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, rt::Color color) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;

    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    virtual void ShowInterstitial(const std::string& adUnitId) = 0;

    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;
};
