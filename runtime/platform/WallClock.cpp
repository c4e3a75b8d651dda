/*
 * Both day numbers are taken from NowUnixSeconds, so one atomic override shifts them together with
 * the seconds.
 */
#include "runtime/platform/WallClock.h"

#include <atomic>
#include <chrono>
#include <ctime>

namespace rt::platform {

namespace {

// Marks an empty override, so forced times of 0 or before 1970 still count; only this one value
// cannot be forced.
constexpr std::int64_t NO_OVERRIDE = INT64_MIN;
std::atomic<std::int64_t> overrideSeconds{NO_OVERRIDE};

std::time_t Now() { return static_cast<std::time_t>(WallClock::NowUnixSeconds()); }

} // namespace

std::int64_t WallClock::NowUnixSeconds() {
    const std::int64_t forced = overrideSeconds.load();
    if (forced != NO_OVERRIDE) return forced;
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

int WallClock::DayOfYearUtc() {
    const std::time_t now = Now();
    std::tm parts{};
    gmtime_r(&now, &parts);
    // tm_yday starts at 0: 1 January gives 0 + 1 = 1, 31 December of a leap year 365 + 1 = 366.
    return parts.tm_yday + 1;
}

int WallClock::DayOfMonthLocal() {
    const std::time_t now = Now();
    std::tm parts{};
    localtime_r(&now, &parts);
    return parts.tm_mday;
}

void WallClock::SetOverride(std::optional<std::int64_t> unixSeconds) {
    overrideSeconds = unixSeconds.value_or(NO_OVERRIDE);
}

} // namespace rt::platform
