/*
 * Decides from the device's region whether a consent banner is required, and keeps the player's
 * answer as one versioned JSON record in the preference store. Initialize reports the region's
 * rule and any stored answer through a posted callback. ShowFirstLayer opens the screen with the
 * stored choices filled in, and writes the new answer before passing it on. The two facts are
 * independent: whether to ask depends only on the record, not on the region.
 */
#include "services/consent/ConsentLayer.h"

#include "runtime/Engine.h"
#include "runtime/platform/Device.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/PreferenceStore.h"
#include "ui/ConsentScreen.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

namespace {

// The EU and the rest of the EEA, the United Kingdom and Switzerland, by ISO 3166 code (Greece also as "EL").
constexpr std::array<std::string_view, 33> BANNER_REGIONS = {
    "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "EL", "HU", "IE", "IT", "LV",
    "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "IS", "LI", "NO", "GB", "CH"};

struct ServiceText {
    const char* templateId;
    const char* title;
    const char* description;
};

// The rows of the screen, in this order. The template id ties a row to its entry in the stored
// record, so changing an id makes the old answer for that service go unmatched and its row start
// off.
constexpr std::array<ServiceText, 2> SERVICES = {{
    {ConsentLayer::TEMPLATE_ADS, "Advertising", "Ads chosen for you and their measurement"},
    {ConsentLayer::TEMPLATE_ANALYTICS, "Analytics", "How the game is played, to improve it"},
}};

void Log(const std::string& line) {
    rt::platform::Log::Write("CONSENT LAYER: " + line);
}

std::string Upper(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

} // namespace

bool ConsentLayer::BannerRequiredIn(std::string_view region) {
    // The table is in capitals, so "de" becomes "DE" and matches. An empty region matches nothing
    // and so needs no banner.
    const std::string code = Upper(region);
    return std::find(BANNER_REGIONS.begin(), BANNER_REGIONS.end(), code) != BANNER_REGIONS.end();
}

std::optional<std::vector<ServiceConsent>> ConsentLayer::StoredConsents() {
    auto& store = rt::platform::PreferenceStore::Current();
    if (!store.HasKey(KEY_RECORD))
        return std::nullopt;
    // With exceptions turned off, broken text gives a discarded value, which fails the is_object
    // test below instead of throwing.
    const nlohmann::json record = nlohmann::json::parse(store.GetString(KEY_RECORD), nullptr, false);
    // Raising RECORD_VERSION turns every older record into a missing answer, so players are asked
    // again.
    if (!record.is_object() || record.value("version", 0) != RECORD_VERSION || !record.contains("services") ||
        !record["services"].is_array()) {
        Log("stored answer unreadable, asking again");
        return std::nullopt;
    }
    std::vector<ServiceConsent> consents;
    for (const auto& service : record["services"]) {
        // A malformed entry is dropped on its own and the rest still count. If all are dropped the
        // result is an empty list, which is still an answer and not nullopt.
        if (!service.is_object() || !service.contains("templateId") || !service["templateId"].is_string() ||
            !service.contains("status") || !service["status"].is_boolean())
            continue;
        consents.push_back({service["templateId"].get<std::string>(), service["status"].get<bool>()});
    }
    return consents;
}

// Writes the whole record anew, so a service missing from consents loses its earlier answer.
void ConsentLayer::Store(const std::vector<ServiceConsent>& consents) {
    nlohmann::json services = nlohmann::json::array();
    for (const ServiceConsent& consent : consents)
        services.push_back({{"templateId", consent.templateId}, {"status", consent.status}});
    const nlohmann::json record = {{"version", RECORD_VERSION}, {"services", services}};
    auto& store = rt::platform::PreferenceStore::Current();
    store.SetString(KEY_RECORD, record.dump());
    store.Save();
}

void ConsentLayer::Initialize(ReadyCallback onReady, ErrorCallback onError) {
    if (!rt::Engine::HasCurrent())
        throw std::logic_error("the consent layer needs a running engine");
    // A real SDK answers later, never from inside the call.
    rt::Engine::Current().Post([onReady = std::move(onReady), onError = std::move(onError)] {
        // Only the two callbacks are captured, not the layer, so this step does not depend on the
        // layer still existing when it runs. An exception here is turned into an onError call and
        // does not reach the engine.
        try {
            const std::string region = rt::platform::Device::Region();
            ConsentStatus status;
            status.bannerRequiredAtLocation = BannerRequiredIn(region);
            auto stored = StoredConsents();
            status.shouldCollectConsent = !stored.has_value();
            if (stored)
                status.consents = std::move(*stored);
            Log("region " + (region.empty() ? std::string("unknown") : region) + ", banner " +
                (status.bannerRequiredAtLocation ? "required" : "not required"));
            if (onReady)
                onReady(status);
        } catch (const std::exception& error) {
            if (onError)
                onError(error.what());
        }
    });
}

void ConsentLayer::ShowFirstLayer(DismissCallback onDismiss) {
    const auto stored = StoredConsents();
    std::vector<ConsentScreenRow> rows;
    for (const ServiceText& service : SERVICES) {
        // Without a stored entry a service starts switched off, so consent is never preselected.
        bool on = false;
        if (stored) {
            // Entries for other services leave the value alone and the last match wins: with ads
            // true and analytics false stored, the ads row becomes true and stays so past the
            // second entry.
            for (const ServiceConsent& consent : *stored)
                on = consent.templateId == service.templateId ? consent.status : on;
        }
        rows.push_back({service.templateId, service.title, service.description, on});
    }
    ConsentScreen::Open(
        rows,
        [onDismiss = std::move(onDismiss)](const ConsentScreen::Answer& answer) {
            std::vector<ServiceConsent> consents;
            for (const ConsentScreenRow& row : answer)
                consents.push_back({row.id, row.on});
            // Stored before onDismiss, so a callback that reads StoredConsents already sees the
            // new answer.
            Store(consents);
            Log("answer stored");
            if (onDismiss)
                onDismiss(consents);
        },
        openPrivacyPolicy);
}
