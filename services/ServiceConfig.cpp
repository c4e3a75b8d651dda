/*
 * Builds the configuration by laying two JSON texts over an empty one: first the shipped asset,
 * then the data folder's file, so the later one wins member by member. The result is kept in one
 * slot, which Current fills on first need and SetCurrent or Reset changes. The slot has no lock,
 * so calls from several threads need outside ordering.
 */
#include "services/ServiceConfig.h"

#include "runtime/platform/DataFolder.h"
#include "runtime/platform/JsonRecord.h"
#include "runtime/platform/Log.h"
#include "runtime/platform/TextResource.h"

#include <fstream>
#include <optional>
#include <sstream>

using rt::platform::Json;
using rt::platform::Log;

namespace {

// An absent member or one that is not a string leaves the value from the earlier layer standing; a
// present empty string replaces it.
void ReadMember(const Json& json, const char* name, std::string& value) {
    if (auto found = json.find(name); found != json.end() && found->is_string())
        value = found->get<std::string>();
}

void Overlay(const std::string& text, const std::string& origin, ServiceConfig& config) {
    Json json;
    // Nothing is written to config until the text has parsed and proved to be an object, so a
    // broken override leaves the asset's values whole.
    try {
        json = Json::parse(text);
    } catch (const Json::exception& error) {
        Log::Warn("SERVICE CONFIG UNREADABLE (" + origin + "): " + error.what());
        return;
    }
    if (!json.is_object()) {
        Log::Warn("SERVICE CONFIG UNREADABLE (" + origin + "): not an object");
        return;
    }
    ReadMember(json, "kestrelApi", config.kestrelApi);
    ReadMember(json, "kestrelPublicKey", config.kestrelPublicKey);
    ReadMember(json, "gameSlug", config.gameSlug);
    ReadMember(json, "companionPackage", config.companionPackage);
    ReadMember(json, "companionPage", config.companionPage);
    ReadMember(json, "analyticsCollector", config.analyticsCollector);
    ReadMember(json, "remoteConfig", config.remoteConfig);
    ReadMember(json, "storeAppId", config.storeAppId);
    ReadMember(json, "storeReviewPage", config.storeReviewPage);
    ReadMember(json, "trustedCaFile", config.trustedCaFile);
}

std::optional<ServiceConfig>& Slot() {
    static std::optional<ServiceConfig> current;
    return current;
}

} // namespace

ServiceConfig ServiceConfig::Load() {
    ServiceConfig config;
    if (auto shipped = rt::platform::TextResource::TryLoad(FILE_NAME))
        Overlay(*shipped, "asset", config);
    const auto local = rt::platform::DataFolder::Path() / FILE_NAME;
    if (std::ifstream in(local); in) {
        std::ostringstream text;
        text << in.rdbuf();
        Overlay(text.str(), local.string(), config);
        Log::Write("SERVICE CONFIG FROM " + local.string());
    }
    return config;
}

const ServiceConfig& ServiceConfig::Current() {
    auto& slot = Slot();
    if (!slot)
        slot = Load();
    // The reference points into the slot: Reset ends its life, and SetCurrent changes the values
    // behind it.
    return *slot;
}

void ServiceConfig::SetCurrent(ServiceConfig config) {
    Slot() = std::move(config);
}

void ServiceConfig::Reset() {
    Slot().reset();
}
