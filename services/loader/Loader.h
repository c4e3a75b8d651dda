#pragma once

#include "runtime/Component.h"
#include "runtime/Ref.h"
#include "runtime/Routine.h"

#include <string>
#include <vector>

struct ServiceConsent;
struct ConsentStatus;
namespace rt {
class GameObject;
class Text;
} // namespace rt

// The loader scene's controller: brings the services up one a frame behind a loading panel, asks for privacy
// consent, starts the ads manager from the answer and opens the game's first scene. Its object "Loader" stays for
// the whole run: the ads manager reaches it by name and the delayed review call runs on it.
class Loader : public rt::Component {
public:
    static constexpr const char* OBJECT_NAME = "Loader";
    static constexpr int TARGET_FRAME_RATE = 60;
    static constexpr int ID_WAIT_TRIES = 5;
    static constexpr float ID_WAIT_SECONDS = 0.5f;
    static constexpr float REVIEW_DELAY = 1.0f;
    static constexpr float RESUME_ADS_DELAY = 1.0f;
    // How long the consent layer has to report that it is ready before the ads start without consent.
    static constexpr float CONSENT_ANSWER_SECONDS = 5.0f;
    static constexpr const char* VAR_COOKIE = "cookie";
    static constexpr const char* LOG_START = "LOADER: starting the services";
    static constexpr const char* TEMPLATE_ADS = "kJybLPwE3";
    static constexpr const char* TEMPLATE_ANALYTICS = "03cBnunaW01D-U";

    // Scene-set.
    rt::Ref<rt::Text> debugText;
    rt::Ref<rt::GameObject> menuCookie;
    rt::Ref<rt::GameObject> menuLoading;
    rt::Ref<rt::GameObject> menuAppResume;

    bool wasCookie = false;

    static inline rt::Ref<rt::Text> debugTextStatic;
    static inline rt::Ref<rt::GameObject> menuAppResumeStatic;
    // An ad is on screen or has just closed: the ads manager ignores focus changes meanwhile.
    static inline bool isAds = false;

    static void DebugText(const std::string& text);
    void InitConsent();
    static void ShowConsentLayer();
    static void applyConsent(const std::vector<ServiceConsent>& consents);
    void CallReview();
    static void MenuAppResume();
    static void ResumeAdsStatic();
    void ResumeAds();
    void Resume();

    void Awake() override;
    void Start() override;

private:
    rt::Routine LoadRoutine();
    rt::Routine ConsentGuard();
    static void OnConsentReady(const ConsentStatus& status);

    static inline bool consentAnswered = false;
};
