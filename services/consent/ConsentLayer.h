#pragma once

#include "services/consent/IConsentSdk.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The desktop build's consent SDK: a consent layer of the game's own. A banner is required where the device's
// region lies in the EU/EEA, the UK or Switzerland; the answer is kept in the
// preference store and handed back at every start.
class ConsentLayer : public IConsentSdk {
public:
    static constexpr const char* KEY_RECORD = "ConsentRecord";
    static constexpr int RECORD_VERSION = 1;
    static constexpr const char* TEMPLATE_ADS = "kJybLPwE3";
    static constexpr const char* TEMPLATE_ANALYTICS = "03cBnunaW01D-U";

    // Opens the privacy policy from the layer's link; empty: no link.
    std::function<void()> openPrivacyPolicy;

    static bool BannerRequiredIn(std::string_view region);
    // The stored answer, when there is a readable one of this version.
    static std::optional<std::vector<ServiceConsent>> StoredConsents();
    static void Store(const std::vector<ServiceConsent>& consents);

    void Initialize(ReadyCallback onReady, ErrorCallback onError) override;
    void ShowFirstLayer(DismissCallback onDismiss) override;
};
