/*
 * Sends pointer events through the engine and checks which object the event system finds under a
 * point and which callbacks run, in what order. Press, MoveTo and Release inject one event and
 * step one frame, so the handlers have run by the time they return; the multi-touch test injects
 * by hand to put several events into one frame. Probes write to one shared log, and comparing it
 * whole also proves that they got nothing else. Each test starts from the same picture: Left,
 * Right over it, and Card as a child of Right.
 */
#include "RuntimeFixture.h"

#include "runtime/Button.h"
#include "runtime/CanvasGroup.h"
#include "runtime/IBeginDragHandler.h"
#include "runtime/IDragHandler.h"
#include "runtime/IEndDragHandler.h"
#include "runtime/IPointerClickHandler.h"
#include "runtime/IPointerDownHandler.h"
#include "runtime/IPointerUpHandler.h"
#include "runtime/Input.h"

#include <string>
#include <vector>

namespace rt::test {
namespace {

// Records every pointer event it gets, tagged with its object's name.
class Probe : public Component,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler,
              public IBeginDragHandler,
              public IDragHandler,
              public IEndDragHandler {
public:
    explicit Probe(std::vector<std::string>& log) : log_(log) {}
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerClick(PointerEventData&) override { Add("click"); }
    void OnBeginDrag(PointerEventData&) override { Add("begin"); }
    void OnDrag(PointerEventData& d) override { Add("drag"); lastDrag = d.position; }
    void OnEndDrag(PointerEventData&) override { Add("end"); }
    Vector2 lastDrag;

private:
    void Add(const std::string& what) { log_.push_back(gameObject->Name() + " " + what); }
    // A reference to the test's log, so probes on different objects write into one list and their
    // relative order can be checked.
    std::vector<std::string>& log_;
};

class EventSystemTest : public RuntimeFixture {
protected:
    EventSystemTest()
    {
        canvas = MakeCanvas();
        // Two overlapping piles; the card on the right pile is a child of its pile, drawn over it.
        left = MakeImage("Left", canvas, {200, 1000}, {200, 300});
        // Left spans x 100 to 300 and Right x 200 to 400, both y 850 to 1150. So x 150 is Left
        // alone, x 220 lies in the overlap and x 300 is on the card.
        right = MakeImage("Right", canvas, {300, 1000}, {200, 300});
        card = MakeImage("Card", right, {0, 0}, {100, 100});
        // Anchored to the middle of Right with no offset, the card is centred on 300 1000 and
        // spans x 250 to 350 and y 950 to 1050.
        card->Transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        card->Transform().SetAnchoredPosition({0, 0});
        engine->StepFrames(1);
    }

    void Press(Vector2 p) { engine->Inject(InputEvent::Pointer(InputEvent::Kind::PointerDown, p)); engine->StepFrames(1); }
    void MoveTo(Vector2 p) { engine->Inject(InputEvent::Pointer(InputEvent::Kind::PointerMove, p)); engine->StepFrames(1); }
    void Release(Vector2 p) { engine->Inject(InputEvent::Pointer(InputEvent::Kind::PointerUp, p)); engine->StepFrames(1); }

    GameObject* canvas;
    GameObject* left;
    GameObject* right;
    GameObject* card;
    std::vector<std::string> log;
};

TEST_F(EventSystemTest, RaycastFindsTheTopmostTouchableGraphic)
{
    auto& events = engine->Events();
    EXPECT_EQ(events.Raycast({150, 1000}), left);
    EXPECT_EQ(events.Raycast({220, 1000}), right) << "later sibling is on top";
    EXPECT_EQ(events.Raycast({300, 1000}), card) << "children are on top of their parent";
    EXPECT_EQ(events.Raycast({900, 100}), nullptr);

    // The steps build on each other: the card stays closed to touches from here on, so the later
    // checks see Right itself and not its child.
    card->GetComponent<Image>()->SetRaycastTarget(false);
    EXPECT_EQ(events.Raycast({300, 1000}), right) << "a graphic that takes no touches is passed through";
    right->SetActive(false);
    EXPECT_EQ(events.Raycast({250, 1000}), left) << "inactive objects are not hit";
    right->SetActive(true);
    auto* group = right->AddComponent<CanvasGroup>();
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(events.Raycast({250, 1000}), left) << "a group that lets touches through hides its subtree";
    group->SetBlocksRaycasts(true);
    group->SetAlpha(0);
    EXPECT_EQ(events.Raycast({250, 1000}), right) << "an invisible group still takes touches";
}

TEST_F(EventSystemTest, HigherSortingCanvasIsHitFirst)
{
    GameObject* popup = MakeCanvas("Popup");
    popup->GetComponent<Canvas>()->SetSortingOrder(5);
    GameObject* shade = MakeImage("Shade", popup, {500, 1000}, {1000, 2000});
    // Being the last sibling would put the old canvas on top if order in the tree decided; the
    // popup's sorting order must outweigh it.
    canvas->SetAsLastSibling();
    EXPECT_EQ(engine->Events().Raycast({300, 1000}), shade);
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestHandler)
{
    right->AddComponent<Probe>(log);
    Press({300, 1000});
    Release({300, 1000});
    EXPECT_EQ(log, (std::vector<std::string>{"Right down", "Right up", "Right click"})) << "the card has no handler";

    log.clear();
    card->AddComponent<Probe>(log);
    Press({300, 1000});
    Release({300, 1000});
    EXPECT_EQ(log, (std::vector<std::string>{"Card down", "Card up", "Card click"}));

    log.clear();
    Press({300, 1000});
    // No separate move is sent: the release itself is 150 away from the press and must first start
    // the drag and report one drag step, then up and end.
    Release({150, 1000});
    EXPECT_EQ(log, (std::vector<std::string>{"Card down", "Card begin", "Card drag", "Card up", "Card end"}))
        << "released over another object: no click, the drag ends on the card";
}

TEST_F(EventSystemTest, DragStartsOnlyPastTheThreshold)
{
    auto* probe = card->AddComponent<Probe>(log);
    engine->Events().SetDragThreshold(10);
    Press({300, 1000});
    MoveTo({306, 1006});  // 8.5 px
    EXPECT_EQ(log, (std::vector<std::string>{"Card down"}));
    // Exactly the threshold is enough. The distance counts from the press, since from the last
    // point it is only about 7.2.
    MoveTo({300, 1010});  // 10 px from the press
    EXPECT_EQ(log, (std::vector<std::string>{"Card down", "Card begin", "Card drag"}));
    MoveTo({340, 1100});
    EXPECT_EQ(probe->lastDrag, (Vector2{340, 1100}));
    Release({340, 1100});
    EXPECT_EQ(log.back(), "Card end");

    log.clear();
    Press({300, 1000});
    MoveTo({305, 1000});
    Release({305, 1000});
    EXPECT_EQ(log, (std::vector<std::string>{"Card down", "Card up", "Card click"})) << "a small wobble is still a tap";
}

TEST_F(EventSystemTest, DragTakenByAParentCancelsTheChildsPress)
{
    // Like a button in a scroll list: the press is the child's, the drag the parent's.
    class DragOnly : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
    public:
        explicit DragOnly(std::vector<std::string>& log) : log_(log) {}
        void OnBeginDrag(PointerEventData&) override { log_.push_back("list begin"); }
        void OnDrag(PointerEventData&) override {}
        void OnEndDrag(PointerEventData&) override { log_.push_back("list end"); }
        std::vector<std::string>& log_;
    };
    right->AddComponent<DragOnly>(log);
    auto* button = card->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&clicks] { ++clicks; });
    Press({300, 1000});
    // The card has no drag handler, so the drag goes up to Right. Moving back onto the press point
    // does not bring the click back: once the parent has the drag, the press is over for the
    // button.
    MoveTo({300, 1050});
    MoveTo({300, 1000});
    Release({300, 1000});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"list begin", "list end"}));
    Press({300, 1000});
    Release({300, 1000});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, TheMouseShowsAHandOverWhatCanBeDraggedNow)
{
    class Draggable : public Component, public IBeginDragHandler {
    public:
        void OnBeginDrag(PointerEventData&) override {}
        bool CanBeginDrag() const override { return canDrag; }
        bool canDrag = true;
    };
    auto* drag = card->AddComponent<Draggable>();
    MoveTo({300, 1000});
    EXPECT_TRUE(headless->HandCursor());
    MoveTo({100, 100});
    EXPECT_FALSE(headless->HandCursor()) << "nothing to drag there";
    drag->canDrag = false;
    MoveTo({300, 1000});
    EXPECT_FALSE(headless->HandCursor()) << "a card that cannot leave its place now";
    // The flag is on again but no free move follows it: the press comes first, so the cursor keeps
    // the answer from the last hover, which was no hand.
    drag->canDrag = true;
    Press({300, 1000});
    MoveTo({300, 1010});
    EXPECT_FALSE(headless->HandCursor()) << "unchanged while the button is held";
}

TEST_F(EventSystemTest, ButtonClicksOnlyWhenInteractable)
{
    auto* button = card->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&clicks] { ++clicks; });
    const auto tap = [this] { Press({300, 1000}); Release({300, 1000}); };
    tap();
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(false);
    tap();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(card->GetComponent<Image>()->GetTint(), button->disabledColor);
    button->SetInteractable(true);
    // The group sits on the card's parent, so the button has to heed groups above it and not just
    // its own flag.
    auto* group = right->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    tap();
    EXPECT_EQ(clicks, 1) << "an opacity group above can refuse interaction";
    group->SetInteractable(true);
    tap();
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, SecondFingerIsIgnoredWithMultiTouchOff)
{
    card->AddComponent<Probe>(log);
    left->AddComponent<Probe>(log);
    Input::SetMultiTouchEnabled(false);
    // The last argument tells the fingers apart. The second one goes down on Left during the first
    // one's press and lets go first; none of it may show in the log.
    engine->Inject(InputEvent::Pointer(InputEvent::Kind::PointerDown, {300, 1000}, 1));
    engine->Inject(InputEvent::Pointer(InputEvent::Kind::PointerDown, {150, 1000}, 2));
    engine->Inject(InputEvent::Pointer(InputEvent::Kind::PointerUp, {150, 1000}, 2));
    engine->Inject(InputEvent::Pointer(InputEvent::Kind::PointerUp, {300, 1000}, 1));
    engine->StepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Card down", "Card up", "Card click"}));

    log.clear();
    Input::SetMultiTouchEnabled(true);
    // With multi-touch on, each press reaches the object under it. Neither finger is released, so
    // PointerPressed still holds a frame later, while GetPointerDown is true just in the frame of
    // the press.
    engine->Inject(InputEvent::Pointer(InputEvent::Kind::PointerDown, {300, 1000}, 1));
    engine->Inject(InputEvent::Pointer(InputEvent::Kind::PointerDown, {150, 1000}, 2));
    engine->StepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Card down", "Left down"}));
    EXPECT_EQ(Input::TouchCount(), 2);
    EXPECT_TRUE(Input::GetPointerDown());
    engine->StepFrames(1);
    EXPECT_FALSE(Input::GetPointerDown()) << "a frame flag";
    EXPECT_TRUE(Input::PointerPressed());
}

TEST_F(EventSystemTest, PressedObjectDestroyedMidPressIsSafe)
{
    card->AddComponent<Probe>(log);
    Press({300, 1000});
    // A frame passes after Destroy while the press is still open. The release then has no receiver
    // left, and neither up nor click may be logged.
    GameObject::Destroy(card);
    engine->StepFrames(1);
    Release({300, 1000});
    EXPECT_EQ(log, (std::vector<std::string>{"Card down"}));
}

} // namespace
} // namespace rt::test
