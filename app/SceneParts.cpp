/*
 * Creates the basic objects from which scenes are put together: a scaled root canvas, a
 * background, placed boxes and text labels. Nothing is remembered between calls; each returns what
 * it made so that the caller can go on adjusting it.
 */
#include "app/SceneParts.h"

#include "runtime/Canvas.h"
#include "runtime/CanvasScaler.h"
#include "runtime/GameObject.h"
#include "runtime/Image.h"
#include "runtime/Screen.h"
#include "runtime/Sprite.h"
#include "runtime/Text.h"

rt::GameObject* SceneParts::Canvas(const std::string& name, rt::Vector2 referenceResolution, float match) {
    rt::GameObject* canvas = rt::GameObject::Create(name);
    auto* scaler = canvas->AddComponent<rt::CanvasScaler>();
    scaler->SetReferenceResolution(referenceResolution);
    scaler->SetMatchWidthOrHeight(match);
    canvas->AddComponent<rt::Canvas>();
    return canvas;
}

rt::GameObject* SceneParts::Background(rt::GameObject* canvas, const std::string& landscape,
                                       const std::string& portrait) {
    rt::GameObject* background = rt::GameObject::Create("Background", canvas);
    // Anchors at opposite corners with a zero size delta make the picture follow the canvas's full
    // size.
    background->Transform().SetAnchors({0, 0}, {1, 1});
    background->Transform().SetSizeDelta({0, 0});
    // The shape is read once, when the scene is built. A square screen, such as 1000 by 1000,
    // counts as upright and gets the portrait picture.
    const bool upright = rt::Screen::Height() >= rt::Screen::Width();
    auto* image = background->AddComponent<rt::Image>();
    image->SetSprite(rt::Sprite::FromAsset(upright ? portrait : landscape));
    image->SetRaycastTarget(false);
    return background;
}

rt::GameObject* SceneParts::Box(const std::string& name, rt::GameObject* parent, rt::Vector2 position,
                                rt::Vector2 size) {
    // Anchors and pivot are left at their defaults, which the position relies on.
    rt::GameObject* box = rt::GameObject::Create(name, parent);
    box->Transform().SetSizeDelta(size);
    box->Transform().SetAnchoredPosition(position);
    return box;
}

rt::Text* SceneParts::Label(rt::GameObject* object, const std::string& text, int size, rt::Color color,
                            bool bold) {
    // The text component goes on the given object itself, not on a new child.
    auto* label = object->AddComponent<rt::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetFont(bold ? rt::Font::Bold() : rt::Font::Default());
    label->SetAlignment(rt::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    return label;
}
