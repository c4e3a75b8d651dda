/*
 * Checks that LocalDate parses only strictly written, existing days and that an override replaces
 * today's date until it is cleared.
 */
#include "persistence/LocalDate.h"

#include <gtest/gtest.h>

namespace {

TEST(LocalDateTest, ParseTakesOnlyRealDaysWrittenInFull) {
    EXPECT_EQ(LocalDate::Parse("2026-03-15"), (LocalDate{2026, 3, 15}));
    EXPECT_EQ(LocalDate::Parse("2024-02-29"), (LocalDate{2024, 2, 29}));
    // Padding, digits, ranges and leap years are tested: 2100 divides by 100 but not by 400, so it
    // has no 29 February.
    for (const char* bad : {"2026-3-15", "2026-02-29", "2100-02-29", "2026-13-01", "2026-04-31", "2026-00-10",
                            "15.03.2026", "2026-03-1x", "", "+202-03-15"})
        EXPECT_FALSE(LocalDate::Parse(bad).has_value()) << bad;
}

TEST(LocalDateTest, AnOverrideFixesToday) {
    LocalDate::SetOverride(LocalDate{2026, 3, 15});
    EXPECT_EQ(LocalDate::Today(), (LocalDate{2026, 3, 15}));
    LocalDate::SetOverride(std::nullopt);
    EXPECT_NE(LocalDate::Today().year, 0);
}

} // namespace
