/*
 * Checks frame time statistics at two levels: first on a filled-in set of times, where the nearest
 * rank picks an actual sample, then through automation scripts run against a live engine. The
 * script test depends on call order, since each report covers the frames since the one before.
 */
#include "RuntimeFixture.h"

#include "runtime/AutomationDriver.h"
#include "runtime/FrameTimes.h"
#include "runtime/Text.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

namespace rt::test {
namespace {

TEST(FrameTimesTest, LongestAndPercentileByNearestRank)
{
    FrameTimes none;
    EXPECT_EQ(none.Longest(), 0.0);
    EXPECT_EQ(none.Percentile(0.99), 0.0);

    FrameTimes times;
    // 1 ms to 100 ms, shuffled: the 99th percentile of 100 frames is the 99th smallest.
    for (int i = 0; i < 100; ++i) {
        // 37 shares no factor with 100, so the products modulo 100 hit each of 0 to 99 once: i =
        // 0, 1, 2, 3 give 1, 38, 75, 12 ms.
        times.Add(((i * 37) % 100 + 1) / 1000.0);
    }
    EXPECT_DOUBLE_EQ(times.Longest(), 0.100);
    EXPECT_DOUBLE_EQ(times.Percentile(0.99), 0.099);
    EXPECT_DOUBLE_EQ(times.Percentile(0.5), 0.050);
    EXPECT_DOUBLE_EQ(times.Percentile(0.0), 0.001);
    EXPECT_DOUBLE_EQ(times.Percentile(1.0), 0.100);
}

class FrameTimesDriverTest : public RuntimeFixture {};

// Only frames that showed something count, and the command starts a new count.
TEST_F(FrameTimesDriverTest, DriverCountsShownFramesAndStartsAfresh)
{
    Text* label = GameObject::Create("Label", MakeCanvas())->AddComponent<Text>();
    engine->StepFrames(1);
    const auto run = [this](const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(AutomationDriver::RunScript(*engine, in, out, err), 0) << err.str();
        return out.str();
    };
    // Discards the count that includes the label's first frame, so the next report covers five
    // unchanged frames and reads 0.
    run("frametimes\n");
    EXPECT_EQ(run("frames 5\nframetimes\n"), "frames 5\nframetimes 0 frames, longest 0.0 ms, 99th percentile 0.0 ms\n");
    label->SetText("changed");
    const std::string shown = run("frames 5\nframetimes\n");
    EXPECT_TRUE(std::regex_match(shown, std::regex("frames 5\nframetimes 1 frames, longest [0-9]+\\.[0-9] ms, "
                                                   "99th percentile [0-9]+\\.[0-9] ms\n")))
        << shown;
}

} // namespace
} // namespace rt::test
