/*
 * Checks the accumulating timer's alarm and reset rules, and a plain two-variable swap.
 */
#include "ui/Timer.h"

#include "ui/Utilities.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(Timer, FiresOnlyWhenTheSumIsStrictlyAboveTheAlarm) {
    // 1.0, 0.5 and 0.25 are exact in binary floating point, so the sum really equals the alarm on
    // the second tick.
    Timer timer(1.0f);
    EXPECT_FALSE(timer.Tick(0.5f));
    EXPECT_FALSE(timer.Tick(0.5f)) << "exactly at the alarm does not fire";
    EXPECT_TRUE(timer.Tick(0.25f));
    EXPECT_EQ(timer.CurrentTime(), 0.0f) << "the excess is dropped";
    EXPECT_FALSE(timer.Tick(0.75f));
}

TEST(Timer, ClearStartsTheCountAgain) {
    Timer timer(10.0f);
    timer.Tick(9.0f);
    timer.Clear();
    // Without the clear the sum would be 18 and fire; now it is 9, then 10.5.
    EXPECT_FALSE(timer.Tick(9.0f));
    EXPECT_TRUE(timer.Tick(1.5f));
}

TEST(Utilities, SwapValueSwapsTwoVariables) {
    std::string a = "from";
    std::string b = "to";
    Utilities::SwapValue(a, b);
    EXPECT_EQ(a, "to");
    EXPECT_EQ(b, "from");
}

} // namespace
