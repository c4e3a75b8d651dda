#pragma once

#include "services/adsdk/IAdSdk.h"

#include <functional>
#include <memory>

// The process-wide ad SDK. The app names the one it ships (SetFactory); tests put their own in place.
class AdSdk {
public:
    // The SDK in place, made by the factory on first use. Without a factory and an SDK, none (nullptr).
    static IAdSdk* Current();
    static std::unique_ptr<IAdSdk> ReplaceCurrent(std::unique_ptr<IAdSdk> sdk);
    static void SetFactory(std::function<std::unique_ptr<IAdSdk>()> factory);
};
