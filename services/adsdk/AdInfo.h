#pragma once

#include <string>

// What the ad SDK tells about the ad of an event.
struct AdInfo {
    std::string adUnitId;
    // The creative's name (the network that served it, on a mediation SDK).
    std::string creative;
};
