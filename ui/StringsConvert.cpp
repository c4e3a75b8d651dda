/*
 * Turns whole numbers into short display texts: padded clock times, comma-grouped amounts and
 * percentages. The functions keep no state and build on one another, the clock text using the
 * two-digit padding and the amount text using the recursive grouping.
 */
#include "ui/StringsConvert.h"

namespace ConvertSolitary {

namespace {
constexpr long long SECONDS_PER_HOUR = 3600;
constexpr long long SECONDS_PER_MINUTE = 60;
constexpr std::size_t GROUP_LENGTH = 3;
} // namespace

std::string StringsConvert::DoubleDigit(long long value) {
    std::string text = std::to_string(value);
    return text.size() == 1 ? "0" + text : text;
}

std::string StringsConvert::ConvertToMinutesSeconds(long long seconds) {
    std::string prefix;
    if (seconds >= SECONDS_PER_HOUR) {
        long long hours = seconds / SECONDS_PER_HOUR;
        prefix = std::to_string(hours) + "h:";
        // Only the rest goes on to the minutes: 3725 leaves 125, hence 2 minutes and 5 seconds. An
        // exact 3600 leaves 0 and gives "1h:00:00".
        seconds -= hours * SECONDS_PER_HOUR;
    }
    if (seconds < SECONDS_PER_MINUTE) {
        return prefix + "00:" + DoubleDigit(seconds);
    }
    long long minutes = seconds / SECONDS_PER_MINUTE;
    return prefix + DoubleDigit(minutes) + ":" + DoubleDigit(seconds - minutes * SECONDS_PER_MINUTE);
}

std::string StringsConvert::ConvertToComaFormat(long long value) {
    return ComaCuter(std::to_string(value));
}

std::string StringsConvert::ComaCuter(const std::string& text) {
    if (text.size() <= GROUP_LENGTH) {
        return text;
    }
    std::size_t cut = text.size() - GROUP_LENGTH;
    // Cuts the last three characters off and groups what stands before them: "1234567" becomes
    // "1234" and "567", then "1", "234" and "567", giving "1,234,567". Texts of three characters
    // or fewer end the recursion, so "123" gets no leading comma.
    return ComaCuter(text.substr(0, cut)) + "," + text.substr(cut);
}

std::string StringsConvert::ConcatPersent(long long value) {
    return std::to_string(value) + "%";
}

} // namespace ConvertSolitary
