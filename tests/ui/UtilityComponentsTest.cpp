/*
 * Exercises small helper components by stepping the clock to either side of a deadline and looking
 * at the result. Each test builds its own objects, and time adds up across the Seconds calls
 * within it. The scheduling and back-key tests also show that nothing happens too early.
 */
#include "UiFixture.h"

#include "runtime/Text.h"
#include "ui/BlinkTextEffect.h"
#include "ui/DestroyByTime.h"
#include "ui/FPSDisplay.h"
#include "ui/QuitGame.h"
#include "ui/Timer.h"

namespace {

using UtilityComponentsTest = UiFixture;

// A component with nothing of its own, to schedule on.
struct Host : rt::Component {};

TEST_F(UtilityComponentsTest, ScheduleRunsLaterOnAnActiveObjectAndDropsTheTaskOtherwise) {
    rt::GameObject* o = rt::GameObject::Create("Host");
    auto* host = o->AddComponent<Host>();
    int ran = 0;
    Timer::Schedule(host, 0.5f, [&] { ++ran; });
    EXPECT_EQ(Timer::ScheduledBehaviour(), host);
    Seconds(0.4);
    EXPECT_EQ(ran, 0);
    Seconds(0.2);
    EXPECT_EQ(ran, 1);

    o->SetActive(false);
    // Being active is checked at the moment of scheduling. Switching the object on again right
    // after does not bring the task back.
    Timer::Schedule(host, 0.1f, [&] { ++ran; });
    o->SetActive(true);
    Seconds(0.3);
    EXPECT_EQ(ran, 1) << "scheduled while inactive: dropped";

    Timer::Schedule(host, 0.3f, [&] { ++ran; });
    Seconds(0.1);
    // No frame runs between switching off and on, yet the waiting task is lost: the deactivation
    // itself cancels it.
    o->SetActive(false);
    o->SetActive(true);
    Seconds(0.5);
    EXPECT_EQ(ran, 1) << "deactivated before the delay ran out";
}

TEST_F(UtilityComponentsTest, DestroyByTimeDestroysOrHidesOnItsClock) {
    rt::GameObject* doomed = rt::GameObject::Create("Doomed");
    doomed->AddComponent<DestroyByTime>()->SetTime(1.0f);
    // The reference turns false once the object is destroyed, so the test can ask without touching
    // the dead pointer.
    rt::Ref<rt::GameObject> doomedRef(doomed);
    rt::GameObject* hidden = rt::GameObject::Create("Hidden");
    auto* hider = hidden->AddComponent<DestroyByTime>();
    hider->hideObject = true;
    hider->destroyTime = 0.5f;
    Seconds(0.45);
    EXPECT_TRUE(hidden->ActiveSelf());
    Seconds(0.1);
    EXPECT_FALSE(hidden->ActiveSelf());
    // Hiding also sets the clock back to zero, so an object shown again gets its full time.
    EXPECT_FLOAT_EQ(hider->elapsedTime, 0.0f);
    EXPECT_TRUE(doomedRef);
    // Total time is now about 1.05 seconds, past the one second limit of the destroyed object.
    Seconds(0.5);
    EXPECT_FALSE(doomedRef);
}

TEST_F(UtilityComponentsTest, BlinkFadesTheLabelDownAndBackUp) {
    rt::GameObject* o = rt::GameObject::Create("Blink", MakeCanvas());
    auto* text = o->AddComponent<rt::Text>();
    text->SetColor({1.0f, 0.5f, 0.0f, 1.0f});
    auto* blink = o->AddComponent<BlinkTextEffect>();
    blink->speed_magic_number = 2.0f;
    // At speed 2 the alpha loses 2 per second, so it falls from 1 to 0.5 here. The next half
    // second takes it to 0 and back up to 0.5, with the direction turned round.
    Seconds(0.25);
    EXPECT_EQ(blink->fade_direction, -1);
    EXPECT_NEAR(text->GetColor().a, 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(text->GetColor().g, 0.5f) << "only the alpha changes";
    Seconds(0.5);
    EXPECT_EQ(blink->fade_direction, 1);
    EXPECT_NEAR(text->GetColor().a, 0.5f, 0.1f);
}

TEST_F(UtilityComponentsTest, FpsDisplayFormatsTheSmoothedFrameTime) {
    EXPECT_EQ(FPSDisplay::Format(1.0f / 60.0f), "16.7 ms (60 fps)");
    EXPECT_EQ(FPSDisplay::Format(0.05f), "50.0 ms (20 fps)");
    rt::GameObject* o = rt::GameObject::Create("FPS", MakeCanvas());
    auto* fps = o->AddComponent<FPSDisplay>();
    // The frame time is smoothed, so it needs many frames to settle near 1/60 second.
    Seconds(3.0);
    EXPECT_NEAR(fps->deltaTime, 1.0f / 60.0f, 0.001f);
    EXPECT_EQ(fps->Label()->GetText(), "16.7 ms (60 fps)");
    // The font size follows the screen height, with whole-number division: 1920 / 50 is 38.
    EXPECT_EQ(fps->Label()->FontSize(), 1920 / 50);
}

TEST_F(UtilityComponentsTest, QuitGameQuitsOnTheBackKey) {
    rt::GameObject::Create("Quit")->AddComponent<QuitGame>();
    Frames(2);
    EXPECT_FALSE(engine->QuitRequested());
    PressBack();
    EXPECT_TRUE(engine->QuitRequested());
}

} // namespace
