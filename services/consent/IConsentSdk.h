#pragma once

#include "services/consent/ConsentStatus.h"

#include <functional>
#include <string>
#include <vector>

// A consent-management SDK: it knows where a banner is required, keeps the player's answers per service and
// shows the layer that asks for them. Callbacks arrive on the main thread.
class IConsentSdk {
public:
    using ReadyCallback = std::function<void(const ConsentStatus& status)>;
    using ErrorCallback = std::function<void(const std::string& message)>;
    using DismissCallback = std::function<void(const std::vector<ServiceConsent>& consents)>;

    virtual ~IConsentSdk() = default;

    // Starts the SDK; exactly one of the callbacks follows (later, never from inside this call). May throw when
    // the SDK cannot start at all.
    virtual void Initialize(ReadyCallback onReady, ErrorCallback onError) = 0;
    // Shows the first layer; onDismiss gets the answer the player gave (and the SDK stored).
    virtual void ShowFirstLayer(DismissCallback onDismiss) = 0;
};
