// A tiny scene that exercises the layer end to end: a button named "DemoButton" moves an image back and forth.

#include "runtime/AutomationDriver.h"
#include "runtime/Button.h"
#include "runtime/Canvas.h"
#include "runtime/CanvasScaler.h"
#include "runtime/Component.h"
#include "runtime/GameObject.h"
#include "runtime/Image.h"
#include "runtime/SceneManager.h"
#include "runtime/Text.h"
#include "runtime/Tween.h"

#include <string>

namespace {

using namespace rt;

// Every value of the demo scene, in canvas units of the reference resolution.
struct DemoLayout {
    static constexpr Vector2 REFERENCE_RESOLUTION{1080, 1920};
    static constexpr Color BACKGROUND{0.05f, 0.35f, 0.2f, 1};
    // Counted from the top centre, where BuildDemoScene anchors the title.
    static constexpr Vector2 TITLE_POSITION{0, -200};
    static constexpr Vector2 TITLE_SIZE{900, 120};
    static constexpr int TITLE_FONT_SIZE = 72;
    static constexpr Vector2 IMAGE_SIZE{250, 350};
    // Both ends share the same height, so the image slides sideways only: 600 units in
    // MOVE_SECONDS.
    static constexpr Vector3 IMAGE_LEFT{-300, 150, 0};
    static constexpr Vector3 IMAGE_RIGHT{300, 150, 0};
    static constexpr float MOVE_SECONDS = 0.6f;
    static constexpr Vector2 BUTTON_POSITION{0, -500};
    static constexpr Vector2 BUTTON_SIZE{500, 150};
    static constexpr Color BUTTON_COLOR{0.95f, 0.8f, 0.2f, 1};
    static constexpr Color LABEL_COLOR{0.1f, 0.1f, 0.1f, 1};
    static constexpr int LABEL_FONT_SIZE = 60;
    static constexpr Vector2 STATUS_POSITION{0, -700};
    static constexpr Vector2 STATUS_SIZE{900, 100};
    static constexpr int STATUS_FONT_SIZE = 48;
    static constexpr const char* CARD_SPRITE = "backs/midnight-stars.svg";
};

// Sets size and position but leaves the anchors as Create made them; a caller that wants others
// sets them afterwards, as the title does.
GameObject* Box(const std::string& name, GameObject* parent, Vector2 position, Vector2 size)
{
    GameObject* o = GameObject::Create(name, parent);
    o->Transform().SetSizeDelta(size);
    o->Transform().SetAnchoredPosition(position);
    return o;
}

// Centres the text in the object's box. The text is no raycast target, so a label lying over a
// button doesn't catch the pointer in its place.
Text* Label(GameObject* o, const std::string& text, int size, Color color)
{
    auto* label = o->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    return label;
}

// Moves the image to the other side on every click and counts the moves.
class DemoController : public Component {
public:
    // BuildDemoScene fills both references after adding the component. Only Toggle reads them, and
    // it uses them unchecked, so they must be set before the first click.
    Ref<GameObject> image;
    Ref<Text> status;

    void Start() override
    {
        // The button is found by its object name under the canvas, so that name must match the one
        // given in BuildDemoScene, and the object must carry a Button by the time Start runs.
        gameObject->FindChild("DemoButton")->GetComponent<Button>()->onClick.AddListener([this] { Toggle(); });
    }

private:
    void Toggle()
    {
        // The side flips before the target is chosen: the first click goes right, the second left.
        // A click during a move counts too and starts a move to the other side.
        atRight_ = !atRight_;
        ++moves_;
        Tween::MoveLocal(image.Get(), atRight_ ? DemoLayout::IMAGE_RIGHT : DemoLayout::IMAGE_LEFT, DemoLayout::MOVE_SECONDS);
        status->SetText("Moves: " + std::to_string(moves_));
    }

    // False matches the scene, which places the image at IMAGE_LEFT; change one and the first
    // click would move the image to where it already is.
    bool atRight_ = false;
    int moves_ = 0;
};

void BuildDemoScene()
{
    GameObject* canvas = GameObject::Create("DemoCanvas");
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution(DemoLayout::REFERENCE_RESOLUTION);
    scaler->SetMatchWidthOrHeight(0.5f);
    canvas->AddComponent<Canvas>();

    GameObject* background = GameObject::Create("Background", canvas);
    // Anchored to opposite corners with no extra size, the background covers the canvas at
    // whatever size the canvas has.
    background->Transform().SetAnchors({0, 0}, {1, 1});
    background->Transform().SetSizeDelta({0, 0});
    background->AddComponent<Image>()->SetColor(DemoLayout::BACKGROUND);

    GameObject* title = Box("Title", canvas, DemoLayout::TITLE_POSITION, DemoLayout::TITLE_SIZE);
    // The position set by Box now counts from the top middle, so the title keeps its distance from
    // the top edge when the canvas height changes.
    title->Transform().SetAnchors({0.5f, 1}, {0.5f, 1});
    Label(title, "Runtime demo", DemoLayout::TITLE_FONT_SIZE, Color::White());

    GameObject* image = Box("DemoImage", canvas, DemoLayout::IMAGE_LEFT.XY(), DemoLayout::IMAGE_SIZE);
    image->AddComponent<Image>()->SetSprite(Sprite::FromAsset(DemoLayout::CARD_SPRITE));

    GameObject* button = Box("DemoButton", canvas, DemoLayout::BUTTON_POSITION, DemoLayout::BUTTON_SIZE);
    button->AddComponent<Image>()->SetColor(DemoLayout::BUTTON_COLOR);
    button->AddComponent<Button>();
    // A child of the button and of the same size, so the centred text sits in the middle of the
    // button and moves with it.
    GameObject* buttonLabel = Box("Label", button, {0, 0}, DemoLayout::BUTTON_SIZE);
    Label(buttonLabel, "Move", DemoLayout::LABEL_FONT_SIZE, DemoLayout::LABEL_COLOR);

    GameObject* status = Box("Status", canvas, DemoLayout::STATUS_POSITION, DemoLayout::STATUS_SIZE);
    // The same wording that Toggle writes, with the count at which moves_ starts.
    auto* statusText = Label(status, "Moves: 0", DemoLayout::STATUS_FONT_SIZE, Color::White());

    auto* controller = canvas->AddComponent<DemoController>();
    controller->image = image;
    controller->status = statusText;
}

} // namespace

// Only describes the game and leaves the run, and the exit code, to the driver. The scene is
// registered in setup under the very name that firstScene asks for; the two strings must stay
// equal.
int main(int argc, char** argv)
{
    rt::AutomationDriver::Game game;
    game.title = "Runtime demo";
    game.firstScene = "Demo";
    game.setup = [](const rt::AutomationDriver::Options&) { rt::SceneManager::RegisterScene("Demo", BuildDemoScene); };
    return rt::AutomationDriver::Main(argc, argv, game);
}
