/*
 * Decides when ads load and show, and passes the work to the SDK that AdSdk holds. Init registers
 * the event handlers and starts the SDK; its start event loads the first banner, interstitial and
 * rewarded ad, and later events show, reload or retry them. TryShowCoffeeBreak weighs the action
 * count and the time added up by Update before it lets CoffeeBreak pause the game, and CoffeeBreak
 * then calls back into ShowInterstitial. isLimit picks the ad units, and it is read afresh at each
 * load, show and readiness check.
 */
#include "services/ads/ManagerAds.h"

#include "persistence/ManagerSave.h"
#include "runtime/GameObject.h"
#include "runtime/Time.h"
#include "runtime/platform/Device.h"
#include "runtime/platform/Log.h"
#include "services/Settings.h"
#include "services/ads/CoffeeBreak.h"
#include "services/adsdk/AdSdk.h"
#include "services/loader/Loader.h"

#include <algorithm>
#include <exception>
#include <string>

namespace {

void Log(const std::string& line) {
    rt::platform::Log::Write(line);
}

} // namespace

// A hook, once set, replaces the check of the stored ID altogether.
bool ManagerAds::IsKestrel() {
    if (isKestrelHook)
        return isKestrelHook();
    return ManagerSave::KestrelID() != ManagerSave::NO_KESTREL_ID;
}

void ManagerAds::CallApi() {
    if (callApiHook)
        callApiHook();
}

IAdSdk* ManagerAds::Sdk() {
    return AdSdk::Current();
}

const char* ManagerAds::WaterfallName() {
    return isLimit ? "RESTRICTED" : "UNRESTRICTED";
}

std::string ManagerAds::BannerUnit() {
    const Settings& settings = Settings::Instance();
    return isLimit ? settings.AdsBANNER_LIMIT_ID() : settings.AdsBANNER_ID();
}

std::string ManagerAds::InterstitialUnit() {
    const Settings& settings = Settings::Instance();
    return isLimit ? settings.AdsINTER_LIMIT_ID() : settings.AdsINTER_ID();
}

std::string ManagerAds::RewardedUnit() {
    const Settings& settings = Settings::Instance();
    return isLimit ? settings.AdsRW_LIMIT_ID() : settings.AdsRW_ID();
}

bool ManagerAds::IsSdkInitialised() {
    return sdkInitialised && instance && Sdk() != nullptr;
}

void ManagerAds::Init(bool userConsent) {
    if (ManagerAds* previous = instance.Get()) {
        // Inactive at once, so the old manager's timers and delayed loads stop in this very frame.
        previous->gameObject->SetActive(false);
        rt::GameObject::Destroy(previous->gameObject);
    }
    // Cleared before the SDK is started again, so nothing counts as ready until the new start
    // event arrives.
    sdkInitialised = false;

    rt::GameObject* parent = rt::GameObject::Find(PARENT_NAME);
    // An existing parent is used as it stands; one created here is marked to survive scene loads,
    // and the manager survives with it as its child.
    if (parent == nullptr) {
        parent = rt::GameObject::Create(PARENT_NAME);
        rt::GameObject::DontDestroyOnLoad(parent);
    }
    instance = rt::GameObject::Create(OBJECT_NAME, parent)->AddComponent<ManagerAds>();

    ActionCount = 0;
    interTimer = 0;

    IAdSdk* sdk = Sdk();
    if (sdk == nullptr) {
        Log("ADS: NO AD SDK");
        return;
    }
    const Settings& settings = Settings::Instance();
    sdk->SetSdkKey(settings.adsSdkKey);

    std::string userId = ManagerSave::KestrelID();
    if (userId == ManagerSave::NO_KESTREL_ID)
        userId = rt::platform::Device::UniqueIdentifier();
    Log("USER ID: " + userId);
    sdk->SetUserId(userId);
    sdk->SetHasUserConsent(userConsent);

    // The handlers capture nothing and work on static state, so they hold no pointer to a manager
    // that a later Init destroys.
    AdSdkEvents events;
    events.onSdkInitialized = [] { OnAdSdkInit(); };
    events.onBannerLoaded = [](const std::string&, const AdInfo&) { ShowBanner(); };
    events.onInterstitialLoaded = [](const std::string&, const AdInfo&) { retryAttempt = 0; };
    events.onInterstitialLoadFailed = [](const std::string&, const AdError&) { RetryLoad(&LoadInterstitial); };
    events.onInterstitialDisplayed = [](const std::string&, const AdInfo&) { CallApi(); };
    events.onInterstitialDisplayFailed = [](const std::string&, const AdError&, const AdInfo&) {
        LoadInterstitial();
    };
    events.onInterstitialHidden = [](const std::string&, const AdInfo&) { LoadInterstitial(); };
    events.onRewardedLoaded = [](const std::string&, const AdInfo&) { retryAttempt = 0; };
    events.onRewardedLoadFailed = [](const std::string&, const AdError&) { RetryLoad(&LoadRewardedAd); };
    events.onRewardedDisplayFailed = [](const std::string&, const AdError&, const AdInfo&) { LoadRewardedAd(); };
    events.onRewardedHidden = [](const std::string&, const AdInfo&) { LoadRewardedAd(); };
    events.onRewardedReceivedReward = [](const std::string&, const AdReward&, const AdInfo&) {
        OnRewardReceived();
    };
    // The handlers go in before InitializeSdk, so a start event raised from inside that call would
    // still be received.
    sdk->SetEvents(std::move(events));

    // Both sets of units are named here, because SwitchWaterfall changes sets later without
    // initialising the SDK again.
    sdk->InitializeSdk({settings.AdsBANNER_ID(), settings.AdsINTER_ID(), settings.AdsRW_ID(),
                        settings.AdsBANNER_LIMIT_ID(), settings.AdsINTER_LIMIT_ID(), settings.AdsRW_LIMIT_ID()});
}

void ManagerAds::OnAdSdkInit() {
    sdkInitialised = true;
    LoadBanner();
    LoadInterstitial();
    LoadRewardedAd();
}

void ManagerAds::OnRewardReceived() {
    // The action is moved out and the slot emptied before the call. The action may therefore ask
    // for another rewarded ad and store a new action without losing it, and a repeated reward
    // event finds nothing to run twice.
    if (rewardedAction) {
        auto action = std::move(rewardedAction);
        rewardedAction = nullptr;
        action();
    }
    CallApi();
}

// Doubles the delay with each failure: attempt 1 gives 2, attempt 3 gives 8, and from attempt 6 on
// it stays at 64, which also keeps the shift in range. Interstitial and rewarded loads share the
// counter, and a successful load of either sets it back to 0. Without a manager no retry is
// scheduled, since the manager carries the delayed call.
void ManagerAds::RetryLoad(void (*load)()) {
    ++retryAttempt;
    const float delay = static_cast<float>(1 << std::min(retryAttempt, RETRY_EXPONENT_CAP));
    if (ManagerAds* manager = instance.Get())
        manager->Invoke(delay, load);
}

void ManagerAds::LoadBanner() {
    IAdSdk* sdk = Sdk();
    if (sdk == nullptr)
        return;
    const std::string unit = BannerUnit();
    Log(std::string("WATERFALL: LOADING ") + WaterfallName() + " BANNER");
    sdk->CreateBanner(unit, BannerPosition::BottomCenter);
    sdk->SetBannerBackgroundColor(unit, isLimit ? BANNER_COLOR_RESTRICTED : BANNER_COLOR);
}

void ManagerAds::ShowBanner() {
    IAdSdk* sdk = Sdk();
    if (sdk == nullptr)
        return;
    Log(std::string("WATERFALL: SHOWING ") + WaterfallName() + " BANNER");
    sdk->ShowBanner(BannerUnit());
}

void ManagerAds::DestroyBanner() {
    IAdSdk* sdk = Sdk();
    if (sdk == nullptr)
        return;
    const Settings& settings = Settings::Instance();
    // Both units are taken down because SwitchWaterfall has already changed isLimit by now, so
    // BannerUnit() would name the new banner, not the one on screen. The try block sits inside the
    // loop so that a failure on one unit does not skip the other.
    for (const std::string& unit : {settings.AdsBANNER_LIMIT_ID(), settings.AdsBANNER_ID()}) {
        try {
            sdk->HideBanner(unit);
            sdk->DestroyBanner(unit);
        } catch (const std::exception&) {
            // A banner that was never made (or already went) has nothing to take down.
        }
    }
}

void ManagerAds::LoadInterstitial() {
    // Comes before the SDK check, so it runs even when there is nothing to load with.
    Loader::ResumeAdsStatic();
    IAdSdk* sdk = Sdk();
    if (sdk == nullptr)
        return;
    Log(std::string("WATERFALL: LOADING ") + WaterfallName() + " INTERSTITIAL");
    sdk->LoadInterstitial(InterstitialUnit());
}

void ManagerAds::LoadRewardedAd() {
    Loader::ResumeAdsStatic();
    IAdSdk* sdk = Sdk();
    if (sdk == nullptr)
        return;
    Log(std::string("WATERFALL: LOADING ") + WaterfallName() + " REWARDED");
    sdk->LoadRewardedAd(RewardedUnit());
}

bool ManagerAds::IsInterstitialReady() {
    IAdSdk* sdk = Sdk();
    // IsSdkInitialised must stay on the left: it is false when Sdk() is null, which keeps the call
    // on sdk from being reached.
    return IsSdkInitialised() && sdk->IsInterstitialReady(InterstitialUnit());
}

bool ManagerAds::IsRewardedAdReady() {
    IAdSdk* sdk = Sdk();
    return IsSdkInitialised() && sdk->IsRewardedAdReady(RewardedUnit());
}

void ManagerAds::ShowInterstitial() {
    Loader::isAds = true;
    if (!IsInterstitialReady())
        return;
    // Time and action count start over with each interstitial or rewarded ad shown, so the next
    // coffee break is measured from this one.
    ResetAdValues();
    Log(std::string("WATERFALL: SHOWING ") + WaterfallName() + " INTERSTITIAL");
    Sdk()->ShowInterstitial(InterstitialUnit());
}

bool ManagerAds::ShowRewardedAd(std::function<void()> onSucceedAction) {
    rewardedAction = std::move(onSucceedAction);
    Loader::isAds = true;
    if (!IsRewardedAdReady())
        return false;
    ResetAdValues();
    Log(std::string("WATERFALL: SHOWING ") + WaterfallName() + " REWARDED");
    Sdk()->ShowRewardedAd(RewardedUnit());
    return true;
}

void ManagerAds::SwitchWaterfall(bool restricted) {
    // Set before anything else, since the loads below choose their units by it.
    isLimit = restricted;
    Log(restricted ? "WATERFALL : RESTRICTED = TRUE" : "WATERFALL : RESTRICTED = FALSE");
    // Before the SDK has started there is nothing to replace: the first loads after its start use this set.
    if (!IsSdkInitialised())
        return;
    DestroyBanner();
    LoadBanner();
    LoadInterstitial();
    LoadRewardedAd();
}

void ManagerAds::SetRestrictedWaterfall() {
    SwitchWaterfall(true);
}

void ManagerAds::UnRestrictWaterFall() {
    SwitchWaterfall(false);
}

void ManagerAds::ResetAdValues() {
    interTimer = 0;
    ActionCount = 0;
}

// Two of the timers run all the time; interTimer waits for the first GameStart, so time spent
// before it does not bring an interstitial closer.
void ManagerAds::UpdateTimer() {
    const float delta = rt::Time::DeltaTime();
    apiTimer += delta;
    appResumeTimer += delta;
    if (isGameStarted)
        interTimer += delta;
}

void ManagerAds::GameStart() {
    if (!isGameStarted)
        interTimer = 0;
    isGameStarted = true;
    ActionCount = 0;
    // Each start takes delayGameStart off the time already counted, but not below zero: with a
    // delay of 10, a timer at 25 drops to 15 and one at 4 drops to 0.
    interTimer = std::max(0.0f, interTimer - delayGameStart);
}

// Gives the ping its turn first, then checks the conditions for a break. A call before the first
// game start only starts the timer and is not counted as an action.
void ManagerAds::TryShowCoffeeBreak() {
    TryShowPopup();
    if (!IsKestrel())
        return;
    if (!isGameStarted) {
        Log("ADS: COFFEE BREAK BEFORE A GAME START, STARTING THE GAME TIMER");
        GameStart();
        return;
    }
    ++ActionCount;
    // The count is not cleared when a later check fails, so the break is merely put off. If
    // AdsTimer() were 60, the seventh action at 40 seconds would show nothing, while the ninth at
    // 61 could.
    if (ActionCount < COFFEE_BREAK_ACTIONS)
        return;
    if (interTimer < static_cast<float>(Settings::Instance().AdsTimer()))
        return;
    // Checked before the break begins, so that the game is not paused for an ad that is not there.
    if (!IsInterstitialReady())
        return;
    Log(std::string("WATERFALL: COFFEE BREAK WITH ") + WaterfallName() + " INTERSTITIAL");
    CoffeeBreak::CallCoffeeBreak();
}

void ManagerAds::TryShowPopup() {
    if (!IsKestrel())
        return;
    ++popupActionCount;
    // Needs at least two calls as well as the time: calls at 5 and 31 seconds ping on the second.
    // The count and the timer restart only after a ping.
    if (popupActionCount > 1 && apiTimer >= PING_INTERVAL) {
        CallApi();
        popupActionCount = 0;
        apiTimer = 0;
    }
}

// Goes by time alone, without the action count or the coffee break screen.
void ManagerAds::TryShowInterstitial() {
    if (!isGameStarted) {
        Log("ADS: INTERSTITIAL BEFORE A GAME START, STARTING THE GAME TIMER");
        GameStart();
        return;
    }
    if (interTimer >= static_cast<float>(Settings::Instance().AdsTimer()))
        ShowInterstitial();
}

// Resets the values held by this class; the manager object and the SDK kept by AdSdk are left in
// place.
void ManagerAds::ResetStatics() {
    rewardedAction = nullptr;
    delayGameStart = DELAY_GAME_START;
    interTimer = 0;
    apiTimer = 0;
    appResumeTimer = 0;
    ActionCount = 0;
    retryAttempt = 0;
    isLimit = false;
    isGameStarted = false;
    popupActionCount = 0;
    instance = nullptr;
    sdkInitialised = false;
    isKestrelHook = nullptr;
    callApiHook = nullptr;
}

void ManagerAds::Update() {
    UpdateTimer();
}

void ManagerAds::OnApplicationFocus(bool hasFocus) {
    Log("FOCUS");
    if (Loader::isAds)
        return;
    if (!hasFocus)
        return;
    // The time must exceed the interval, so exactly 30 seconds is not enough. The timer restarts
    // before the panel is asked for, so a failed attempt also waits out a full interval before the
    // next.
    if (appResumeTimer <= APP_RESUME_INTERVAL)
        return;
    appResumeTimer = 0;
    try {
        Loader::MenuAppResume();
    } catch (const std::exception& error) {
        Log(std::string("FOCUS: no app-resume panel: ") + error.what());
    }
}
