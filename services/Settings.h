#pragma once

#include "runtime/Component.h"

#include <cstdint>
#include <string>

// The app's configuration, on the scene object "SETTINGS". Its values are set where the scene is built.
class Settings : public rt::Component {
public:
    static constexpr const char* OBJECT_NAME = "SETTINGS";
    static constexpr std::int32_t DEFAULT_ADS_TIMER = 45;

    // The component of the object "SETTINGS", found on first use and cached. Throws std::logic_error when the
    // scene has no such object.
    static Settings& Instance();

    std::string urlPrivacy;
    std::string sceneName;
    std::string adsSdkKey;
    std::string adsBANNER_ID;
    std::string adsINTER_ID;
    std::string adsRW_ID;
    std::string adsBANNER_LIMIT_ID;
    std::string adsINTER_LIMIT_ID;
    std::string adsRW_LIMIT_ID;
    std::string gameName;
    std::int32_t adsTimer = DEFAULT_ADS_TIMER;

    const std::string& URLPrivacy() const { return urlPrivacy; }
    const std::string& SceneName() const { return sceneName; }
    const std::string& GameName() const { return gameName; }
    std::int32_t AdsTimer() const { return adsTimer; }
    const std::string& AdsBANNER_ID() const { return adsBANNER_ID; }
    const std::string& AdsINTER_ID() const { return adsINTER_ID; }
    const std::string& AdsRW_ID() const { return adsRW_ID; }
    // The restricted units fall back to the normal unit of the same format when none is set.
    const std::string& AdsBANNER_LIMIT_ID() const { return OrNormal(adsBANNER_LIMIT_ID, adsBANNER_ID); }
    const std::string& AdsINTER_LIMIT_ID() const { return OrNormal(adsINTER_LIMIT_ID, adsINTER_ID); }
    const std::string& AdsRW_LIMIT_ID() const { return OrNormal(adsRW_LIMIT_ID, adsRW_ID); }

private:
    static const std::string& OrNormal(const std::string& restricted, const std::string& normal) {
        return restricted.empty() ? normal : restricted;
    }
};
