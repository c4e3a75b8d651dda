/*
 * Answers today's date from a process-wide override when one is set, otherwise from the system
 * clock in local time, and turns YYYY-MM-DD text into a date checked against the calendar.
 */
#include "persistence/LocalDate.h"

#include <array>
#include <charconv>
#include <ctime>

namespace {

std::optional<LocalDate>& Override() {
    static std::optional<LocalDate> date;
    return date;
}

} // namespace

std::optional<LocalDate> LocalDate::Parse(std::string_view text) {
    static constexpr std::size_t LENGTH = 10;
    // February is listed with 29 so that a leap day passes the table; the separate leap test then
    // rejects it in other years, so 2000-02-29 is accepted and 1900-02-29 is not.
    static constexpr std::array<int, 12> DAYS = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (text.size() != LENGTH || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    LocalDate date;
    // A field counts only if every character is used: "1x" stops after the 1 and fails. A minus
    // sign does parse, so "-5" gives -5 and is left to the range checks.
    const auto number = [text](std::size_t from, std::size_t count, int& value) {
        const char* first = text.data() + from;
        const auto [end, ec] = std::from_chars(first, first + count, value);
        return ec == std::errc() && end == first + count;
    };
    if (!number(0, 4, date.year) || !number(5, 2, date.month) || !number(8, 2, date.day))
        return std::nullopt;
    const bool leap = (date.year % 4 == 0 && date.year % 100 != 0) || date.year % 400 == 0;
    if (date.year < 1 || date.month < 1 || date.month > 12 || date.day < 1 ||
        date.day > DAYS[static_cast<std::size_t>(date.month - 1)] || (date.month == 2 && date.day == 29 && !leap))
        return std::nullopt;
    return date;
}

void LocalDate::SetOverride(std::optional<LocalDate> date) {
    Override() = date;
}

LocalDate LocalDate::Today() {
    if (Override())
        return *Override();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 become 2024 and 1.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}
