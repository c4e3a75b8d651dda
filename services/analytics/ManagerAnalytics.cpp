/*
 * Runs the start-up of remote configuration as a chain of callbacks: dependency check, defaults,
 * fetch, activation, each step started from the answer to the one before. The handle app is set
 * only when the check reports Available, and the fetch and read steps refuse to work without it.
 * Events, the collection switch and the frame update go straight to Service(), so they need
 * neither the handle nor an instance. Each callback holds a Ref to the component and does nothing
 * if that is gone by the time the answer comes.
 */
#include "services/analytics/ManagerAnalytics.h"

#include "persistence/ManagerSave.h"
#include "runtime/GameObject.h"
#include "runtime/Time.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/ServiceSlot.h"
#include "services/analytics/AnalyticsClient.h"

using rt::platform::Log;

namespace {

rt::platform::ServiceSlot<IAnalyticsService>& ServiceSlot() {
    static rt::platform::ServiceSlot<IAnalyticsService> slot;
    return slot;
}

const char* DependencyName(IAnalyticsService::DependencyStatus status) {
    return status == IAnalyticsService::DependencyStatus::Available ? "Available" : "Unavailable";
}

const char* TaskName(IAnalyticsService::TaskStatus status) {
    return status == IAnalyticsService::TaskStatus::Completed ? "Completed" : "Faulted";
}

} // namespace

IAnalyticsService& ManagerAnalytics::Service() {
    // The lambda is handed over on every call, but it is for the slot to run when it has no
    // service to give.
    return ServiceSlot().Get([] { return AnalyticsClient::FromConfig(); });
}

std::unique_ptr<IAnalyticsService> ManagerAnalytics::ReplaceService(std::unique_ptr<IAnalyticsService> service) {
    return ServiceSlot().Replace(std::move(service));
}

void ManagerAnalytics::Init() {
    // A second Init replaces the manager: the old holder is destroyed first, and the new component
    // starts with a null app and goes through the whole chain again.
    if (instance)
        rt::GameObject::Destroy(instance->gameObject);
    rt::GameObject* holder = rt::GameObject::Create(OBJECT_NAME);
    rt::GameObject::DontDestroyOnLoad(holder);
    instance = holder->AddComponent<ManagerAnalytics>();
}

void ManagerAnalytics::CallFetchRemote() {
    if (!instance) {
        Log::Write("ManagerAnalytics: no instance, creating one");
        Init();
    }
    // A manager just made by Init has no app until its dependency check has passed. Until then
    // this call only logs, and the fetch comes from the chain that Start begins.
    instance->FetchRemoteConfig();
}

void ManagerAnalytics::Start() {
    InitializeGlobalAnalytics();
}

void ManagerAnalytics::Update() {
    // Unscaled time keeps the batch interval in real seconds even when game time is slowed or
    // paused.
    Service().Update(rt::Time::UnscaledDeltaTime());
}

void ManagerAnalytics::InitializeGlobalAnalytics() {
    rt::Ref<ManagerAnalytics> self = this;
    Service().CheckAndFixDependencies([self](IAnalyticsService::DependencyStatus status) {
        if (!self)
            return;
        if (status != IAnalyticsService::DependencyStatus::Available) {
            Log::Write(std::string("Could not resolve all analytics dependencies: ") + DependencyName(status));
            return;
        }
        // Must be set before the defaults are registered: with a service that answers at once, the
        // next line already leads into FetchRemoteConfig, which returns early on a null app.
        self->app = &Service();
        self->SetRemoveConfigDefaults();
    });
}

void ManagerAnalytics::SetRemoveConfigDefaults() {
    rt::platform::Json defaults = rt::platform::Json::object();
    defaults[strShouldDisplay] = valueShouldDisplay;
    rt::Ref<ManagerAnalytics> self = this;
    // The fetch starts from this callback and not after the call, so the defaults are in place
    // before any remote value can arrive.
    Service().SetDefaults(std::move(defaults), [self] {
        if (self)
            self->FetchRemoteConfig();
    });
}

void ManagerAnalytics::FetchRemoteConfig() {
    if (app == nullptr) {
        Log::Write("Analytics not initialised, remote configuration not fetched");
        return;
    }
    Log::Write("Fetching data...");
    rt::Ref<ManagerAnalytics> self = this;
    // A cache expiration of zero: always from the server.
    app->Fetch(0, [self](IAnalyticsService::TaskStatus status) {
        if (!self)
            return;
        if (status == IAnalyticsService::TaskStatus::Completed)
            self->ActivateRetrievedRemoteConfigValues();
        else
            Log::Write(std::string("Fetch ended: ") + TaskName(status));
    });
}

void ManagerAnalytics::ActivateRetrievedRemoteConfigValues() {
    // A completed task alone is not enough; unless the last fetch status is also Success, the
    // values active so far stay in use.
    if (app == nullptr || app->LastFetchStatus() != IAnalyticsService::FetchStatus::Success)
        return;
    rt::Ref<ManagerAnalytics> self = this;
    app->Activate([self](bool) {
        if (!self || self->app == nullptr)
            return;
        Log::Write("Remote data loaded and ready (last fetch time " + std::to_string(self->app->LastFetchTime()) +
                   ").");
        self->OnFetchSuccess();
    });
}

void ManagerAnalytics::OnFetchSuccess() {
    Log::Write("Remote config, fetch success");
    Log::Write(std::string("PopUp value : ") + (ShouldDisplayPopUp() ? "True" : "False"));
}

bool ManagerAnalytics::ShouldDisplayPopUp() {
    // The reward service's ID is stored: the same test as ManagerKestrel::IsKestrel, which builds on this
    // service.
    if (ManagerSave::KestrelID() == ManagerSave::NO_KESTREL_ID)
        return false;
    // Before the chain has set app the answer is false, so callers may ask at any time. With an ID
    // stored and an active "displayPopup" of true the answer is true; without the ID it is false
    // whatever the remote value says.
    if (!instance || instance->app == nullptr) {
        Log::Write("ShouldDisplayPopUp: analytics not initialised");
        return false;
    }
    return instance->app->GetBool(instance->strShouldDisplay);
}

void ManagerAnalytics::RegisterPopup20() {
    Service().LogEvent(EVENT_POPUP_20_SHOW);
}

void ManagerAnalytics::RegisterPopup20Clicked() {
    Service().LogEvent(EVENT_POPUP_20_CLICKED);
}

void ManagerAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    Log::Write(std::string("ANALYTICS COLLECTION: ") + (enabled ? "ON" : "OFF"));
    // Works before Init as well, so the choice can be applied without waiting for the manager.
    Service().SetCollectionEnabled(enabled);
}
