/*
 * Pings the reward service, counts played minutes and shows the pop-ups that follow from both.
 * Configure has to come before SetupAdvId, which encrypts the advertising id and starts the first
 * ping; CallApi and PostAPICall reuse that encrypted id later. InitKestrel arms the minute
 * counter, which Update then drives frame by frame. Most state is static and shared by these
 * methods, while routines, delayed calls and pop-ups need the component that Instance finds or
 * makes. The minute count, the window's start and the ID are kept in ManagerSave.
 */
#include "services/kestrel/ManagerKestrel.h"

#include "persistence/ManagerSave.h"
#include "runtime/GameObject.h"
#include "runtime/Operation.h"
#include "runtime/Time.h"
#include "runtime/platform/Base64.h"
#include "runtime/platform/Device.h"
#include "runtime/platform/HttpClient.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/RsaPublicKey.h"
#include "runtime/platform/ServiceSlot.h"
#include "runtime/platform/WallClock.h"
#include "services/ServiceConfig.h"
#include "services/Settings.h"
#include "services/analytics/ManagerAnalytics.h"
#include "services/kestrel/DesktopAppLauncher.h"
#include "services/kestrel/KestrelReply.h"
#include "services/kestrel/UIElement_PopUpBalance.h"
#include "ui/UIAnimation.h"

#include <exception>
#include <vector>

using rt::platform::HttpClient;
using rt::platform::HttpRequest;
using rt::platform::HttpResponse;
using rt::platform::Log;

namespace {

// A static inside a function is built on the first call, so the setter can be used whatever order
// the program's global objects are initialised in. The two functions below rely on the same rule.
ManagerKestrel::WaterfallSwitch& Waterfall() {
    static ManagerKestrel::WaterfallSwitch change;
    return change;
}

std::function<std::string()>& AdvertisingIdSource() {
    static std::function<std::string()> source;
    return source;
}

rt::platform::ServiceSlot<IAppLauncher>& LauncherSlot() {
    static rt::platform::ServiceSlot<IAppLauncher> slot;
    return slot;
}

std::string PingAddress() {
    std::string address = ManagerKestrel::url;
    std::string slug;
    // Failing settings leave the slug empty, and the ping still goes out, with /games_api//ping as
    // its path.
    try {
        slug = Settings::Instance().GameName();
    } catch (const std::exception& error) {
        Log::Write(std::string("KESTREL: no game slug: ") + error.what());
    }
    const std::string marker = ManagerKestrel::SLUG_MARKER;
    // Replaces the first marker; an address without one is used unchanged. With the slug "demo"
    // the path becomes /games_api/demo/ping.
    if (const auto at = address.find(marker); at != std::string::npos)
        address.replace(at, marker.size(), slug);
    return address;
}

// Plays the animations of the pop-up and of what it holds, from the start.
void PlayAnimations(rt::GameObject* object) {
    UIAnimation::PlayAllById(object, "");
    for (int i = 0; i < object->ChildCount(); ++i)
        PlayAnimations(object->Child(i));
}

} // namespace

ManagerKestrel* ManagerKestrel::Instance() {
    if (!instance) {
        rt::GameObject* holder = rt::GameObject::Find(OBJECT_NAME);
        instance = holder != nullptr ? holder->GetComponent<ManagerKestrel>() : nullptr;
    }
    // Also reached when an object of that name exists but lacks the component; a second object is
    // then made to carry it.
    if (!instance) {
        rt::GameObject* holder = rt::GameObject::Create(OBJECT_NAME);
        rt::GameObject::DontDestroyOnLoad(holder);
        instance = holder->AddComponent<ManagerKestrel>();
    }
    return instance.Get();
}

void ManagerKestrel::Configure(const ServiceConfig& config) {
    // An empty base address must give an empty url rather than a bare path, because RequestRoutine
    // recognises a build without the service by the empty url.
    url = config.kestrelApi.empty() ? std::string() : config.kestrelApi + PING_PATH;
    publicKey = config.kestrelPublicKey;
    companionPackage = config.companionPackage;
    companionPage = config.companionPage;
    trustedCaFile = config.trustedCaFile;
}

bool ManagerKestrel::IsKestrel() {
    return ManagerSave::KestrelID() != ManagerSave::NO_KESTREL_ID;
}

std::string ManagerKestrel::GetAndroidAdvertiserId() {
    try {
        // On the desktop the advertising id is the installation's stored id.
        auto& source = AdvertisingIdSource();
        // A source set by the app takes precedence over the device's identifier. If either throws,
        // the result is empty, which SetupAdvId treats as having no id.
        return source ? source() : rt::platform::Device::UniqueIdentifier();
    } catch (const std::exception& error) {
        Log::Write(std::string("KESTREL: no advertising id: ") + error.what());
        return {};
    }
}

std::string ManagerKestrel::RsaEncryptWithPublic(const std::string& clearText, const std::string& key) {
    // The padding takes at least 11 bytes of the block, so a 2048-bit key leaves room for at most
    // 245 bytes of text. It is also random, so encrypting the same id twice gives different
    // results.
    const auto publicKey = rt::platform::RsaPublicKey::FromPem(key);
    return rt::platform::Base64::Encode(publicKey.EncryptPkcs1v15(clearText));
}

void ManagerKestrel::SetupAdvId() {
    advId = GetAndroidAdvertiserId();
    // Without an id the encryption is skipped, and the ping below goes out with encodedId as it
    // stands.
    if (!advId.empty()) {
        // A key that cannot be read must not stop the start-up: the ping goes out as without an id.
        try {
            encodedId = RsaEncryptWithPublic(advId, publicKey);
        } catch (const std::exception& error) {
            Log::Write(std::string("KESTREL: id not encrypted: ") + error.what());
            encodedId.clear();
        }
    }
    ManagerKestrel* manager = Instance();
    manager->StartRoutine(manager->RequestRoutine(encodedId, false));
    if (IsKestrel())
        Log::Write("EXISTING ID: " + ManagerSave::KestrelID());
}

// Takes the string by value because the routine goes on after its caller has returned, when a
// reference could dangle. The outcome is left in requestResult, which keeps the previous ping's
// outcome until this one is decided.
rt::Routine ManagerKestrel::RequestRoutine(std::string autho, bool displayPopup) {
    if (url.empty()) {
        // A build without the service's address: nothing to ask, the start-up's wait simply runs out.
        Log::Write("KESTREL: no service address");
        requestResult = REQUEST_ERROR;
        co_return;
    }
    HttpRequest request = HttpRequest::PostForm(PingAddress());
    request.headers = {{AUTHORIZATION_HEADER, autho}};
    request.timeoutSeconds = requestTimeoutSeconds;
    request.maxBodyBytes = MAX_REPLY_BYTES;
    request.caFile = trustedCaFile;

    // The callback holds its own copy of the operation, and completing that copy resumes the
    // routine at the co_await below.
    rt::Operation<HttpResponse> answer;
    HttpClient& client = HttpClient::Current();
    const auto id = client.Send(std::move(request), [answer](const HttpResponse& response) mutable {
        answer.Complete(response);
    });
    // The routine dies with its object: the answer then has nobody to go to.
    struct Release {
        HttpClient& client;
        HttpClient::RequestId id;
        // Runs however the routine ends, including after a normal answer, so Cancel is also called
        // with ids of finished requests.
        ~Release() { client.Cancel(id); }
    } release{client, id};
    const HttpResponse response = co_await answer;

    if (!response.Succeeded()) {
        Log::Write(response.error);
        requestResult = REQUEST_ERROR;
        co_return;
    }
    // Comes before the pop-up and the store, so a foreign page neither announces a new balance nor
    // replaces the stored ID.
    if (!KestrelReply::IsServiceAnswer(response.body)) {
        Log::Write("KESTREL: the answer is no ID: " + response.body.substr(0, 200));
        requestResult = REQUEST_ERROR;
        co_return;
    }
    Log::Write("Response: " + response.body);
    Log::Write(std::string("Result: ") + HttpResponse::ResultName(response.result));
    // Says that the service answered, not that an ID was stored: the steps below can still stop
    // with this status set. hasRecievedID tells the two apart.
    requestResult = REQUEST_OK;
    if (displayPopup)
        CallBalancePopUp();
    const auto newId = KestrelReply::IdOf(response.body);
    if (!newId)
        co_return;
    ManagerSave::SetKestrelID(*newId);
    // The store refuses a value holding its own separators, which would not load back as itself.
    if (ManagerSave::KestrelID() != *newId) {
        Log::Warn("KESTREL: the answer's ID cannot be stored: " + newId->substr(0, 200));
        co_return;
    }
    Log::Write("NEW ID SAVED: " + *newId);
    // Raised last, after the stored value has been read back and found equal, so anyone waiting
    // for the flag finds the ID in the store.
    hasRecievedID = true;
}

void ManagerKestrel::PostAPICall() {
    StartRoutine(RequestRoutine(encodedId, true));
}

void ManagerKestrel::CallApi() {
    ManagerKestrel* manager = Instance();
    // The delayed call may fire after the manager is gone, so it tests a reference instead of
    // using the raw pointer.
    rt::Ref<ManagerKestrel> self = manager;
    manager->Invoke(timerBeforePopupUpdateBalance, [self] {
        if (self)
            self->PostAPICall();
    });
}

void ManagerKestrel::InitKestrel() {
    // The reset check goes first, because the waterfall decision reads the minute count: 20
    // minutes left from an expired window would otherwise restrict the ads in the new one.
    CheckResetTimer();
    CheckRestrictWaterfall();
    hasRecievedID = false;
    isInit = true;
    // The counter runs in the manager's frames.
    Instance();
}

void ManagerKestrel::CheckResetTimer() {
    const std::int64_t now = rt::platform::WallClock::NowUnixSeconds();
    // The comparison is strict: with a window begun at 1000, the time 44200 still belongs to it
    // and 44201 opens a new one. A clock set back gives a negative difference and leaves the
    // window as it is.
    if (now - ManagerSave::Kestrel20Reset() > WINDOW_SECONDS) {
        ManagerSave::SetKestrel20Reset(now);
        ManagerSave::SetKestrel20Timer(0);
    }
}

void ManagerKestrel::CheckRestrictWaterfall() {
    // With the default baseT, 19 minutes give false, 20 and 21 give true.
    const bool restricted = ManagerSave::Kestrel20Timer() >= baseT;
    if (auto& change = Waterfall())
        change(restricted);
    else
        Log::Write(std::string("KESTREL: no ads manager for the waterfall, restricted = ") +
                   (restricted ? "true" : "false"));
}

void ManagerKestrel::CheckKestrelTimer() {
    currentTimer += rt::Time::DeltaTime();
    if (currentTimer < MINUTE_SECONDS)
        return;
    // Starts again from zero without carrying the excess over, so one frame counts for a minute at
    // most, however long it took.
    currentTimer = 0.0f;
    int minutes = ManagerSave::Kestrel20Timer();
    // The count stops one past the threshold: with baseT 20 it goes from 19 to 20, then to 21, and
    // stays there. That makes the equality test below true for a single tick, so the pop-up is not
    // offered again each minute.
    if (minutes < baseT + 1) {
        ++minutes;
        ManagerSave::SetKestrel20Timer(minutes);
    }
    // Past the threshold the window's age is checked once a minute. A reset changes the stored
    // count but not the local one, so the block below does not run in the same tick.
    if (minutes >= baseT + 1)
        CheckResetTimer();
    if (minutes == baseT) {
        CheckRestrictWaterfall();
        Call20MinutesPopUp();
    }
}

void ManagerKestrel::Update() {
    // The component can exist before InitKestrel, since SetupAdvId already creates it for the
    // ping; until then no play time is counted.
    if (isInit)
        CheckKestrelTimer();
}

void ManagerKestrel::CallBalancePopUp() {
    Instance()->SpawnPopUpBalance();
}

void ManagerKestrel::SpawnPopUpBalance() {
    if (!popUpBalance) {
        Log::Write("KESTREL: no balance pop-up");
        return;
    }
    popUpBalance->SetActive(true);
    // The pop-up stays; what goes after a while is the element it shows for this ping.
    if (rt::GameObject* element = balanceElement.Instantiate(popUpBalance.Get()))
        element->AddComponent<UIElement_PopUpBalance>();
    // Comes after the element is in place, so the walk through the children reaches its animations
    // too.
    PlayAnimations(popUpBalance.Get());
}

void ManagerKestrel::Call20MinutesPopUp() {
    if (ManagerAnalytics::ShouldDisplayPopUp())
        Instance()->SpawnPopUp20Minutes();
}

void ManagerKestrel::SpawnPopUp20Minutes() {
    ManagerAnalytics::RegisterPopup20();
    if (!popUp20Minutes) {
        Log::Write("KESTREL: no 20 minutes pop-up");
        return;
    }
    // A window that is still open is left alone, so its opening animations do not restart in front
    // of the player.
    if (!popUp20Minutes->ActiveSelf()) {
        popUp20Minutes->SetActive(true);
        PlayAnimations(popUp20Minutes.Get());
    }
}

void ManagerKestrel::ClickDownload() {
    ManagerAnalytics::RegisterPopup20Clicked();
    TryOpenKestrel();
}

void ManagerKestrel::TryOpenKestrel() {
    // The store page is the fallback for a missing package name as well as for a failed launch.
    // The desktop launcher refuses each package, so there the page is what opens.
    if (!companionPackage.empty() && Launcher().LaunchPackage(companionPackage))
        return;
    if (companionPage.empty() || !Launcher().OpenAddress(companionPage))
        Log::Write("KESTREL: companion app not opened");
}

void ManagerKestrel::SetWaterfallSwitch(WaterfallSwitch change) {
    Waterfall() = std::move(change);
}

void ManagerKestrel::SetAdvertisingIdSource(std::function<std::string()> source) {
    AdvertisingIdSource() = std::move(source);
}

IAppLauncher& ManagerKestrel::Launcher() {
    return LauncherSlot().Get([] { return std::make_unique<DesktopAppLauncher>(); });
}

std::unique_ptr<IAppLauncher> ManagerKestrel::ReplaceLauncher(std::unique_ptr<IAppLauncher> launcher) {
    return LauncherSlot().Replace(std::move(launcher));
}

void ManagerKestrel::ResetState() {
    isInit = false;
    url.clear();
    publicKey.clear();
    advId.clear();
    encodedId.clear();
    requestResult.clear();
    timerBeforePopupUpdateBalance = 0.0f;
    currentTimer = 0.0f;
    baseT = DEFAULT_BASE_T;
    hasRecievedID = false;
    companionPackage.clear();
    companionPage.clear();
    trustedCaFile.clear();
    requestTimeoutSeconds = REQUEST_TIMEOUT_SECONDS;
    // Drops the cached reference without destroying the object; if it still exists, the next
    // Instance call finds it again by name.
    instance = nullptr;
}
