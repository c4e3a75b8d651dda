#pragma once

#include <functional>
#include <optional>
#include <string_view>

// A calendar date on the device's local clock (month 1 to 12, day 1 to 31).
struct LocalDate {
    int year = 0;
    int month = 0;
    int day = 0;

    // Where "today" comes from; callers that need a fixed date take a Source of their own.
    using Source = std::function<LocalDate()>;

    // The device's local date, or the fixed one while an override is in place.
    static LocalDate Today();
    // Fixes the date Today() answers (automation and tests); none goes back to the clock.
    static void SetOverride(std::optional<LocalDate> date);
    // A date written YYYY-MM-DD; none unless it is a real day of the calendar.
    static std::optional<LocalDate> Parse(std::string_view text);

    bool operator==(const LocalDate&) const = default;
};
