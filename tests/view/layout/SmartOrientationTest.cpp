/*
 * Checks how layout components react to screen shape, device turns, safe areas and changed
 * settings. The engine tests build a small object tree, fill in the component's fields before the
 * first frame and then step time. Turns are made by overriding the device position and waiting 1.1
 * seconds, longer than the handler's settle time. The results are read from transforms, sprites,
 * active flags or recorders standing in for collaborators.
 */
#include "LayoutFixture.h"

#include "runtime/Canvas.h"
#include "runtime/CanvasScaler.h"
#include "runtime/LayoutElement.h"
#include "runtime/platform/LogCapture.h"
#include "runtime/Image.h"
#include "runtime/Sprite.h"
#include "view/layout/AdjustRectTransformForSafeArea.h"
#include "view/layout/BackGround.h"
#include "view/layout/ICardScaler.h"
#include "view/layout/LayoutSupportDisplay.h"
#include "view/layout/SafeArea.h"
#include "view/layout/ScreenAspect.h"
#include "view/layout/SmartOrientationCalendar.h"
#include "view/layout/SmartOrientationStage.h"

#include <string>
#include <vector>

namespace {

using rt::DeviceOrientation;
using rt::GameObject;
using SmartOrientation::ScreenAspect;

TEST(ScreenAspectTest, ClassesByRatio)
{
    struct Case {
        float width, height;
        ScreenAspect::Class expected;
    };
    // The ratio doesn't depend on which side is longer: 2436 by 1125 and 1125 by 2436 both give
    // about 2.17 and Large2. Exactly 2 has its own class, 1.33 and 1.5 are Tablet, and 1920 by
    // 1080 at about 1.78 is Normal.
    const Case cases[] = {
        {2436, 1125, ScreenAspect::Class::Large2}, {1125, 2436, ScreenAspect::Class::Large2},
        {2000, 1000, ScreenAspect::Class::Equal2}, {1024, 768, ScreenAspect::Class::Tablet},
        {1500, 1000, ScreenAspect::Class::Tablet}, {1920, 1080, ScreenAspect::Class::Normal},
        {1080, 1920, ScreenAspect::Class::Normal},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScreenAspect::Of(ScreenAspect::Ratio(c.width, c.height)), c.expected) << c.width << "x" << c.height;
    }
    // The second argument moves the tablet limit: 1.8 is below 1.9 and so becomes Tablet, although
    // 1.78 was Normal with the default.
    EXPECT_EQ(ScreenAspect::Of(1.8f, 1.9f), ScreenAspect::Class::Tablet);
}

// A canvas layout that counts its calls.
class ProbeOrientation : public SmartOrientation::CanvasSmartOrientation {
public:
    // Keeps the flags in order, the latest at the back. Canvas matching and object switching are
    // expected to work with this override in place, so they must not depend on the base version of
    // this hook.
    void OnDeviceOrientationChanged(bool vert) override { calls.push_back(vert); }
    std::vector<bool> calls;
};

class SmartOrientationTest : public LayoutFixture {
protected:
    GameObject* MakeCanvas()
    {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<rt::Canvas>();
        scaler = canvas->AddComponent<rt::CanvasScaler>();
        // Halfway between the expected results 0 and 1, so a layout that never sets the match
        // can't pass by accident.
        scaler->SetMatchWidthOrHeight(0.5f);
        return canvas;
    }

    // The wait covers both the acceptance of this turn and the settle time after it, so turns can
    // follow one another directly.
    void Turn(DeviceOrientation orientation)
    {
        Device(orientation);
        engine->StepSeconds(1.1, FRAME);
    }

    rt::CanvasScaler* scaler = nullptr;
};

TEST_F(SmartOrientationTest, CanvasMatchingAndOrientationOnlyObjects)
{
    struct Case {
        bool useMatchLandSpace;
        SmartOrientation::LandscapeMatchingMode mode;
        float landscapeMatch;
    };
    // In landscape, WIDTH gives 0 while HEIGHT and AS_PORTRAIT give 1. The last row shows that
    // useMatchLandSpace overrides the mode: HEIGHT then gives 0.
    const Case cases[] = {
        {false, SmartOrientation::LandscapeMatchingMode::WIDTH, 0},
        {false, SmartOrientation::LandscapeMatchingMode::HEIGHT, 1},
        {false, SmartOrientation::LandscapeMatchingMode::AS_PORTRAIT, 1},
        {true, SmartOrientation::LandscapeMatchingMode::HEIGHT, 0},
    };
    for (const Case& c : cases) {
        StartEngine({1080, 1920});
        Device(DeviceOrientation::Portrait);
        GameObject* canvas = MakeCanvas();
        GameObject* portraitOnly = GameObject::Create("PortraitOnly", canvas);
        GameObject* landscapeOnly = GameObject::Create("LandscapeOnly", canvas);
        auto* layout = canvas->AddComponent<ProbeOrientation>();
        layout->useMatchLandSpace = c.useMatchLandSpace;
        layout->landscapeMatching = c.mode;
        // The lists are filled before the first frame, so the layout finds them when it applies
        // the opening orientation.
        layout->portraitOnlyObjects = {portraitOnly};
        layout->landscapeOnlyObjects = {landscapeOnly};
        engine->StepSeconds(1.1, FRAME);
        // Portrait matches 0 in every row, whatever the landscape mode says.
        EXPECT_EQ(scaler->MatchWidthOrHeight(), 0);
        EXPECT_TRUE(portraitOnly->ActiveSelf());
        EXPECT_FALSE(landscapeOnly->ActiveSelf());

        Turn(DeviceOrientation::LandscapeLeft);
        EXPECT_EQ(scaler->MatchWidthOrHeight(), c.landscapeMatch) << static_cast<int>(c.mode);
        EXPECT_FALSE(portraitOnly->ActiveSelf());
        EXPECT_TRUE(landscapeOnly->ActiveSelf());
        EXPECT_EQ(layout->calls.back(), false);
        // Dropped here because StartEngine would otherwise build the next engine before the old
        // one is destroyed.
        engine.reset();
    }
}

TEST_F(SmartOrientationTest, DestroyedLayoutStopsListening)
{
    StartEngine({1080, 1920});
    Device(DeviceOrientation::Portrait);
    GameObject* canvas = MakeCanvas();
    canvas->AddComponent<ProbeOrientation>();
    engine->StepSeconds(1.1, FRAME);
    EXPECT_EQ(Handler()->OnVerticalOrientationChanged.ListenerCount(), 1u);
    GameObject::Destroy(canvas);
    // Destroy takes effect with the frame, so the listener count is read after it. A listener left
    // behind would be called on a destroyed layout by the turn below.
    engine->StepFrames(1);
    EXPECT_EQ(Handler()->OnVerticalOrientationChanged.ListenerCount(), 0u);
    Turn(DeviceOrientation::LandscapeLeft);
    EXPECT_FALSE(Handler()->isVertical);
}

TEST_F(SmartOrientationTest, CalendarTakesTheTabletLayoutBelowOnePointFiftyOne)
{
    struct Case {
        rt::Vector2 screen;
        bool tablet;
    };
    // The limit itself is outside the tablet range: 1505 / 1000 = 1.505 takes the tablet layout,
    // 1510 / 1000 = 1.51 already the normal landscape one.
    for (const Case& c : {Case{{1505, 1000}, true}, Case{{1510, 1000}, false}, Case{{1920, 1080}, false}}) {
        StartEngine(c.screen);
        Device(DeviceOrientation::LandscapeLeft);
        // Has to exist before the calendar starts, or the line it logs about the aspect would be
        // missed.
        rt::platform::LogCapture log;
        GameObject* screen = GameObject::Create("Calendar");
        auto* calendar = screen->AddComponent<SmartOrientation::SmartOrientationCalendar>();
        calendar->portraitLayout = GameObject::Create("Portrait", screen);
        calendar->landscapeLayout = GameObject::Create("Landscape", screen);
        calendar->landscapeLayoutiPad = GameObject::Create("Tablet", screen);
        engine->StepFrames(2);
        EXPECT_FALSE(calendar->portraitLayout->ActiveSelf());
        EXPECT_EQ(calendar->landscapeLayoutiPad->ActiveSelf(), c.tablet) << c.screen.x;
        EXPECT_EQ(calendar->landscapeLayout->ActiveSelf(), !c.tablet) << c.screen.x;
        bool logged = false;
        for (const std::string& line : log.Lines()) {
            // Searching backwards from position 0 can match at the start alone, which makes this a
            // prefix test.
            logged = logged || line.rfind("Calendar aspect = ", 0) == 0;
        }
        EXPECT_TRUE(logged);
        engine.reset();
    }
}

class RecordingScaler : public SmartOrientation::ICardScaler {
public:
    void ScaleCard(bool isPortrait) override { scales.push_back(isPortrait); }
    // Counts calls without keeping the argument; the stage test compares the count with the number
    // of scalings.
    void SetDistanceBetweenCard(bool) override { ++spreads; }
    std::vector<bool> scales;
    int spreads = 0;
};

TEST_F(SmartOrientationTest, StageMovesSlotsASecondAfterTheTurnWithTheHandOfThatMoment)
{
    StartEngine({1080, 1920});
    Device(DeviceOrientation::Portrait);
    GameObject* canvas = MakeCanvas();
    // The anchors share their height and differ in x, so the deck's x alone tells which one it was
    // moved to.
    auto anchor = [&](const char* name, float x) {
        GameObject* o = GameObject::Create(name, canvas);
        o->Transform().SetPosition({x, 500, 0});
        return o;
    };
    SmartOrientation::SmartTransformHand deck;
    deck.target = GameObject::Create("Deck", canvas);
    deck.portraitLeft = anchor("PL", 100);
    deck.portraitRight = anchor("PR", 900);
    deck.landscapeLeft = anchor("LL", 200);
    deck.landscapeRight = anchor("LR", 1700);
    auto* stage = canvas->AddComponent<SmartOrientation::SmartOrientationStage>();
    RecordingScaler recorder;
    stage->cardScaler = &recorder;
    // The stage gets a copy, but its pointers lead to the same objects, so deck.target still shows
    // where the slot went.
    stage->stackTransforms.push_back(deck);
    engine->StepSeconds(1.1, FRAME);
    // With isHandSet off the right anchor of the portrait pair is used, at 900; with it on, the
    // left one at 100.
    EXPECT_FLOAT_EQ(deck.target->Transform().Position().x, 900);

    // The hand changes; nothing moves until the next turn or refresh.
    settings->isHandSet = true;
    engine->StepSeconds(1.5, FRAME);
    EXPECT_FLOAT_EQ(deck.target->Transform().Position().x, 900);

    const std::size_t scalesBefore = recorder.scales.size();
    // The refresh takes note of the hand now and moves the slots about a second later. After 0.9
    // seconds the deck is still at 900, and after 1.1 it is at 100, although the setting has been
    // switched back meanwhile.
    stage->Refresh();
    settings->isHandSet = false;  // too late for this refresh
    engine->StepSeconds(0.9, FRAME);
    EXPECT_FLOAT_EQ(deck.target->Transform().Position().x, 900);
    engine->StepSeconds(0.2, FRAME);
    EXPECT_FLOAT_EQ(deck.target->Transform().Position().x, 100);
    // One refresh causes one scaling. An ASSERT, because the next line reads the last element and
    // needs the list not to be empty.
    ASSERT_EQ(recorder.scales.size(), scalesBefore + 1);
    EXPECT_TRUE(recorder.scales.back());
    EXPECT_EQ(recorder.spreads, static_cast<int>(recorder.scales.size()));
}

class SafeAreaTest : public LayoutFixture {};

TEST_F(SafeAreaTest, PanelKeepsClearOfTheCutOutAndTheBanner)
{
    StartEngine({1080, 1920});
    backend->SetSafeArea({0, 0, 1080, 1840});
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<rt::Canvas>();
    GameObject* panel = GameObject::Create("Panel", canvas);
    panel->Transform().SetAnchors({0, 0}, {1, 1});
    auto* adjust = panel->AddComponent<AdjustRectTransformForSafeArea>();
    adjust->adjustForBannerAd = true;
    adjust->bannerHeightMobile = 150;
    adjust->originOffSetMin = {10, 0};
    adjust->originOffSetMax = {-10, 0};
    engine->StepFrames(1);
    // The cut-out takes 1920 - 1840 = 80 from the height. Half of it, 40, is kept clear at the
    // top, and 40 plus the banner's 150 at the bottom. Sideways the original offsets of 10 and -10
    // stay as they were.
    EXPECT_FLOAT_EQ(adjust->widthScreenSafe, 80);
    EXPECT_FLOAT_EQ(panel->Transform().OffsetMax().x, -10);
    EXPECT_FLOAT_EQ(panel->Transform().OffsetMax().y, -40);
    EXPECT_FLOAT_EQ(panel->Transform().OffsetMin().x, 10);
    EXPECT_FLOAT_EQ(panel->Transform().OffsetMin().y, 40 + 150);
}

TEST_F(SafeAreaTest, RatioZeroLeavesThePanelAlone)
{
    StartEngine({1080, 1920});
    backend->SetSafeArea({0, 0, 1080, 1840});
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<rt::Canvas>();
    GameObject* panel = GameObject::Create("Panel", canvas);
    panel->Transform().SetAnchors({0, 0}, {1, 1});
    panel->Transform().SetOffsetMin({5, 6});
    panel->Transform().SetOffsetMax({-7, -8});
    auto* adjust = panel->AddComponent<AdjustRectTransformForSafeArea>();
    // A ratio of zero switches off the whole adjustment, the banner part included. The four
    // offsets are all different, so a write to any side would show.
    adjust->ratio = 0;
    adjust->adjustForBannerAd = true;
    engine->StepFrames(3);
    EXPECT_EQ(panel->Transform().OffsetMin(), (rt::Vector2{5, 6}));
    EXPECT_EQ(panel->Transform().OffsetMax(), (rt::Vector2{-7, -8}));
}

TEST_F(SafeAreaTest, SafeAreaAnchorsAreScreenFractions)
{
    StartEngine({1000, 2000});
    backend->SetSafeArea({0, 100, 1000, 1800});
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<rt::Canvas>();
    GameObject* panel = GameObject::Create("Panel", canvas);
    // The anchors are checked without a frame, so the component has to apply them while it is
    // being added, and the safe area must be set before that. They are 100 / 2000 = 0.05 and (100
    // + 1800) / 2000 = 0.95.
    panel->AddComponent<SafeArea>();
    EXPECT_EQ(panel->Transform().AnchorMin(), (rt::Vector2{0, 0.05f}));
    EXPECT_EQ(panel->Transform().AnchorMax(), (rt::Vector2{1, 0.95f}));
}

TEST_F(SafeAreaTest, RateRectWithZeroDivisorsGivesOneNotInfinity)
{
    StartEngine({1080, 1920});
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<rt::Canvas>();
    GameObject* target = GameObject::Create("Target", canvas);
    target->Transform().SetSizeDelta({400, 300});
    GameObject* element = GameObject::Create("Element", canvas);
    auto* layoutElement = element->AddComponent<rt::LayoutElement>();
    auto* support = element->AddComponent<LayoutSupportDisplay>();
    support->rectTarget = &target->Transform();
    // The first two numbers divide the target's size: 400 / 4 gives a width of 100, and the zero
    // divisor gives a height of 1.
    support->layoutNormalRatio = {4, 0, false, true};
    engine->StepFrames(1);
    EXPECT_FLOAT_EQ(layoutElement->minWidth, 100);
    EXPECT_FLOAT_EQ(layoutElement->minHeight, 1);
    EXPECT_TRUE(support->isUpdate);
    // Changed after the first pass, and picked up on the next frame without a call. The roles are
    // now swapped: zero gives a width of 1, and 300 / 3 a height of 100.
    support->layoutNormalRatio = {0, 3, false, true};
    engine->StepFrames(1);
    EXPECT_FLOAT_EQ(layoutElement->minWidth, 1);
    EXPECT_FLOAT_EQ(layoutElement->minHeight, 100);
}

} // namespace

namespace {

class BackGroundTest : public LayoutFixture {};

TEST_F(BackGroundTest, ShowsTheChosenPictureOfTheOrientationAndTheTitleOnlyForTheFirst)
{
    StartEngine({1080, 1920});
    rt::Screen::SetDeviceOrientationOverride(rt::DeviceOrientation::Portrait);
    // Picture 1 of two, so it can't be mistaken for a fallback to the first; the title is expected
    // to be hidden for it.
    settings->visualPlayBackgroundSet = 1;
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<rt::Canvas>();
    GameObject* table = GameObject::Create("Background", canvas);
    auto* image = table->AddComponent<rt::Image>();
    auto* back = table->AddComponent<BackGround>();
    back->titleInBackGround = GameObject::Create("Title", canvas);
    // Both lists run in parallel: one stored number picks from the portrait or the landscape list,
    // depending on the orientation.
    for (int i = 0; i < 2; ++i) {
        back->backgroundPortrait.push_back(rt::Sprite::FromAsset("p" + std::to_string(i) + ".svg"));
        back->background.push_back(rt::Sprite::FromAsset("l" + std::to_string(i) + ".svg"));
    }
    engine->StepSeconds(1.1, FRAME);
    EXPECT_EQ(image->GetSprite(), back->backgroundPortrait[1]);
    EXPECT_FALSE(back->titleInBackGround->ActiveSelf());

    rt::Screen::SetDeviceOrientationOverride(rt::DeviceOrientation::LandscapeLeft);
    engine->StepSeconds(1.1, FRAME);
    EXPECT_EQ(image->GetSprite(), back->background[1]);

    // A stored choice outside the list keeps what is shown.
    settings->visualPlayBackgroundSet = 5;
    // No turn happens here, so the component must check the setting by itself as frames pass. With
    // two pictures, 5 is out of range and must not be used as an index.
    engine->StepFrames(2);
    EXPECT_EQ(image->GetSprite(), back->background[1]);
    // Back in range, so the picture changes within the two frames, and the title returns with
    // picture 0.
    settings->visualPlayBackgroundSet = 0;
    engine->StepFrames(2);
    EXPECT_EQ(image->GetSprite(), back->background[0]);
    EXPECT_TRUE(back->titleInBackGround->ActiveSelf());
}

} // namespace
