/*
 * Brings the services up one after another, spread over frames, then loads the game's scene.
 * Consent runs beside that sequence: InitConsent only starts the SDK, and the ads start from its
 * callbacks, from the timeout or from the error path. These paths share consentAnswered, which
 * stops the timeout from acting once another path has reported. The routines and delayed calls
 * belong to this component, so its object has to outlive the scene change for late answers and the
 * review call to work.
 */
#include "services/loader/Loader.h"

#include "persistence/ManagerSave.h"
#include "runtime/GameObject.h"
#include "runtime/SceneManager.h"
#include "runtime/Text.h"
#include "runtime/Time.h"
#include "runtime/Wait.h"
#include "runtime/platform/Log.h"
#include "services/Settings.h"
#include "services/ads/ManagerAds.h"
#include "services/consent/ConsentSdk.h"
#include "services/loader/LoaderServices.h"

#include <exception>
#include <stdexcept>

namespace {

void Log(const std::string& line) {
    rt::platform::Log::Write(line);
}

void SetShown(const rt::Ref<rt::GameObject>& panel, bool shown) {
    // An unset panel is skipped, so the loader also runs in a scene without it.
    if (panel)
        panel->SetActive(shown);
}

} // namespace

void Loader::Awake() {
    Log(LOG_START);
    rt::Time::SetTargetFrameRate(TARGET_FRAME_RATE);
    wasCookie = false;
    SetShown(menuCookie, false);
    SetShown(menuLoading, true);
    SetShown(menuAppResume, false);
    // Static copies let MenuAppResume and DebugText reach these scene objects without a Loader
    // instance.
    menuAppResumeStatic = menuAppResume;
    debugTextStatic = debugText;
    isAds = false;
    consentAnswered = false;
}

void Loader::Start() {
    StartRoutine(LoadRoutine());
}

rt::Routine Loader::LoadRoutine() {
    ILoaderServices& services = LoaderServices::Current();

    // The save has to be ready first: the cookie flag below and the reward service's stored ID and
    // minutes are read from it.
    ManagerSave::Init();
    co_await rt::Wait::NextFrame();

    services.SetupAdvId();
    // The flag is missing on the first launch and stored there, so wasCookie becomes true from the
    // second launch on. The review call at the end depends on it.
    if (ManagerSave::GetBool(VAR_COOKIE, false))
        wasCookie = true;
    else
        ManagerSave::SetBool(VAR_COOKIE, true, true);
    co_await rt::Wait::NextFrame();

    services.InitAnalytics();
    co_await rt::Wait::NextFrame();

    services.InitKestrel();
    co_await rt::Wait::NextFrame();

    // The wait is bounded: after ID_WAIT_TRIES pauses the start-up goes on without an ID, so an
    // unreachable service delays the game but does not block it.
    for (int tries = 0; !services.HasRecievedID() && tries < ID_WAIT_TRIES; ++tries) {
        Log("ID not recieved yet, waiting");
        co_await rt::Wait::Seconds(ID_WAIT_SECONDS);
    }
    co_await rt::Wait::NextFrame();

    try {
        InitConsent();
    } catch (const std::exception& error) {
        DebugText(std::string("CONSENT ERROR: ") + error.what());
        Log("CONSENT FAILED, ADS STARTED BY HAND WITHOUT CONSENT");
        // The guard may already be running if the SDK threw during Initialize; setting the flag
        // makes it end without starting the ads a second time.
        consentAnswered = true;
        ManagerAds::Init(false);
    }
    co_await rt::Wait::NextFrame();

    services.InitHaptics();
    co_await rt::Wait::NextFrame();

    services.InitReview();
    SetShown(menuLoading, false);
    rt::SceneManager::LoadScene(Settings::Instance().SceneName());
    if (wasCookie)
        Invoke(REVIEW_DELAY, [this] { CallReview(); });
}

void Loader::DebugText(const std::string& text) {
    try {
        if (rt::Text* label = debugTextStatic.Get())
            label->SetText(text);
    } catch (...) {
        // A status line is never worth a failure.
    }
}

void Loader::InitConsent() {
    IConsentSdk* sdk = ConsentSdk::Current();
    // LoadRoutine catches this and starts the ads without consent.
    if (sdk == nullptr)
        throw std::runtime_error("no consent SDK");
    // Cleared before the guard and the SDK start, so an answer given during Initialize is not
    // overwritten.
    consentAnswered = false;
    // A layer that never reports back must not leave the game without ads (and so without paid hints).
    StartRoutine(ConsentGuard());
    sdk->Initialize([](const ConsentStatus& status) { OnConsentReady(status); },
                    [](const std::string& message) {
                        Log("CONSENT ERROR: " + message);
                        DebugText("CONSENT ERROR");
                        consentAnswered = true;
                        ManagerAds::Init(false);
                    });
}

rt::Routine Loader::ConsentGuard() {
    co_await rt::Wait::Realtime(CONSENT_ANSWER_SECONDS);
    if (consentAnswered)
        co_return;
    consentAnswered = true;
    Log("CONSENT NOT READY, ADS STARTED WITHOUT CONSENT");
    DebugText("CONSENT TIMEOUT");
    ManagerAds::Init(false);
}

void Loader::OnConsentReady(const ConsentStatus& status) {
    // From here on the guard no longer acts. It limits the wait for the SDK's report, not the time
    // a player spends on the consent layer.
    consentAnswered = true;
    if (status.bannerRequiredAtLocation) {
        if (status.shouldCollectConsent) {
            Log("CONSENT: SHOULD COLLECT DATA");
            DebugText("SHOULD COLLECT DATA");
            ShowConsentLayer();
        } else {
            Log("CONSENT: SHOULD APPLY CONSENT");
            DebugText("SHOULD APPLY CONSENT");
            applyConsent(status.consents);
        }
        return;
    }
    // No banner is required here: the ads run with consent; analytics keeps its own setting.
    Log("CONSENT: GEO LOC FALSE, ADS STARTED WITH CONSENT");
    DebugText("GEO LOC FALSE");
    ManagerAds::Init(true);
}

void Loader::ShowConsentLayer() {
    IConsentSdk* sdk = ConsentSdk::Current();
    if (sdk == nullptr) {
        Log("CONSENT: no consent SDK to show");
        return;
    }
    sdk->ShowFirstLayer([](const std::vector<ServiceConsent>& consents) { applyConsent(consents); });
}

void Loader::applyConsent(const std::vector<ServiceConsent>& consents) {
    // Records that an ads entry was present, whatever its status. A refusal already starts the ads
    // with false inside the loop and must not start them again after it; an empty list reaches the
    // fallback below.
    bool adsAnswered = false;
    for (const ServiceConsent& consent : consents) {
        if (consent.templateId == TEMPLATE_ADS) {
            adsAnswered = true;
            ManagerAds::Init(consent.status);
            Log(std::string("CONSENT ADS: ") + (consent.status ? "TRUE" : "FALSE"));
        } else if (consent.templateId == TEMPLATE_ANALYTICS) {
            LoaderServices::Current().SetAnalyticsCollection(consent.status);
            Log(std::string("CONSENT ANALYTICS: ") + (consent.status ? "TRUE" : "FALSE"));
        }
    }
    if (!adsAnswered) {
        // An answer without the ad service still needs the ads running, or hints and the solution are dead.
        Log("CONSENT ADS: NO ENTRY, ADS STARTED WITHOUT CONSENT");
        ManagerAds::Init(false);
    }
}

void Loader::CallReview() {
    LoaderServices::Current().TryCallReview();
}

void Loader::MenuAppResume() {
    rt::GameObject* panel = menuAppResumeStatic.Get();
    // Unlike SetShown, a missing panel is an error here, and the caller has to expect the
    // exception.
    if (panel == nullptr)
        throw std::runtime_error("no app-resume panel");
    panel->SetActive(true);
}

void Loader::ResumeAdsStatic() {
    // Looks the loader up by name because callers have no instance; without one the request is
    // dropped.
    rt::GameObject* holder = rt::GameObject::Find(OBJECT_NAME);
    Loader* loader = holder != nullptr ? holder->GetComponent<Loader>() : nullptr;
    if (loader != nullptr)
        loader->ResumeAds();
}

void Loader::ResumeAds() {
    // isAds keeps its value during the delay and is cleared by Resume afterwards.
    Invoke(RESUME_ADS_DELAY, [this] { Resume(); });
}

void Loader::Resume() {
    isAds = false;
    Log("ADS RESUME");
}
