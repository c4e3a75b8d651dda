/*
 * Fills the app's settings from a JSON asset one key at a time, so an absent or mistyped key costs
 * only its own value. Read returns a JSON object on every path, which lets Take look up keys
 * without testing the document again. The asset is read anew for each Apply and for each
 * HouseAdsFill that has no override; only the override is kept between calls.
 */
#include "app/AppConfig.h"

#include "runtime/platform/Log.h"
#include "runtime/platform/TextResource.h"
#include "services/Settings.h"

#include <nlohmann/json.hpp>

namespace {

std::string& FillOverride() {
    static std::string fill;
    return fill;
}

nlohmann::json Read() {
    const auto text = rt::platform::TextResource::TryLoad(AppConfig::ASSET);
    if (!text) {
        rt::platform::Log::Write(std::string("CONFIG: no ") + AppConfig::ASSET + ", defaults used");
        return nlohmann::json::object();
    }
    // With exceptions turned off, bad JSON comes back as a discarded value, and the object test
    // rejects it together with a top-level array or number.
    nlohmann::json config = nlohmann::json::parse(*text, nullptr, false);
    if (!config.is_object()) {
        rt::platform::Log::Write(std::string("CONFIG: ") + AppConfig::ASSET + " unreadable, defaults used");
        return nlohmann::json::object();
    }
    return config;
}

// A missing key or a value that is not a string leaves the field as it was, so the default has to
// be in place before the call.
void Take(const nlohmann::json& config, const char* key, std::string& field) {
    if (config.contains(key) && config[key].is_string())
        field = config[key].get<std::string>();
}

} // namespace

void AppConfig::Apply(Settings& settings) {
    const nlohmann::json config = Read();
    settings.sceneName = DEFAULT_SCENE;
    Take(config, "urlPrivacy", settings.urlPrivacy);
    Take(config, "sceneName", settings.sceneName);
    Take(config, "adsSdkKey", settings.adsSdkKey);
    Take(config, "adsBANNER_ID", settings.adsBANNER_ID);
    Take(config, "adsINTER_ID", settings.adsINTER_ID);
    Take(config, "adsRW_ID", settings.adsRW_ID);
    Take(config, "adsBANNER_LIMIT_ID", settings.adsBANNER_LIMIT_ID);
    Take(config, "adsINTER_LIMIT_ID", settings.adsINTER_LIMIT_ID);
    Take(config, "adsRW_LIMIT_ID", settings.adsRW_LIMIT_ID);
    Take(config, "gameName", settings.gameName);
    // A timer given as 30.5 or as quoted text fails the integer test, and the present value stays.
    if (config.contains("adsTimer") && config["adsTimer"].is_number_integer())
        settings.adsTimer = config["adsTimer"].get<std::int32_t>();
}

std::string AppConfig::HouseAdsFill() {
    if (!FillOverride().empty())
        return FillOverride();
    std::string fill = "fill";
    Take(Read(), "houseAdsFill", fill);
    return fill;
}

// An empty string takes the override away again, since HouseAdsFill treats empty as unset.
void AppConfig::SetHouseAdsFillOverride(std::string fill) {
    FillOverride() = std::move(fill);
}
