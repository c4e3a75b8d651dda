#pragma once

#include "runtime/Component.h"
#include "runtime/Prefab.h"
#include "runtime/Ref.h"
#include "runtime/Routine.h"
#include "services/kestrel/IAppLauncher.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace rt {
class GameObject;
}
struct ServiceConfig;

// The playtime-reward service: identifies the device by its advertising id, RSA-encrypted with the service's
// public key, stores the ID the service answers with, counts the minutes played in a 12-hour window, switches
// the ads to the restricted waterfall after 20 of them and invites the player to the companion app. One
// component on the kept object "ManagerKestrel"; its state is static, like the service's.
class ManagerKestrel : public rt::Component {
public:
    static constexpr const char* OBJECT_NAME = "ManagerKestrel";
    static constexpr const char* PING_PATH = "/games_api/##game-slug##/ping";
    static constexpr const char* SLUG_MARKER = "##game-slug##";
    static constexpr const char* REQUEST_OK = "Request Ok";
    static constexpr const char* REQUEST_ERROR = "Request Error";
    static constexpr const char* AUTHORIZATION_HEADER = "Authorization";
    static constexpr std::int64_t WINDOW_SECONDS = 43200;
    static constexpr float MINUTE_SECONDS = 60.0f;
    static constexpr std::int32_t DEFAULT_BASE_T = 20;
    // A ping that takes longer has failed; its answer may not be larger than this.
    static constexpr long REQUEST_TIMEOUT_SECONDS = 10;
    static constexpr std::size_t MAX_REPLY_BYTES = 4u << 20;

    // Scene-set: the two pop-ups, each with its animation.
    rt::Ref<rt::GameObject> popUpBalance;
    rt::Ref<rt::GameObject> popUp20Minutes;
    // What the balance pop-up shows for one ping; it removes itself after a while, the pop-up stays.
    rt::Prefab balanceElement;

    static inline bool isInit = false;
    // The ping's address, "##game-slug##" standing for Settings.gameName.
    static inline std::string url;
    static inline std::string publicKey;
    static inline std::string advId;
    static inline std::string encodedId;
    static inline std::string requestResult;
    static inline float timerBeforePopupUpdateBalance = 0.0f;
    static inline float currentTimer = 0.0f;
    static inline std::int32_t baseT = DEFAULT_BASE_T;
    static inline bool hasRecievedID = false;
    // The companion app and its store page; the certificate authorities trusted for the service.
    static inline std::string companionPackage;
    static inline std::string companionPage;
    static inline std::string trustedCaFile;
    static inline long requestTimeoutSeconds = REQUEST_TIMEOUT_SECONDS;

    // The component of the object "ManagerKestrel", found on first use and cached; made (kept, without
    // pop-ups) when there is none.
    static ManagerKestrel* Instance();
    // Takes the service's address, key, companion app and trusted authorities from the configuration.
    static void Configure(const ServiceConfig& config);

    static bool IsKestrel();
    static bool HasRecievedID() { return hasRecievedID; }

    static void SetupAdvId();
    static void Init() { InitKestrel(); }
    static void InitKestrel();
    static void CallApi();
    void PostAPICall();
    rt::Routine RequestRoutine(std::string autho, bool displayPopup);
    // Base64 of one RSA block (PKCS#1 v1.5) of the UTF-8 text; throws when the key cannot be read.
    static std::string RsaEncryptWithPublic(const std::string& clearText, const std::string& publicKey);
    static std::string GetAndroidAdvertiserId();
    static const std::string& GetAdID() { return advId; }
    static const std::string& GetRequestStatus() { return requestResult; }

    static void CheckKestrelTimer();
    static void CheckResetTimer();
    static void CheckRestrictWaterfall();

    static void CallBalancePopUp();
    void SpawnPopUpBalance();
    static void Call20MinutesPopUp();
    void SpawnPopUp20Minutes();
    void ClickDownload();
    void TryOpenKestrel();

    void Update() override;

    // Outside seams, set by the app: the ads manager's waterfall switch, the advertising id, the app launcher.
    using WaterfallSwitch = std::function<void(bool restricted)>;
    static void SetWaterfallSwitch(WaterfallSwitch change);
    static void SetAdvertisingIdSource(std::function<std::string()> source);
    static IAppLauncher& Launcher();
    static std::unique_ptr<IAppLauncher> ReplaceLauncher(std::unique_ptr<IAppLauncher> launcher);
    // Puts every static back to its initial value, as a new run of the app starts (tests).
    static void ResetState();

private:
    static inline rt::Ref<ManagerKestrel> instance;
};
