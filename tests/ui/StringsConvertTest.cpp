/*
 * Table tests for the text helpers: each pair holds an input and the exact string expected, and
 * the input is printed when a case fails.
 */
#include "ui/StringsConvert.h"

#include <gtest/gtest.h>

using ConvertSolitary::StringsConvert;

namespace {

// The hour part appears only from 3600 seconds on, so 3725 gives 1h, 2 minutes and 5 seconds.
// Hours do not roll over into days: 90061 stays 25h.
TEST(StringsConvert, MinutesAndSeconds) {
    const std::pair<long long, const char*> cases[] = {
        {0, "00:00"},    {7, "00:07"},       {59, "00:59"},      {60, "01:00"},        {754, "12:34"},
        {3599, "59:59"}, {3600, "1h:00:00"}, {3725, "1h:02:05"}, {36000, "10h:00:00"}, {90061, "25h:01:01"},
    };
    for (auto [seconds, text] : cases) {
        EXPECT_EQ(StringsConvert::ConvertToMinutesSeconds(seconds), text) << seconds;
    }
}

TEST(StringsConvert, ThousandsSeparators) {
    const std::pair<long long, const char*> cases[] = {
        {0, "0"},          {999, "999"},        {1000, "1,000"},
        {12345, "12,345"}, {999999, "999,999"}, {1234567, "1,234,567"},
        {-100, "-,100"},   {-1000, "-1,000"},
    };
    for (auto [value, text] : cases) {
        EXPECT_EQ(StringsConvert::ConvertToComaFormat(value), text) << value;
    }
    // Grouping counts characters from the right and does not need digits: seven letters split into
    // 1, 3 and 3.
    EXPECT_EQ(StringsConvert::ComaCuter("abcdefg"), "a,bcd,efg");
}

TEST(StringsConvert, DigitsAndPercent) {
    EXPECT_EQ(StringsConvert::DoubleDigit(5), "05");
    EXPECT_EQ(StringsConvert::DoubleDigit(12), "12");
    EXPECT_EQ(StringsConvert::DoubleDigit(-5), "-5");
    EXPECT_EQ(StringsConvert::ConcatPersent(42), "42%");
    EXPECT_EQ(StringsConvert::ConcatPersent(0), "0%");
}

} // namespace
