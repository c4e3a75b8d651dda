#pragma once

#include "runtime/Component.h"
#include "runtime/Ref.h"
#include "services/analytics/IAnalyticsService.h"

#include <memory>
#include <string>

// Starts the analytics and remote-configuration service, registers the default of the one remote value the game
// reads ("displayPopup"), fetches and activates the remote values once per start, and records the game's events.
// Lives on the kept object "ManagerAnalytics" that Init makes.
class ManagerAnalytics : public rt::Component {
public:
    static constexpr const char* OBJECT_NAME = "ManagerAnalytics";
    static constexpr const char* EVENT_POPUP_20_SHOW = "popup_20_show";
    static constexpr const char* EVENT_POPUP_20_CLICKED = "popup_20_clicked";

    // The service's app handle; null until its dependency check has passed.
    IAnalyticsService* app = nullptr;
    std::string strShouldDisplay = "displayPopup";
    // No value: the key reads false until a fetched value is activated.
    rt::platform::Json valueShouldDisplay = nullptr;

    static void Init();
    static void CallFetchRemote();
    static bool ShouldDisplayPopUp();
    static void RegisterPopup20();
    static void RegisterPopup20Clicked();
    // The consent step's switch.
    static void SetAnalyticsCollectionEnabled(bool enabled);

    static ManagerAnalytics* Instance() { return instance.Get(); }

    // The service behind the manager: the game's own client unless another was put in place.
    static IAnalyticsService& Service();
    static std::unique_ptr<IAnalyticsService> ReplaceService(std::unique_ptr<IAnalyticsService> service);

    void InitializeGlobalAnalytics();
    void SetRemoveConfigDefaults();
    void FetchRemoteConfig();
    void ActivateRetrievedRemoteConfigValues();
    void OnFetchSuccess();

    void Start() override;
    void Update() override;

private:
    static inline rt::Ref<ManagerAnalytics> instance;
};
