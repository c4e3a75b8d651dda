#include "runtime/Component.h"
#include "runtime/Image.h"
#include "runtime/Time.h"
#include "runtime/Wait.h"
#include "tests/runtime/RuntimeFixture.h"

#include <cstdint>
#include <vector>

// The window's frame loop sleeps while nothing changes, and still wakes on time for what is due: a routine's
// wait, a frame asked for, and the frames of an animation.
namespace rt::test {
namespace {

// Notes the time at which its routine resumes after a wait.
class Sleeper : public Component {
public:
    explicit Sleeper(float seconds) : seconds_(seconds) {}
    void Start() override { StartRoutine(Sleep()); }
    double resumedAt = -1;

private:
    Routine Sleep()
    {
        co_await Wait::Seconds(seconds_);
        resumedAt = Time::UnscaledTime();
    }
    float seconds_;
};

// Asks for a frame at every whole second, as a clock does, and notes when each comes.
class Ticker : public Component {
public:
    void Update() override
    {
        const auto second = static_cast<std::int64_t>(Time::UnscaledTime());
        if (second != last_) {
            last_ = second;
            ticks.push_back(Time::UnscaledTime());
        }
        Time::RequestFrameWithin(static_cast<double>(second + 1) - Time::UnscaledTime());
    }
    std::vector<double> ticks;

private:
    std::int64_t last_ = -1;
};

// Changes its colour every frame: an animation.
class Pulse : public Component {
public:
    void Update() override { gameObject->GetComponent<Image>()->SetColor({0, 0, 0, ++frames_ % 2 == 0 ? 1.0f : 0.5f}); }

private:
    int frames_ = 0;
};

// Moves in fixed updates, as the win dance does: a frame that falls between two fixed steps changes nothing.
class FixedPulse : public Component {
public:
    void FixedUpdate() override { gameObject->GetComponent<Image>()->SetColor({0, 0, 0, ++steps_ % 2 == 0 ? 1.0f : 0.5f}); }

private:
    int steps_ = 0;
};

class IdleLoopTest : public RuntimeFixture {
protected:
    static constexpr double FRAME = 1.0 / 60;
    std::int64_t FramesOver(double seconds)
    {
        const std::int64_t before = Time::FrameCount();
        engine->RunFor(seconds);
        return Time::FrameCount() - before;
    }
};

TEST_F(IdleLoopTest, AnIdleSceneRunsAFewFramesASecondAndDrawsNone)
{
    MakeImage("Still", MakeCanvas(), {100, 100}, {50, 50});
    engine->RunFor(0.5);
    const int presented = headless->PresentedFrames();
    const std::int64_t frames = FramesOver(3.0);
    // Beside the sleeps, the run's first frame and the frames of a fixed step's time before the first sleep.
    EXPECT_LE(frames, static_cast<std::int64_t>(3.0 / Engine::IDLE_FRAME_SECONDS) + 3);
    EXPECT_EQ(headless->PresentedFrames(), presented);
}

TEST_F(IdleLoopTest, AnAnimationKeepsEveryFrame)
{
    MakeImage("Pulsing", MakeCanvas(), {100, 100}, {50, 50})->AddComponent<Pulse>();
    engine->RunFor(0.5);
    const int presented = headless->PresentedFrames();
    EXPECT_GE(FramesOver(1.0), 59);
    EXPECT_GE(headless->PresentedFrames() - presented, 59);
}

// The frame without a fixed step between two that have one is no reason to sleep: every fixed step is shown.
TEST_F(IdleLoopTest, AnAnimationInFixedUpdatesIsShownAtEveryStep)
{
    MakeImage("Dancing", MakeCanvas(), {100, 100}, {50, 50})->AddComponent<FixedPulse>();
    engine->RunFor(0.5);
    const int presented = headless->PresentedFrames();
    engine->RunFor(1.0);
    EXPECT_GE(headless->PresentedFrames() - presented, static_cast<int>(1.0 / Time::FixedDeltaTime()) - 2);
}

TEST_F(IdleLoopTest, ARoutineWaitAndAnAskedForFrameWakeTheSleepOnTime)
{
    GameObject* canvas = MakeCanvas();
    auto* sleeper = GameObject::Create("Sleeper", canvas)->AddComponent<Sleeper>(0.6f);
    auto* ticker = GameObject::Create("Ticker", canvas)->AddComponent<Ticker>();
    const double start = Time::UnscaledTime();
    engine->RunFor(3.5);
    EXPECT_NEAR(sleeper->resumedAt - start, 0.6, 2 * FRAME);
    ASSERT_GE(ticker->ticks.size(), 4u);
    for (std::size_t i = 1; i < ticker->ticks.size(); ++i) {
        EXPECT_NEAR(ticker->ticks[i], static_cast<double>(static_cast<std::int64_t>(ticker->ticks[i] + FRAME)), FRAME)
            << "tick " << i;
    }
}

} // namespace
} // namespace rt::test
