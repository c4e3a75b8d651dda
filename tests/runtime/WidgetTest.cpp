/*
 * Drives text fields, scroll lists and particle effects as a player would: input events are
 * injected into the engine, frames are stepped so that the widgets handle them, and then the
 * resulting text, positions or clicks are read. The numbers rest on the fixture's 1000 x 2000
 * screen and on frames of 1/60 s. Pointer positions are screen pixels with y growing upwards, so a
 * drag to a larger y lifts the content of a list.
 */
#include "RuntimeFixture.h"

#include "runtime/Input.h"
#include "runtime/InputField.h"
#include "runtime/ParticleSystem.h"
#include "runtime/RectMask2D.h"
#include "runtime/ScrollRect.h"
#include "runtime/Text.h"
#include "runtime/Time.h"
#include "runtime/VerticalLayoutGroup.h"
#include "runtime/ContentSizeFitter.h"
#include "runtime/Button.h"

namespace rt::test {
namespace {

using WidgetTest = RuntimeFixture;

// Sets up one field for its tests, 400 x 80 around (500, 1000), with a Text child and a
// placeholder, and collects the text of each ended edit in `ended`. The base fixture is
// constructed first, so the engine already exists when this constructor creates objects.
class InputFieldTest : public RuntimeFixture {
protected:
    InputFieldTest()
    {
        GameObject* canvas = MakeCanvas();
        GameObject* box = MakeImage("NameField", canvas, {500, 1000}, {400, 80});
        field = box->AddComponent<InputField>();
        // The label is not assigned to the field, unlike the placeholder: the field shows its text
        // in this child without being told of it.
        label = GameObject::Create("Text", box)->AddComponent<Text>();
        placeholder = GameObject::Create("Placeholder", box);
        field->placeholder = placeholder;
        field->onEndEdit.AddListener([this](const std::string& t) { ended.push_back(t); });
        engine->StepFrames(1);
    }
    // Press and release arrive in the same frame and at the same point, which must still count as
    // a tap.
    void Tap(Vector2 p)
    {
        engine->Inject(InputEvent::Pointer(InputEvent::Kind::PointerDown, p));
        engine->Inject(InputEvent::Pointer(InputEvent::Kind::PointerUp, p));
        engine->StepFrames(1);
    }
    void Type(const std::string& text)
    {
        engine->Inject(InputEvent::TextInput(text));
        engine->StepFrames(1);
    }
    // The key is released in a frame of its own, so it is not left held for the next press.
    void Press(KeyCode key)
    {
        engine->Inject(InputEvent::Key(InputEvent::Kind::KeyDown, key));
        engine->StepFrames(1);
        engine->Inject(InputEvent::Key(InputEvent::Kind::KeyUp, key));
        engine->StepFrames(1);
    }

    InputField* field;
    Text* label;
    GameObject* placeholder;
    std::vector<std::string> ended;
};

TEST_F(InputFieldTest, TypingNeedsFocusAndEditingEndsOnReturn)
{
    Type("ignored");
    EXPECT_EQ(field->GetText(), "");
    EXPECT_TRUE(placeholder->ActiveSelf());
    Tap({500, 1000});
    ASSERT_TRUE(field->IsFocused());
    EXPECT_FALSE(placeholder->ActiveSelf());
    // The last character takes two bytes in UTF-8, so a Backspace that removed a single byte would
    // leave a broken string behind.
    Type("Zoë");
    Press(KeyCode::Backspace);
    EXPECT_EQ(field->GetText(), "Zo") << "Backspace takes a whole UTF-8 character";
    Type("e 9");
    Press(KeyCode::Return);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(label->GetText(), "Zoe 9") << "no caret once the edit ended";
    EXPECT_EQ(ended, (std::vector<std::string>{"Zoe 9"}));
}

TEST_F(InputFieldTest, LimitsContentTypeEscapeAndTappingElsewhere)
{
    field->characterLimit = 4;
    field->contentType = InputField::ContentType::IntegerNumber;
    Tap({500, 1000});
    // Letters are dropped without counting towards the limit: "-", "1", "2" and "3" fill the four
    // places, and the later digits find no room.
    Type("-12a34x5");
    EXPECT_EQ(field->GetText(), "-123");
    Tap({10, 10});
    EXPECT_FALSE(field->IsFocused()) << "a touch outside takes the focus away";
    Tap({500, 1000});
    Type("9");
    Press(KeyCode::Escape);
    EXPECT_EQ(field->GetText(), "-123") << "Escape puts back the text from before the edit";
    // Both ways of ending count: the tap outside and Escape each raise onEndEdit once.
    EXPECT_EQ(ended.size(), 2u);
}

// A quick drag glides on after the finger lifts; the same drag held still before the finger lifts stops where it
// was let go.
TEST_F(WidgetTest, ScrollListGlidesAfterAFlickButNotAfterAHold)
{
    GameObject* canvas = MakeCanvas();
    GameObject* view = MakeImage("List", canvas, {500, 1000}, {400, 600});
    view->AddComponent<RectMask2D>();
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = MakeImage("Content", view, {0, 0}, {0, 3000});
    // Anchored along the view's top edge with the pivot at its own top, the content shows its
    // start at position 0, and a growing y scrolls towards its end. It has 3000 - 600 = 2400 px to
    // travel.
    content->Transform().SetAnchors({0, 1}, {1, 1});
    content->Transform().SetPivot({0.5f, 1});
    scroll->content = content;
    scroll->viewport = view;
    engine->StepFrames(1);
    for (const float hold : {0.0f, 1.0f}) {
        SCOPED_TRACE(hold);
        // Each round starts from the top again, because the round before left the list scrolled.
        scroll->SetVerticalNormalizedPosition(1);
        engine->Inject(InputEvent::Pointer(InputEvent::Kind::PointerDown, {500, 800}));
        engine->StepFrames(1);
        for (int i = 1; i <= 5; ++i) {
            // 40 px per frame is 2400 px a second, a clear flick when the finger lifts straight
            // away.
            engine->Inject(InputEvent::Pointer(InputEvent::Kind::PointerMove, {500, 800.0f + 40.0f * i}));
            engine->StepFrames(1);
        }
        engine->StepSeconds(hold);
        engine->Inject(InputEvent::Pointer(InputEvent::Kind::PointerUp, {500, 1000}));
        engine->StepFrames(1);
        const float released = content->Transform().AnchoredPosition().y;
        engine->StepSeconds(1);
        if (hold > 0) {
            // Exact equality is meant: after a second of holding still no speed may be left over,
            // not even a slow drift.
            EXPECT_EQ(content->Transform().AnchoredPosition().y, released);
        } else {
            EXPECT_GT(content->Transform().AnchoredPosition().y, released + 100);
        }
    }
}

TEST_F(WidgetTest, ScrollListDragsWithinItsBoundsAndKeepsButtonsTappable)
{
    GameObject* canvas = MakeCanvas();
    GameObject* view = MakeImage("List", canvas, {500, 1000}, {400, 600});  // y 700 ... 1300
    view->AddComponent<RectMask2D>();
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = GameObject::Create("Content", view);
    content->Transform().SetAnchors({0, 1}, {1, 1});
    content->Transform().SetPivot({0.5f, 1});
    content->Transform().SetSizeDelta({0, 0});
    auto* column = content->AddComponent<VerticalLayoutGroup>();
    column->childControlWidth = true;
    column->childForceExpandWidth = true;
    // The content starts with no height and takes it from its rows, 10 x 100 = 1000 px. In a view
    // of 600 px that leaves 400 px to scroll.
    content->AddComponent<ContentSizeFitter>();
    int clicks = 0;
    for (int i = 0; i < 10; ++i) {
        GameObject* row = MakeImage("Row" + std::to_string(i), content, {0, 0}, {0, 100});
        row->AddComponent<Button>()->onClick.AddListener([&clicks] { ++clicks; });
    }
    scroll->content = content;
    scroll->viewport = view;
    // Without inertia the content rests where the drag leaves it, so positions can be compared
    // right after the release.
    scroll->inertia = false;
    engine->StepFrames(1);
    EXPECT_EQ(content->Transform().GetRect().height, 1000.0f);
    EXPECT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);

    // Moves in five equal steps with a frame for each, the last one landing on `to`, so the
    // release itself adds no movement.
    const auto drag = [this](Vector2 from, Vector2 to) {
        engine->Inject(InputEvent::Pointer(InputEvent::Kind::PointerDown, from));
        engine->StepFrames(1);
        for (int i = 1; i <= 5; ++i) {
            engine->Inject(InputEvent::Pointer(InputEvent::Kind::PointerMove, Vector2::Lerp(from, to, i / 5.0f)));
            engine->StepFrames(1);
        }
        engine->Inject(InputEvent::Pointer(InputEvent::Kind::PointerUp, to));
        engine->StepFrames(1);
    };
    drag({500, 800}, {500, 1000});  // drag up 200: the content rises 200
    EXPECT_NEAR(content->Transform().AnchoredPosition().y, 200, 1e-3);
    EXPECT_EQ(clicks, 0) << "a drag over a row is no tap";
    // This asks for another 500 px when only 400 - 200 = 200 are left. The content then reaches
    // from y 700 to 1700, so a row does lie at 1350, but above the view's edge at 1300.
    drag({500, 800}, {500, 1300});
    EXPECT_NEAR(content->Transform().AnchoredPosition().y, 400, 1e-3) << "stops at the last row";
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-5);
    // Rows scrolled out of the viewport are not hit.
    EXPECT_EQ(engine->Events().Raycast({500, 1350}), nullptr);
    // The last row now fills y 700 to 800, and a press without movement on it still clicks after
    // the two drags.
    engine->Inject(InputEvent::Pointer(InputEvent::Kind::PointerDown, {500, 750}));
    engine->Inject(InputEvent::Pointer(InputEvent::Kind::PointerUp, {500, 750}));
    engine->StepFrames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(engine->Events().Raycast({500, 750})->Name(), "Row9");
}

TEST_F(WidgetTest, ParticlesBurstFallAndDie)
{
    GameObject* canvas = MakeCanvas();
    GameObject* effect = GameObject::Create("Salute", canvas);
    auto* particles = effect->AddComponent<ParticleSystem>();
    particles->burstCount = 25;
    particles->duration = 0.2f;
    // Equal minimum and maximum values and no spread make the particles all alike, so checking the
    // first one is enough.
    particles->lifetimeMin = particles->lifetimeMax = 0.5f;
    particles->direction = 90;
    particles->spread = 0;
    particles->speedMin = particles->speedMax = 100;
    particles->gravity = {0, -100};
    EXPECT_FALSE(particles->IsPlaying());
    particles->Play();
    // The burst is there as soon as Play returns, before a frame is stepped.
    EXPECT_EQ(particles->Particles().size(), 25u);
    engine->StepFrames(6);  // 0.1 s: up at 100 slowed by gravity
    // 100 x 0.1 - 100 x 0.1² / 2 = 9.5; the tolerance leaves room for the error of moving in whole
    // frames.
    EXPECT_NEAR(particles->Particles()[0].position.y, 9.6f, 0.3f);
    // At 0.6 s in total both the 0.2 s duration and the 0.5 s lifetime are over.
    engine->StepSeconds(0.5);
    EXPECT_TRUE(particles->Particles().empty());
    EXPECT_FALSE(particles->IsPlaying());
    EXPECT_EQ(engine->Events().Raycast({500, 1000}), nullptr) << "effects take no touches";
}

} // namespace
} // namespace rt::test
