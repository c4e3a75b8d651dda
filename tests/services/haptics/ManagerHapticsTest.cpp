/*
 * Checks which vibration call reaches the device on different Android levels, when none may reach
 * it, and how a pattern is spread over time. The manager gets its vibrator from a factory, and the
 * fixture's factory supplies one that writes each call down as text, so a run of calls is compared
 * as one list. The system's description has to be overridden before Init, as AllFourOn does. The
 * pattern test goes past the manager and drives the player directly.
 */
#include "runtime/Time.h"
#include "runtime/platform/Device.h"
#include "services/haptics/HapticsPlayer.h"
#include "services/haptics/ManagerHaptics.h"
#include "tests/services/support/OutsideFixture.h"

namespace {

// The start of a line names the overload used: "old" for plain durations and patterns, "effect"
// for effect objects, "default" for the system's own buzz.
class RecordingVibrator : public IVibrator {
public:
    bool HasVibrator() override { return present; }
    void Vibrate(long milliseconds) override { calls.push_back("old " + std::to_string(milliseconds)); }
    void Vibrate(const std::vector<long>& pattern, int repeat) override {
        calls.push_back("old pattern " + Text(pattern) + " repeat " + std::to_string(repeat));
    }
    void Vibrate(const VibrationEffect& effect) override {
        calls.push_back(std::string(effect.kind == VibrationEffect::Kind::OneShot ? "effect one shot " : "effect waveform ") +
                        Text(effect.timings) + " amplitude " + std::to_string(effect.amplitude) + " repeat " +
                        std::to_string(effect.repeat));
    }
    void DefaultVibration() override { calls.push_back("default"); }

    // Joins the values with commas and puts none before the first, so 0, 50, 50, 50 becomes
    // "0,50,50,50" and an empty list an empty text.
    static std::string Text(const std::vector<long>& values) {
        std::string text;
        for (long v : values)
            text += (text.empty() ? "" : ",") + std::to_string(v);
        return text;
    }

    bool present = true;
    std::vector<std::string> calls;
};

class ManagerHapticsTest : public OutsideFixture {
protected:
    void SetUp() override {
        OutsideFixture::SetUp();
        // The manager owns the vibrator and the fixture keeps a plain pointer to the newest one.
        // The factory captures the fixture, so TearDown has to remove it before the fixture is
        // gone.
        ManagerHaptics::SetVibratorFactory([this] {
            auto owned = std::make_unique<RecordingVibrator>();
            vibrator = owned.get();
            return owned;
        });
    }
    void TearDown() override {
        ManagerHaptics::SetVibratorFactory({});
        ManagerHaptics::Reset();
        rt::platform::Device::SetOperatingSystemOverride(std::nullopt);
        OutsideFixture::TearDown();
    }

    // Init brings in a new recorder, so the result holds the calls of this round and none from an
    // earlier one.
    std::vector<std::string> AllFourOn(const std::string& system) {
        rt::platform::Device::SetOperatingSystemOverride(system);
        ManagerHaptics::Init();
        ManagerHaptics::VibratePop();
        ManagerHaptics::VibratePeek();
        ManagerHaptics::VibrateNope();
        ManagerHaptics::Vibrate();
        return vibrator->calls;
    }

    RecordingVibrator* vibrator = nullptr;
};

TEST_F(ManagerHapticsTest, TheApiLevelComesFromTheSystemsDescription) {
    // The level is the whole number after "API-". Digits elsewhere do not count, as in the Debian
    // text, and a missing or half-numeric level such as "3x" gives 0, not 3.
    const std::pair<const char*, int> cases[] = {
        {"Android OS 11 / API-30 (RP1A.200720.012)", 30},
        {"Android OS 7.1.2 / API-25 (N2G47H)", 25},
        {"Linux 6.1.0-18-amd64 (Debian GNU/Linux 12 (bookworm))", 0},
        {"Android OS / API-", 0},
        {"Android OS / API-3x", 0},
    };
    for (const auto& [system, level] : cases) {
        rt::platform::Device::SetOperatingSystemOverride(std::string(system));
        EXPECT_EQ(ManagerHaptics::AndroidVersion(), level) << system;
    }
}

TEST_F(ManagerHapticsTest, Level30UsesEffectsAndLevel25TheOldCalls) {
    ManagerSave::SetBool("haptics", true, true);
    // The pattern alternates pause and pulse: no wait, 50 ms on, 50 off, 50 on. On Android a
    // repeat of -1 plays it once and an amplitude of -1 leaves the strength to the device.
    EXPECT_EQ(AllFourOn("Android OS 11 / API-30"),
              (std::vector<std::string>{"effect one shot 50 amplitude -1 repeat -1",
                                        "effect one shot 100 amplitude -1 repeat -1",
                                        "effect waveform 0,50,50,50 amplitude -1 repeat -1", "default"}));
    EXPECT_EQ(AllFourOn("Android OS 7.1.2 / API-25"),
              (std::vector<std::string>{"old 50", "old 100", "old pattern 0,50,50,50 repeat -1", "default"}));
}

TEST_F(ManagerHapticsTest, NothingVibratesWithTheSwitchOffOrWithoutAVibrator) {
    // The haptics switch has not been set in this test, and unset counts as off.
    EXPECT_TRUE(AllFourOn("Android OS 11 / API-30").empty());
    ManagerSave::SetBool("haptics", true, true);
    ManagerHaptics::Init();
    // Changed after Init, so the manager has to ask the vibrator itself and not rely on an answer
    // from its start.
    vibrator->present = false;
    EXPECT_FALSE(ManagerHaptics::HasVibrator());
    ManagerHaptics::VibratePop();
    ManagerHaptics::Vibrate();
    EXPECT_TRUE(vibrator->calls.empty());
}

// The desktop's rumble plays a pattern's pulses at their times, in real time, without holding a frame.
TEST_F(ManagerHapticsTest, APatternsPulsesComeAtTheirTimes) {
    HapticsPlayer* player = HapticsPlayer::Create();
    std::vector<std::pair<long, double>> pulses;
    // Pauses and pulses take turns: 50 ms at once, then after a pause of 100 ms another of 70. The
    // second is due 0 + 50 + 100 = 150 ms after the start.
    player->Play({0, 50, 100, 70}, [&pulses](long ms) { pulses.emplace_back(ms, rt::Time::UnscaledTime()); });
    engine->StepFrames(1);
    ASSERT_EQ(pulses.size(), 1u);
    EXPECT_EQ(pulses[0].first, 50);
    // At about 100 ms the second pulse is not yet due; the next step passes 150 ms.
    engine->StepSeconds(0.1);
    EXPECT_EQ(pulses.size(), 1u);
    engine->StepSeconds(0.1);
    ASSERT_EQ(pulses.size(), 2u);
    EXPECT_EQ(pulses[1].first, 70);
    // Pulses begin on frames, so the distance may differ from 0.15 seconds by a few frames'
    // length.
    EXPECT_NEAR(pulses[1].second - pulses[0].second, 0.15, 0.04);
}

} // namespace
