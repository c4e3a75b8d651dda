/*
 * Runs UIAnimation on the fixture's hand-stepped clock and checks the values it writes to
 * positions, scales, colours and opacity. Animations are either added as components and filled in
 * by hand, or obtained from the static factories, which reuse a live one of the same type. Play
 * starts a run, or its delay, and the stepped frames carry it on. The tests also follow what
 * happens at the end: a callback, a swap of direction, or removal of the component.
 */
#include "UiFixture.h"

#include "runtime/CanvasGroup.h"
#include "runtime/Image.h"
#include "ui/UIAnimation.h"

#include <cmath>

namespace {

class UIAnimationTest : public UiFixture {
protected:
    // Each call makes its own canvas. The Image gives colour animations the graphic they need.
    rt::GameObject* MakeImage(const char* name = "Tweened") {
        rt::GameObject* o = rt::GameObject::Create(name, MakeCanvas());
        o->AddComponent<rt::Image>();
        return o;
    }
};

TEST_F(UIAnimationTest, EasingStylesAndZeroDuration) {
    rt::GameObject* o = MakeImage();
    auto* a = o->AddComponent<UIAnimation>();
    a->duration = 2.0f;
    struct Case {
        UIAnimation::Style style;
        float time;
        float expected;
    };
    // One second of two is t = 0.5. EaseIn cubes it to 0.125, EaseOut gives 1 - 0.125 = 0.875, and
    // a time past the duration is held at 1.
    const Case cases[] = {{UIAnimation::Style::Linear, 1.0f, 0.5f},
                          {UIAnimation::Style::EaseIn, 1.0f, 0.125f},
                          {UIAnimation::Style::EaseOut, 1.0f, 0.875f},
                          {UIAnimation::Style::Linear, 5.0f, 1.0f}};
    for (const Case& c : cases) {
        a->style = c.style;
        EXPECT_FLOAT_EQ(a->GetLerpT(c.time), c.expected);
    }
    a->style = UIAnimation::Style::Custom;
    // The time asked for falls exactly on the middle key, so the result does not depend on how the
    // curve is shaped between keys.
    a->animationCurve = rt::AnimationCurve({{0.0f, 0.0f}, {0.5f, 1.2f}, {1.0f, 1.0f}});
    EXPECT_FLOAT_EQ(a->GetLerpT(1.0f), 1.2f);
    a->fromValue = 10.0f;
    a->toValue = 20.0f;
    // The value is not clamped to the end points: 10 + 1.2 * (20 - 10) = 22.
    EXPECT_FLOAT_EQ(a->GetValue(1.2f), 22.0f) << "a custom curve may overshoot";

    // A zero duration must not divide by zero: one frame takes the object to the end value and
    // calls the callback once.
    a->duration = 0.0f;
    a->style = UIAnimation::Style::Linear;
    a->type = UIAnimation::Type::PositionX;
    int finished = 0;
    a->SetOnAnimationFinished([&](rt::GameObject* obj) {
        EXPECT_EQ(obj, o);
        ++finished;
    });
    a->Play();
    Frames(1);
    EXPECT_FLOAT_EQ(o->Transform().AnchoredPosition().x, 20.0f);
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_EQ(finished, 1);
}

TEST_F(UIAnimationTest, ReverseLoopStartsFromCurrentThenSwingsBetweenStoredValues) {
    rt::GameObject* o = MakeImage();
    o->Transform().SetAnchoredPosition({0, 40});
    // This form takes no start value; Play reads it from the object, so fromValue becomes 40
    // before a frame has run.
    UIAnimation* a = UIAnimation::PositionY(&o->Transform(), 100.0f, 0.5f);
    a->loopType = UIAnimation::LoopType::Reverse;
    a->Play();
    EXPECT_FLOAT_EQ(a->fromValue, 40.0f);
    Seconds(0.5);
    EXPECT_NEAR(o->Transform().AnchoredPosition().y, 100.0f, 0.01f);
    // At the turn the end points are swapped and the current position is no longer read, so later
    // runs swing between the stored 100 and 40.
    EXPECT_FALSE(a->useCurrentFrom);
    EXPECT_FLOAT_EQ(a->fromValue, 100.0f);
    EXPECT_FLOAT_EQ(a->toValue, 40.0f);
    Seconds(0.25);
    // Halfway back from 100 to 40 is 70. At an even pace one frame covers 60 / 30 = 2 units, so
    // the tolerance allows about a frame of slip.
    EXPECT_NEAR(o->Transform().AnchoredPosition().y, 70.0f, 2.5f);
    Seconds(0.25);
    EXPECT_NEAR(o->Transform().AnchoredPosition().y, 40.0f, 0.01f);
    EXPECT_TRUE(a->IsPlaying()) << "a loop never ends by itself";
}

TEST_F(UIAnimationTest, FactoryReusesLiveComponentAndDestroyOnFinishRemovesIt) {
    rt::GameObject* o = MakeImage();
    UIAnimation* first = UIAnimation::ScaleX(&o->Transform(), 0.5f, 2.0f, 0.2f);
    UIAnimation* second = UIAnimation::ScaleX(&o->Transform(), 3.0f, 0.2f);
    // The factory looks for a live animation of the same type on the object and updates it, so two
    // ScaleX animations do not compete for one value.
    EXPECT_EQ(first, second);
    EXPECT_TRUE(second->useCurrentFrom);
    EXPECT_FLOAT_EQ(second->toValue, 3.0f);
    EXPECT_FLOAT_EQ(second->fromValue, 0.5f) << "the short form leaves the start value alone";
    EXPECT_TRUE(second->destroyOnFinish);
    EXPECT_NE(UIAnimation::ScaleY(&o->Transform(), 1.0f, 0.2f), first) << "another type gets its own component";

    first->Play();
    // Outlasts the 0.2 second run, so the component removes itself. The pointers first and second
    // must not be used after this.
    Seconds(0.3);
    EXPECT_FLOAT_EQ(o->Transform().LocalScale().x, 3.0f);
    EXPECT_EQ(UIAnimation::GetAnimation(o, UIAnimation::Type::ScaleX), nullptr);
    // Once the old component is gone, the factory has to make a new one.
    EXPECT_NE(UIAnimation::ScaleX(&o->Transform(), 1.0f, 0.2f), nullptr);
}

TEST_F(UIAnimationTest, AlphaAddsAnOpacityGroupAndRemovesItWithTheAnimation) {
    rt::GameObject* o = MakeImage();
    UIAnimation* a = UIAnimation::Alpha(o, 1.0f, 0.0f, 0.4f);
    a->Play();
    auto* group = o->GetComponent<rt::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    // The added group lets pointer input through while the object fades.
    EXPECT_FALSE(group->BlocksRaycasts());
    Seconds(0.2);
    EXPECT_NEAR(group->Alpha(), 0.5f, 0.05f);
    // Brings the total to 0.5 seconds, past the 0.4 second run, so the group goes together with
    // the animation that added it.
    Seconds(0.3);
    EXPECT_EQ(o->GetComponent<rt::CanvasGroup>(), nullptr);

    // A group the object had already stays.
    rt::GameObject* own = MakeImage("OwnGroup");
    own->AddComponent<rt::CanvasGroup>();
    UIAnimation::Alpha(own, 0.0f, 0.1f)->Play();
    Seconds(0.2);
    ASSERT_NE(own->GetComponent<rt::CanvasGroup>(), nullptr);
    EXPECT_FLOAT_EQ(own->GetComponent<rt::CanvasGroup>()->Alpha(), 0.0f);
}

TEST_F(UIAnimationTest, ColorNeedsAGraphicAndDelayWaitsBeforeEachRun) {
    rt::GameObject* bare = rt::GameObject::Create("Bare", MakeCanvas());
    auto* broken = bare->AddComponent<UIAnimation>();
    broken->type = UIAnimation::Type::Color;
    broken->duration = 1.0f;
    // Without a graphic to colour, Play does not start and logs a line holding both the type and
    // the object's name.
    broken->Play();
    EXPECT_FALSE(broken->IsPlaying());
    ASSERT_FALSE(logLines.empty());
    EXPECT_NE(logLines.back().find("Color"), std::string::npos);
    EXPECT_NE(logLines.back().find("Bare"), std::string::npos);

    rt::GameObject* o = MakeImage();
    auto* image = o->GetComponent<rt::Image>();
    UIAnimation* a = UIAnimation::Color(image, rt::Color::White(), rt::Color::Black(), 0.5f);
    a->startDelay = 0.5f;
    a->startOnFirstFrame = true;
    a->Play();
    EXPECT_EQ(image->GetColor(), rt::Color::White());
    // Still inside the 0.5 second delay: IsPlaying stays false while waiting, although Play was
    // called.
    Seconds(0.4);
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_EQ(image->GetColor(), rt::Color::White());
    // Now 0.85 seconds in, about 0.35 into the fade. The next step goes to 1.35, past the end at
    // 1.0.
    Seconds(0.45);
    EXPECT_TRUE(a->IsPlaying());
    EXPECT_LT(image->GetColor().r, 0.9f);
    Seconds(0.5);
    EXPECT_EQ(image->GetColor(), rt::Color::Black());
}

TEST_F(UIAnimationTest, ByIdOperationsAndPlayOnStart) {
    rt::GameObject* o = MakeImage();
    auto* x = o->AddComponent<UIAnimation>();
    x->id = "intro";
    x->type = UIAnimation::Type::PositionX;
    x->toValue = 50.0f;
    x->duration = 1.0f;
    auto* r = o->AddComponent<UIAnimation>();
    r->id = "intro";
    r->type = UIAnimation::Type::RotationZ;
    r->toValue = 90.0f;
    r->duration = 1.0f;
    auto* other = o->AddComponent<UIAnimation>();
    other->id = "outro";
    other->type = UIAnimation::Type::Width;
    other->duration = 1.0f;
    other->playOnStart = true;
    EXPECT_EQ(UIAnimation::GetAnimationsById(o, "intro").size(), 2u);
    EXPECT_EQ(UIAnimation::GetAnimation(o, UIAnimation::Type::RotationZ), r);

    // playOnStart takes effect when the component starts, which needs a frame; the other two wait
    // for an explicit Play.
    Frames(1);
    EXPECT_TRUE(other->IsPlaying());
    EXPECT_FALSE(x->IsPlaying());
    UIAnimation::PlayAllById(o, "intro");
    EXPECT_TRUE(x->IsPlaying() && r->IsPlaying());
    Seconds(0.5);
    UIAnimation::StopAllById(o, "intro");
    const float stoppedAt = o->Transform().LocalRotationZ();
    Seconds(0.5);
    EXPECT_FLOAT_EQ(o->Transform().LocalRotationZ(), stoppedAt);
    // By now the third animation has run for about its full second, so it may be just before or
    // just after its end. Stopping the "intro" pair must not have cut it short.
    EXPECT_TRUE(other->IsPlaying() || other->elapsedTime >= 1.0f);

    UIAnimation::DestroyAllAnimations(o);
    // The removal is checked after a frame, not straight after the call.
    Frames(1);
    EXPECT_TRUE(o->GetComponents<UIAnimation>().empty());
}

} // namespace
