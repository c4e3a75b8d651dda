#pragma once

#include "runtime/Color.h"
#include "runtime/Component.h"
#include "runtime/Ref.h"

#include <cstdint>
#include <functional>
#include <string>

class IAdSdk;
struct AdError;

// The single owner of the ad SDK: one banner on screen, one interstitial and one rewarded ad preloaded and
// reloaded with a capped back-off, coffee breaks after enough scoring moves and play time, and the switch between
// the normal and the restricted set of ad units. Its state is static and outlives each manager object; the
// component only carries the per-frame timers, delayed loads and the focus handler.
class ManagerAds : public rt::Component {
public:
    static constexpr const char* OBJECT_NAME = "ManagerAds";
    static constexpr const char* PARENT_NAME = "Managers";
    static constexpr float DELAY_GAME_START = 10.0f;
    static constexpr std::int32_t COFFEE_BREAK_ACTIONS = 7;
    static constexpr float PING_INTERVAL = 30.0f;
    static constexpr float APP_RESUME_INTERVAL = 30.0f;
    static constexpr std::int32_t RETRY_EXPONENT_CAP = 6;
    static constexpr rt::Color BANNER_COLOR_RESTRICTED{0.5f, 0.5f, 0.5f, 1.0f};
    static constexpr rt::Color BANNER_COLOR = rt::Color::White();

    static inline std::function<void()> rewardedAction;
    static inline float delayGameStart = DELAY_GAME_START;
    static inline float interTimer = 0;
    static inline float apiTimer = 0;
    static inline float appResumeTimer = 0;
    static inline std::int32_t ActionCount = 0;
    static inline std::int32_t retryAttempt = 0;
    static inline bool isLimit = false;
    static inline bool isGameStarted = false;
    static inline std::int32_t popupActionCount = 0;
    static inline rt::Ref<ManagerAds> instance;

    // The reward service's side, put in place by whoever runs that service (the ads never include it).
    // IsKestrel: a reward-service ID is stored (by default: the save store's "KestrelID" is not "-1").
    // CallApi: an in-game ping with the balance pop-up (by default: nothing).
    static inline std::function<bool()> isKestrelHook;
    static inline std::function<void()> callApiHook;
    static bool IsKestrel();
    static void CallApi();

    // (Re)creates the manager under "Managers" and starts the ad SDK with this consent.
    static void Init(bool userConsent);
    // Whether Init has run and the SDK has reported its start since.
    static bool IsSdkInitialised();

    static void LoadBanner();
    static void ShowBanner();
    static void DestroyBanner();
    static void LoadInterstitial();
    static void ShowInterstitial();
    static void LoadRewardedAd();
    // `onSucceedAction` runs once, when the SDK reports the reward. False when no rewarded ad was ready (nothing
    // shown; the action is kept only until the next request replaces it).
    static bool ShowRewardedAd(std::function<void()> onSucceedAction);
    // A rewarded ad of the current waterfall is loaded and can be shown.
    static bool IsRewardedAdReady();
    static bool IsInterstitialReady();

    static void GameStart();
    static void TryShowCoffeeBreak();
    static void TryShowInterstitial();
    static void TryShowPopup();
    static void SetRestrictedWaterfall();
    static void UnRestrictWaterFall();
    static void ResetAdValues();
    static void UpdateTimer();

    // The unit of each format in the current waterfall.
    static std::string BannerUnit();
    static std::string InterstitialUnit();
    static std::string RewardedUnit();

    // Forgets every static value, as a new run of the app starts (tests).
    static void ResetStatics();

    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    static IAdSdk* Sdk();
    static void SwitchWaterfall(bool restricted);
    static void RetryLoad(void (*load)());
    static void OnAdSdkInit();
    static void OnRewardReceived();
    static const char* WaterfallName();

    static inline bool sdkInitialised = false;
};
