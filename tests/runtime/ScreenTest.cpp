/*
 * Checks what Screen reports and changes through the fixture's headless window, along with delayed
 * destruction in scaled time and the arithmetic of animation curves. The Screen functions are
 * static, yet their answers follow the headless backend: a resize or a new safe area shows in the
 * next query without a frame being stepped. The curve test needs no engine.
 */
#include "RuntimeFixture.h"

#include "runtime/AnimationCurve.h"
#include "runtime/Screen.h"

namespace rt::test {
namespace {

using ScreenTest = RuntimeFixture;

TEST_F(ScreenTest, DeviceOrientationFollowsWindowShapeUnlessOverridden)
{
    EXPECT_EQ(Screen::Width(), 1000);
    EXPECT_EQ(Screen::Height(), 2000);
    EXPECT_EQ(Screen::GetDeviceOrientation(), DeviceOrientation::Portrait);
    headless->Resize({2000, 1000});
    EXPECT_EQ(Screen::GetDeviceOrientation(), DeviceOrientation::LandscapeLeft);
    // The override hides the window's shape until nullopt lifts it again.
    Screen::SetDeviceOrientationOverride(DeviceOrientation::FaceUp);
    EXPECT_EQ(Screen::GetDeviceOrientation(), DeviceOrientation::FaceUp);
    Screen::SetDeviceOrientationOverride(std::nullopt);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeLeft);
}

TEST_F(ScreenTest, RequestedOrientationTurnsTheWindowOnlyWhenItsShapeDiffers)
{
    struct Case {
        ScreenOrientation request;
        Vector2 expectedSize;
    };
    const Case cases[] = {
        {ScreenOrientation::Portrait, {1000, 2000}},
        {ScreenOrientation::LandscapeLeft, {2000, 1000}},
        {ScreenOrientation::LandscapeRight, {2000, 1000}},
        {ScreenOrientation::PortraitUpsideDown, {1000, 2000}},
        {ScreenOrientation::AutoRotation, {1000, 2000}},
    };
    // The window carries over from case to case, so their order matters: it turns wide for
    // LandscapeLeft, is already wide for LandscapeRight, and turns back for PortraitUpsideDown.
    for (const Case& c : cases) {
        Screen::SetOrientation(c.request);
        EXPECT_EQ(Screen::Size(), c.expectedSize) << static_cast<int>(c.request);
    }
    Screen::SetTurnWindowOnRequest(false);
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Screen::Size(), (Vector2{1000, 2000}));
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeLeft) << "the request is still what the screen reports";
}

TEST_F(ScreenTest, SafeAreaComesFromTheBackend)
{
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 1000, 2000}));
    headless->SetSafeArea({0, 60, 1000, 1880});
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 60, 1000, 1880}));
}

TEST_F(ScreenTest, DelayedDestroyWaitsScaledSeconds)
{
    GameObject* o = GameObject::Create("Effect");
    GameObject::Destroy(o, 0.5f);
    Ref<GameObject> ref(o);
    // Thirty frames of 1/60 s make up the 0.5 s, so the object must outlive frame 29 and be gone
    // after the next.
    engine->StepFrames(29);
    EXPECT_TRUE(ref);
    engine->StepFrames(1);
    EXPECT_FALSE(ref);
}

TEST(AnimationCurveTest, EvaluatesKeysAndHoldsEnds)
{
    const AnimationCurve linear = AnimationCurve::Linear(0, 0, 1, 2);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    // The first key leaves with slope 4: at 0.6 the cubic takes 0.648 from the end value and 4 x
    // 0.096 from the slope, 1.032 in all.
    const AnimationCurve overshoot({{0, 0, 0, 4}, {1, 1, 0, 0}});
    EXPECT_FLOAT_EQ(linear.Evaluate(0.25f), 0.5f);
    // 3t² - 2t³ at 0.25 is 0.1875 - 0.03125.
    EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(ease.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(ease.Evaluate(3), 1);
    EXPECT_GT(overshoot.Evaluate(0.6f), 1.0f) << "a steep start overshoots, which custom easing may want";
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0);
}

} // namespace
} // namespace rt::test
