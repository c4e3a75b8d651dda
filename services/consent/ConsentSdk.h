#pragma once

#include "services/consent/IConsentSdk.h"

#include <functional>
#include <memory>

// The process-wide consent SDK. The app names the one it ships (SetFactory); tests put their own in place.
class ConsentSdk {
public:
    // The SDK in place, made by the factory on first use; none without either.
    static IConsentSdk* Current();
    static std::unique_ptr<IConsentSdk> ReplaceCurrent(std::unique_ptr<IConsentSdk> sdk);
    static void SetFactory(std::function<std::unique_ptr<IConsentSdk>()> factory);
};
