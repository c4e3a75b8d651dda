#pragma once

#include <cstdint>
#include <optional>

namespace rt::platform {

// The calendar clock of the device (not the frame clock): seconds since 1970-01-01 00:00 UTC, and the day
// numbers the services keep. A test fixes it with SetOverride; passing nothing puts the real clock back.
class WallClock {
public:
    static std::int64_t NowUnixSeconds();
    // 1 ... 366, in UTC.
    static int DayOfYearUtc();
    // 1 ... 31, on the device's local clock.
    static int DayOfMonthLocal();

    static void SetOverride(std::optional<std::int64_t> unixSeconds);
};

} // namespace rt::platform
