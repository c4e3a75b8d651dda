#pragma once

#include "services/consent/ServiceConsent.h"

#include <vector>

// What the consent layer reports once it is ready.
struct ConsentStatus {
    // The geolocation rules ask for a consent banner at the device's location.
    bool bannerRequiredAtLocation = false;
    // No valid answer is stored: the first layer should be shown.
    bool shouldCollectConsent = false;
    // The stored answer, one entry per service.
    std::vector<ServiceConsent> consents;
};
