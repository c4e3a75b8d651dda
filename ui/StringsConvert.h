#pragma once

#include <string>

namespace ConvertSolitary {

// Time, thousands and percent texts for the statistics and result screens.
class StringsConvert {
public:
    // The decimal text, with a "0" in front when it is one character long.
    static std::string DoubleDigit(long long value);
    // 59 -> "00:59", 754 -> "12:34", 3725 -> "1h:02:05".
    static std::string ConvertToMinutesSeconds(long long seconds);
    // 1000 -> "1,000".
    static std::string ConvertToComaFormat(long long value);
    // Groups a text in threes from its end; every character counts, a minus sign included.
    static std::string ComaCuter(const std::string& text);
    static std::string ConcatPersent(long long value);
};

} // namespace ConvertSolitary
