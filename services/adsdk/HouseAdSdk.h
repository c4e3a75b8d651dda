/*
 * Declares an in-process implementation of IAdSdk whose outcomes are timed calls rather than
 * network traffic. Interstitial and rewarded units go through the same private pair, Load and
 * Show, each format with its own map and a flag that selects its events. Banners are kept as scene
 * objects found by ad unit id. The canvas, the event callbacks, the fill mode and the creative
 * rotation are shared by the three formats.
 */
#pragma once

#include "runtime/Ref.h"
#include "services/adsdk/AdFill.h"
#include "services/adsdk/HouseAdCreative.h"
#include "services/adsdk/IAdSdk.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {
class GameObject;
}
class HouseAdScreen;

// The desktop build's ad SDK: it serves the maker's own house ads (cross-promotion for its other games) in all
// three formats, on a canvas of its own above the game. Loads take a moment of real time; the fill mode decides
// whether they fill, find no ad, fail, or fill an ad that then fails to display.
class HouseAdSdk : public IAdSdk {
public:
    static constexpr const char* CANVAS_NAME = "HouseAds";
    static constexpr const char* BANNER_NAME = "HouseAdBanner";
    static constexpr int NO_FILL_CODE = 204;
    static constexpr int LOAD_FAILURE_CODE = -1009;
    static constexpr int DISPLAY_FAILURE_CODE = -23;

    explicit HouseAdSdk(AdFill fill = AdFill::Fill);
    ~HouseAdSdk() override;

    // Also affects loads already under way, because the mode is read when a load lands, not when
    // it is requested.
    void SetFill(AdFill fill) { fill_ = fill; }
    AdFill Fill() const { return fill_; }
    // "fill", "no-fill", "load-failure", "display-failure".
    static std::optional<AdFill> ParseFill(std::string_view name);
    static const std::vector<HouseAdCreative>& Creatives();

    void SetSdkKey(const std::string& key) override;
    void SetUserId(const std::string& userId) override;
    void SetHasUserConsent(bool hasUserConsent) override;
    void SetEvents(AdSdkEvents events) override;
    void InitializeSdk(const std::vector<std::string>& adUnitIds) override;

    void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, rt::Color color) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void DestroyBanner(const std::string& adUnitId) override;

    void LoadInterstitial(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string& adUnitId) const override;
    void ShowInterstitial(const std::string& adUnitId) override;

    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string& adUnitId) const override;
    void ShowRewardedAd(const std::string& adUnitId) override;

    bool HasUserConsent() const { return hasUserConsent_; }
    const std::string& UserId() const { return userId_; }

private:
    // State of one interstitial or rewarded unit. A load sets loading; its outcome clears that
    // and, if filled, sets ready; a show clears ready. The two are not true together.
    struct FullScreenUnit {
        bool loading = false;
        bool ready = false;
    };

    rt::GameObject* Canvas();
    void Later(float seconds, std::function<void()> call);
    const HouseAdCreative& NextCreative();
    void Load(std::map<std::string, FullScreenUnit>& units, const std::string& adUnitId, bool rewarded);
    void Show(std::map<std::string, FullScreenUnit>& units, const std::string& adUnitId, bool rewarded);
    rt::GameObject& BannerOf(const std::string& adUnitId);
    AdInfo Info(const std::string& adUnitId) const;

    AdFill fill_;
    AdSdkEvents events_;
    std::string sdkKey_;
    std::string userId_;
    bool hasUserConsent_ = false;
    std::map<std::string, FullScreenUnit> interstitials_;
    std::map<std::string, FullScreenUnit> rewarded_;
    // The canvas hierarchy holds the banner objects; an entry here can outlive its object and then
    // reads as null, so lookups test both the key and the Ref.
    std::map<std::string, rt::Ref<rt::GameObject>> banners_;
    std::size_t nextCreative_ = 0;
    rt::Ref<rt::GameObject> canvas_;
    std::string lastCreative_;
};
