#include "services/outside/OutsideLoaderServices.h"

#include "runtime/platform/Log.h"
#include "services/ServiceConfig.h"
#include "services/Settings.h"
#include "services/ads/ManagerAds.h"
#include "services/analytics/ManagerAnalytics.h"
#include "services/audio/ManagerAudio.h"
#include "services/haptics/ManagerHaptics.h"
#include "services/kestrel/KestrelPopUps.h"
#include "services/kestrel/ManagerKestrel.h"
#include "services/loader/LoaderServices.h"
#include "services/review/ManagerReview.h"
#include "services/review/ReviewMenu.h"
#include "services/wifi/NoInternetPanel.h"

#include <exception>

void OutsideLoaderServices::SetupAdvId() {
    const ServiceConfig& config = ServiceConfig::Current();
    // The reward service gets its configuration before its pop-ups are built and its id setup
    // starts.
    ManagerKestrel::Configure(config);
    // The slug comes with the service's other settings unless the app's configuration names one.
    try {
        Settings& settings = Settings::Instance();
        if (settings.gameName.empty())
            settings.gameName = config.gameSlug;
    } catch (const std::exception& error) {
        // An exception from the settings ends only the slug step; the pop-ups and the id setup
        // below still run.
        rt::platform::Log::Write(std::string("KESTREL: ") + error.what());
    }
    KestrelPopUps::Build();
    ManagerKestrel::SetupAdvId();
}

void OutsideLoaderServices::InitAnalytics() {
    ManagerAnalytics::Init();
}

void OutsideLoaderServices::InitKestrel() {
    ManagerKestrel::Init();
}

bool OutsideLoaderServices::HasRecievedID() {
    return ManagerKestrel::HasRecievedID();
}

void OutsideLoaderServices::SetAnalyticsCollection(bool enabled) {
    ManagerAnalytics::SetAnalyticsCollectionEnabled(enabled);
}

void OutsideLoaderServices::InitHaptics() {
    ManagerHaptics::Init();
    ManagerAudio::Create();
    NoInternetPanel::Build();
}

void OutsideLoaderServices::InitReview() {
    // Builds the menu now so that TryCallReview finds one to show later; Init only records the
    // first day.
    ReviewMenu::Build();
    ManagerReview::Init();
}

void OutsideLoaderServices::TryCallReview() {
    ManagerReview::TryCallReview();
}

void OutsideLoaderServices::Install() {
    // As a new run starts: the configuration read again, the services' state as at launch.
    ServiceConfig::Reset();
    ManagerKestrel::ResetState();
    ManagerAnalytics::ReplaceService(nullptr);
    ManagerHaptics::Reset();
    // The previous services come back as a temporary and are destroyed here, so a reference taken
    // earlier from Current must not be used afterwards.
    LoaderServices::ReplaceCurrent(std::make_unique<OutsideLoaderServices>());
    // These hooks let the ads manager ask and call the reward service; the switch below goes the
    // other way. None captures an object, so replacing the services doesn't invalidate them.
    ManagerAds::isKestrelHook = [] { return ManagerKestrel::IsKestrel(); };
    ManagerAds::callApiHook = [] { ManagerKestrel::CallApi(); };
    ManagerKestrel::SetWaterfallSwitch([](bool restricted) {
        if (restricted)
            ManagerAds::SetRestrictedWaterfall();
        else
            ManagerAds::UnRestrictWaterFall();
    });
}
