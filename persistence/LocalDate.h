#pragma once

#include <functional>

// A calendar date on the device's local clock (month 1 to 12, day 1 to 31).
struct LocalDate {
    int year = 0;
    int month = 0;
    int day = 0;

    // Where "today" comes from; callers that need a fixed date take a Source of their own.
    using Source = std::function<LocalDate()>;

    static LocalDate Today();

    bool operator==(const LocalDate&) const = default;
};
