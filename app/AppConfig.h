#pragma once

#include <string>

class Settings;

// The app's shipped configuration (assets/Settings.json): the values of `Settings` and the fill mode of the
// desktop ad SDK. A missing or unreadable file leaves the defaults, with a log line.
class AppConfig {
public:
    static constexpr const char* ASSET = "Settings.json";
    static constexpr const char* DEFAULT_SCENE = "Splash";

    static void Apply(Settings& settings);
    // "fill", "no-fill", "load-failure" or "display-failure"; a driver option can override the file.
    static std::string HouseAdsFill();
    static void SetHouseAdsFillOverride(std::string fill);
};
