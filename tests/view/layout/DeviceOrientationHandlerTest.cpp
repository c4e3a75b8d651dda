/*
 * Checks how DeviceOrientationHandler turns the device's position and the orientation setting into
 * events and a requested screen orientation. Tests choose the window and the device position
 * first, then StartHandler attaches its listeners and runs one frame, so the opening event is
 * recorded too. Stepping 1.1 seconds outlasts the handler's settle time, after which the next turn
 * is taken at once. The last test looks at OrientationSubscription when the handler is replaced.
 */
#include "LayoutFixture.h"
#include "runtime/Time.h"
#include "view/layout/OrientationSubscription.h"

#include <vector>

namespace {

using rt::DeviceOrientation;

class DeviceOrientationHandlerTest : public LayoutFixture {
protected:
    // Starts the handler and records every event it raises from then on.
    void StartHandler()
    {
        DeviceOrientationHandler* h = Handler();
        // The listeners join between the handler's creation and its first frame. Added after the
        // frame, they would miss the opening event that the counts in the tests include.
        h->OnDeviceOrientationChanged.AddListener([this](DeviceOrientation o) { devices.push_back(o); });
        h->OnScreenOrientationChanged.AddListener([this](rt::ScreenOrientation) { ++screens; });
        h->OnVerticalOrientationChanged.AddListener([this](bool v) { verticals.push_back(v); });
        h->OnVerticalOrientationWin.AddListener([this](bool) { ++wins; });
        engine->StepFrames(1);
    }

    std::vector<DeviceOrientation> devices;
    std::vector<bool> verticals;
    int screens = 0;
    int wins = 0;
};

TEST_F(DeviceOrientationHandlerTest, DeviceLyingFlatAtStartGivesPortrait)
{
    StartEngine({1080, 1920});
    // Face up is neither portrait nor landscape, so the handler has to fall back on a direction of
    // its own.
    Device(DeviceOrientation::FaceUp);
    StartHandler();
    EXPECT_EQ(Handler()->currentOrientation, DeviceOrientation::Portrait);
    EXPECT_TRUE(Handler()->isVertical);
    EXPECT_EQ(verticals, std::vector<bool>{true});
    // Lying flat stays ignored once the settle time has passed.
    engine->StepSeconds(2, FRAME);
    // The one entry is the opening event; two more seconds of lying flat added none.
    EXPECT_EQ(devices.size(), 1u);
}

TEST_F(DeviceOrientationHandlerTest, SecondTurnWithinTheSettleTimeWaitsForIt)
{
    StartEngine({1080, 1920});
    Device(DeviceOrientation::Portrait);
    StartHandler();
    // Lets the settle time that began at the start run out, so that the next turn is accepted
    // within a single frame.
    engine->StepSeconds(1.1, FRAME);

    Device(DeviceOrientation::LandscapeLeft);
    engine->StepFrames(1);
    EXPECT_EQ(Handler()->currentOrientation, DeviceOrientation::LandscapeLeft);
    EXPECT_FALSE(Handler()->isVertical);

    // Turned back one frame after the accepted turn. Half a second later the old orientation still
    // holds; another 0.6 brings the wait to 1.1 seconds and the turn goes through without a new
    // device change.
    Device(DeviceOrientation::Portrait);
    engine->StepSeconds(0.5, FRAME);
    EXPECT_EQ(Handler()->currentOrientation, DeviceOrientation::LandscapeLeft);
    engine->StepSeconds(0.6, FRAME);
    EXPECT_EQ(Handler()->currentOrientation, DeviceOrientation::Portrait);
    // Start, turn and turn back make three events of each kind; the held turn is reported once,
    // when it takes effect.
    EXPECT_EQ(verticals, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(screens, 3);
    EXPECT_EQ(wins, 3);
}

// A full-screen ad or a coffee break stops the game's clock; the device still turns, and the layout behind them
// must follow each turn, not only the first one.
TEST_F(DeviceOrientationHandlerTest, TurnsAreFollowedWhileTheGameClockStandsStill)
{
    StartEngine({1080, 1920});
    Device(DeviceOrientation::Portrait);
    StartHandler();
    engine->StepSeconds(1.1, FRAME);

    // The first turn would pass anyway, as its settle time ran out before the clock stopped. The
    // second one proves that the wait is not measured in scaled time, which stands still here.
    rt::Time::SetTimeScale(0);
    Device(DeviceOrientation::LandscapeLeft);
    engine->StepSeconds(1.1, FRAME);
    Device(DeviceOrientation::Portrait);
    engine->StepSeconds(1.1, FRAME);
    // Copied while the clock still stands. The scale is global, so it goes back to 1 before the
    // checks and later steps run normally.
    const DeviceOrientation paused = Handler()->currentOrientation;
    rt::Time::SetTimeScale(1);

    EXPECT_EQ(paused, DeviceOrientation::Portrait);
    EXPECT_EQ(verticals, (std::vector<bool>{true, false, true}));
}

TEST_F(DeviceOrientationHandlerTest, SwitchingFromAutoToPortraitTurnsTheScreenOnce)
{
    StartEngine({1920, 1080});
    Device(DeviceOrientation::LandscapeRight);
    StartHandler();
    EXPECT_FALSE(Handler()->isVertical);
    EXPECT_EQ(rt::Screen::RequestedOrientation(), rt::ScreenOrientation::LandscapeRight);
    engine->StepSeconds(1.1, FRAME);
    // Forgets the opening events, so that the lists below hold just what the switch causes.
    devices.clear();
    verticals.clear();

    // Nothing tells the handler about the new setting; it has to notice while frames are stepped.
    // The device itself stays in landscape.
    settings->orientationType = GameSettings::OrientationType::Portrait;
    engine->StepSeconds(2, FRAME);
    EXPECT_EQ(rt::Screen::RequestedOrientation(), rt::ScreenOrientation::Portrait);
    // The handler reports upside-down portrait while the screen is asked for plain portrait. Both
    // are vertical, and the single entries show that the difference doesn't set off a second turn.
    EXPECT_EQ(Handler()->currentOrientation, DeviceOrientation::PortraitUpsideDown);
    EXPECT_TRUE(Handler()->isVertical);
    EXPECT_EQ(devices, std::vector<DeviceOrientation>{DeviceOrientation::PortraitUpsideDown});
    EXPECT_EQ(verticals, std::vector<bool>{true});
    // The window turned with the screen.
    EXPECT_LT(rt::Screen::Width(), rt::Screen::Height());
}

TEST_F(DeviceOrientationHandlerTest, AutomaticModeFollowsEitherLandscapeSide)
{
    StartEngine({1920, 1080});
    for (DeviceOrientation side : {DeviceOrientation::LandscapeLeft, DeviceOrientation::LandscapeRight}) {
        Device(side);
        // existing() looks without creating, so the handler is made in the first pass, after the
        // device position is set. The second pass turns that same handler to the other side.
        if (DeviceOrientationHandler::existing() == nullptr) {
            StartHandler();
        }
        engine->StepSeconds(1.1, FRAME);
        EXPECT_EQ(Handler()->currentOrientation, side);
        EXPECT_FALSE(Handler()->isVertical);
        // The two enums are different types, so their numbers are compared; this relies on the
        // landscape values matching in both.
        EXPECT_EQ(static_cast<int>(rt::Screen::RequestedOrientation()), static_cast<int>(side));
    }
}

TEST_F(DeviceOrientationHandlerTest, FixedLandscapeIgnoresTheDevice)
{
    StartEngine({1080, 1920});
    // Set before the handler starts, so the fixed mode already decides the opening orientation,
    // against both the portrait window and the portrait device.
    settings->orientationType = GameSettings::OrientationType::LandSpace;
    Device(DeviceOrientation::Portrait);
    StartHandler();
    engine->StepSeconds(2, FRAME);
    EXPECT_EQ(Handler()->currentOrientation, DeviceOrientation::LandscapeLeft);
    EXPECT_EQ(rt::Screen::RequestedOrientation(), rt::ScreenOrientation::LandscapeLeft);
    EXPECT_GT(rt::Screen::Width(), rt::Screen::Height());
    EXPECT_EQ(devices.size(), 1u);
}

} // namespace

// A layout dropped while a new handler has not started yet must leave that handler, and a layout that joined
// the old handler must not take a listener away from the new one.
TEST_F(DeviceOrientationHandlerTest, SubscriptionsOutliveAReplacedHandlerCleanly)
{
    StartEngine({1080, 1920});
    Device(DeviceOrientation::Portrait);
    SmartOrientation::OrientationSubscription onOld;
    onOld.Subscribe([](bool) {});
    engine->StepFrames(1);
    // Immediate destruction lets the next Handler() call make a new one in the same frame, while
    // onOld is still registered with the old one.
    rt::GameObject::DestroyImmediate(Handler()->gameObject);

    DeviceOrientationHandler* fresh = Handler();
    int keptCalls = 0;
    fresh->OnVerticalOrientationChanged.AddListener([&keptCalls](bool) { ++keptCalls; });
    int droppedCalls = 0;
    {
        // The scope ends without a frame in between, so this subscription is dropped before the
        // new handler has started.
        SmartOrientation::OrientationSubscription dropped;
        dropped.Subscribe([&droppedCalls](bool) { ++droppedCalls; });
    }
    onOld.Unsubscribe();

    // Raises the event directly, without a frame. One kept call shows that neither unsubscribing
    // removed the listener added straight to the new handler.
    fresh->ApplyOrientation(DeviceOrientation::LandscapeLeft);
    EXPECT_EQ(droppedCalls, 0);
    EXPECT_EQ(keptCalls, 1);
}
