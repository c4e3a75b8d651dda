/*
 * Builds window objects in code: each function creates an object, sets its rectangle, adds the
 * components and returns the result, so that callers can nest further parts in it. Full-size
 * layers go through Stretched, and sized pictures, icons and button faces go through Picture.
 * CornerIcon and ButtonRow work out their place from the panel's size, so the panel must have its
 * size before they are called. A dialog button is instantiated from the prefab, then given its
 * data, then shown.
 */
#include "ui/WindowParts.h"

#include "runtime/Button.h"
#include "runtime/Canvas.h"
#include "runtime/CanvasScaler.h"
#include "runtime/GameObject.h"
#include "runtime/HorizontalLayoutGroup.h"
#include "runtime/Image.h"
#include "runtime/Sprite.h"
#include "runtime/Text.h"
#include "ui/ResultButtonIniter.h"
#include "ui/WindowLook.h"

rt::GameObject* WindowParts::Stretched(const std::string& name, rt::GameObject* parent) {
    rt::GameObject* o = rt::GameObject::Create(name, parent);
    // With the anchors on opposite corners the size delta is added to the parent's size, so zero
    // makes the object follow the parent through every resize. SizeDelta() of such an object is
    // therefore zero, not its visible size.
    o->Transform().SetAnchors({0, 0}, {1, 1});
    o->Transform().SetSizeDelta({0, 0});
    o->Transform().SetAnchoredPosition({0, 0});
    return o;
}

rt::GameObject* WindowParts::Window(const std::string& name, rt::GameObject* parent, bool backdrop) {
    rt::GameObject* window = Stretched(name, parent);
    // Created before the caller can add content, so the backdrop is the window's first child.
    if (backdrop) {
        rt::GameObject* dim = Stretched("Backdrop", window);
        dim->AddComponent<rt::Image>()->SetColor(WindowLook::BACKDROP);
    }
    // The window stays hidden while the caller fills it; it has to be activated to appear.
    window->SetActive(false);
    return window;
}

rt::Image* WindowParts::Picture(const std::string& name, rt::GameObject* parent, const std::string& asset,
                                rt::Vector2 size, rt::Vector2 offset) {
    rt::GameObject* o = rt::GameObject::Create(name, parent);
    o->Transform().SetSizeDelta(size);
    o->Transform().SetAnchoredPosition(offset);
    auto* image = o->AddComponent<rt::Image>();
    // An empty name loads nothing and leaves the image without a sprite, for a caller that sets
    // one itself.
    if (!asset.empty()) {
        image->SetSprite(rt::Sprite::FromAsset(asset, size));
    }
    return image;
}

rt::Text* WindowParts::Label(const std::string& name, rt::GameObject* parent, const std::string& text, int fontSize,
                             rt::Color color, rt::Vector2 size, rt::Vector2 offset, rt::TextAnchor alignment,
                             rt::Font font) {
    rt::GameObject* o = rt::GameObject::Create(name, parent);
    o->Transform().SetSizeDelta(size);
    o->Transform().SetAnchoredPosition(offset);
    auto* label = o->AddComponent<rt::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(alignment);
    label->SetFont(std::move(font));
    // Text must not catch clicks, or a label on a button would take them from the button behind
    // it.
    label->SetRaycastTarget(false);
    return label;
}

rt::GameObject* WindowParts::CornerIcon(const std::string& name, rt::GameObject* panel, const std::string& asset,
                                        bool left, std::function<void()> click) {
    // Offsets count from the panel's centre. On a 900 x 640 panel x is 450 - 34 - 48 = 368, or
    // -368 on the left, and y is 320 - 34 - 48 = 238. A stretched panel reports a size of zero and
    // would give a wrong corner.
    const rt::Vector2 size = panel->Transform().SizeDelta();
    const float x = (size.x / 2 - WindowLook::ICON_INSET - WindowLook::ICON_SIZE.x / 2) * (left ? -1.0f : 1.0f);
    const float y = size.y / 2 - WindowLook::ICON_INSET - WindowLook::ICON_SIZE.y / 2;
    rt::Image* icon = Picture(name, panel, asset, WindowLook::ICON_SIZE, {x, y});
    auto* button = icon->gameObject->AddComponent<rt::Button>();
    // The button keeps the callback, so whatever it captures must live as long as the icon can be
    // clicked.
    button->onClick.AddListener(std::move(click));
    return icon->gameObject;
}

rt::GameObject* WindowParts::ButtonRow(const std::string& name, rt::GameObject* panel, float fromBottom) {
    const rt::Vector2 size = panel->Transform().SizeDelta();
    rt::GameObject* row = rt::GameObject::Create(name, panel);
    row->Transform().SetSizeDelta({size.x - 2 * WindowLook::PANEL_MARGIN, WindowLook::BUTTON_ROW_HEIGHT});
    // The row's centre is placed, hence the half height. On a panel 640 high with `fromBottom` 40
    // this is -320 + 40 + 60 = -220, which puts the row's lower edge 40 above the panel's.
    row->Transform().SetAnchoredPosition({0, -size.y / 2 + fromBottom + WindowLook::BUTTON_ROW_HEIGHT / 2});
    auto* layout = row->AddComponent<rt::HorizontalLayoutGroup>();
    layout->spacing = WindowLook::BUTTON_SPACING;
    layout->childAlignment = rt::TextAnchor::MiddleCenter;
    return row;
}

rt::GameObject* WindowParts::ResultButton(const std::string& name, rt::GameObject* row, ResultButtonData data) {
    rt::GameObject* button = ResultButtonPrefab().Instantiate(row);
    button->SetName(name);
    // Needs no null check, because the template adds this component to every button it makes.
    auto* initer = button->GetComponent<ResultButtonIniter>();
    initer->data = std::move(data);
    // Must follow the assignment of the data it is to display.
    initer->Show();
    return button;
}

rt::GameObject* WindowParts::KeptCanvas(const std::string& name, int sortingOrder) {
    rt::GameObject* canvas = rt::GameObject::Create(name);
    // The canvas is created without a parent, as only root objects are kept across scene loads.
    // Each call makes another canvas, so the caller should hold on to the one it gets.
    rt::GameObject::DontDestroyOnLoad(canvas);
    canvas->AddComponent<rt::Canvas>()->SetSortingOrder(sortingOrder);
    auto* scaler = canvas->AddComponent<rt::CanvasScaler>();
    scaler->SetReferenceResolution(WindowLook::REFERENCE_RESOLUTION);
    scaler->SetMatchWidthOrHeight(WindowLook::MATCH_WIDTH_OR_HEIGHT);
    return canvas;
}

// Starts with no text; the button's initer holds the label and fills it. The box is 280 x 90 and
// raised by 6, so its top lies 51 above the centre, within the button's 55.
rt::Text* WindowParts::ButtonLabel(rt::GameObject* button) {
    // The face sits a little above the button's drop shadow.
    return Label("Label", button, "", WindowLook::LABEL_SIZE, WindowLook::LABEL_COLOR,
                 {WindowLook::BUTTON_SIZE.x - 20, WindowLook::BUTTON_SIZE.y - 20}, {0, 6}, rt::TextAnchor::MiddleCenter,
                 rt::Font::Bold());
}

rt::Prefab WindowParts::ResultButtonPrefab() {
    // Runs at each Instantiate, not when the prefab is made. It captures nothing, so the prefab
    // can be copied and kept freely.
    return rt::Prefab([](rt::GameObject* parent) {
        rt::Image* face = Picture("Button", parent, "", WindowLook::BUTTON_SIZE);
        auto* initer = face->gameObject->AddComponent<ResultButtonIniter>();
        initer->image = face;
        // Shared by every button, so the renderer keeps one picture per skin and size.
        static const std::vector<std::shared_ptr<rt::Sprite>> skins = {
            rt::Sprite::FromAsset(WindowLook::BUTTON_SKIN_0, WindowLook::BUTTON_SIZE),
            rt::Sprite::FromAsset(WindowLook::BUTTON_SKIN_1, WindowLook::BUTTON_SIZE),
            rt::Sprite::FromAsset(WindowLook::BUTTON_SKIN_2, WindowLook::BUTTON_SIZE)};
        // The sprites are loaded when the first button is made and stay for the rest of the run.
        initer->skin = skins;
        face->SetSprite(initer->skin[0]);
        initer->text = ButtonLabel(face->gameObject);
        return face->gameObject;
    });
}
