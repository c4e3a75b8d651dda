/*
 * Builds the tile template for a theme choice and fits each made copy to its screen. Prefab
 * creates the parts at a default size and links them in a PanelControl. Shape later follows those
 * same links to resize the tile and set its pictures, and NameOf turns an asset path into a bare
 * name.
 */
#include "ui/ThemePanel.h"

#include "runtime/Button.h"
#include "runtime/GameObject.h"
#include "runtime/Image.h"
#include "runtime/Sprite.h"
#include "ui/PanelControl.h"
#include "ui/ScreenLook.h"
#include "ui/WindowLook.h"
#include "ui/WindowParts.h"

using S = ScreenLook;

rt::Prefab ThemePanel::Prefab() {
    return rt::Prefab([](rt::GameObject* parent) {
        rt::GameObject* root = rt::GameObject::Create("ThemePanel", parent);
        root->Transform().SetSizeDelta(S::BACKGROUND_TILE);
        root->AddComponent<rt::Image>();
        auto* panel = root->AddComponent<PanelControl>();
        // The whole tile takes the touch; what is drawn on it does not.
        panel->button = root->AddComponent<rt::Button>();
        rt::GameObject* picture = WindowParts::Stretched("Picture", root);
        panel->buttonImage = picture->AddComponent<rt::Image>();
        panel->buttonImage->SetRaycastTarget(false);
        rt::GameObject* frame = WindowParts::Stretched("CheckFrame", root);
        frame->AddComponent<rt::Image>()->SetRaycastTarget(false);
        panel->checkMarkPanelObj = frame;
        rt::GameObject* mark = rt::GameObject::Create("CheckMark", root);
        mark->Transform().SetAnchors({1, 1}, {1, 1});
        mark->Transform().SetPivot({0.5f, 0.5f});
        mark->Transform().SetSizeDelta(S::CHECK_SIZE);
        // The pivot is the mark's centre and the anchor is the tile's top right corner. A mark 40
        // wide has its centre 10 inside the right edge, so it spans from 30 inside to 10 outside.
        mark->Transform().SetAnchoredPosition({-S::CHECK_SIZE.x / 4, -S::CHECK_SIZE.y / 4});
        auto* check = mark->AddComponent<rt::Image>();
        check->SetSprite(rt::Sprite::FromAsset(WindowLook::CHECK_PICTURE, S::CHECK_SIZE));
        check->SetRaycastTarget(false);
        panel->checkMarkObj = mark;
        panel->CheckMarkState(false);
        return root;
    });
}

void ThemePanel::Shape(PanelControl& panel, rt::Vector2 size, const char* tilePicture, const char* framePicture,
                       float labelHeight) {
    rt::GameObject* root = panel.gameObject;
    root->Transform().SetSizeDelta(size);
    root->GetComponent<rt::Image>()->SetSprite(rt::Sprite::FromAsset(tilePicture, size));
    if (rt::GameObject* frame = panel.checkMarkPanelObj.Get()) {
        frame->GetComponent<rt::Image>()->SetSprite(rt::Sprite::FromAsset(framePicture, size));
    }
    if (rt::Image* picture = panel.buttonImage.Get()) {
        // Offsets count from the corners of the stretched area; the label strip is added at the
        // bottom only.
        picture->transform->SetOffsetMin({S::TILE_INSET, S::TILE_INSET + labelHeight});
        picture->transform->SetOffsetMax({-S::TILE_INSET, -S::TILE_INSET});
        const rt::Vector2 shown{size.x - 2 * S::TILE_INSET, size.y - 2 * S::TILE_INSET - labelHeight};
        // With an inset of 10 and a label of 20, a 120 by 140 tile shows 100 by 100, a ratio of 1.
        // When no height is left the ratio falls back to 1, which avoids a division by zero.
        panel.buttonAspectRatio = shown.y > 0 ? shown.x / shown.y : 1.0f;
    }
}

std::string ThemePanel::NameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // Only the last dot counts, so "a/b.c.svg" gives "b.c".
    const std::size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}
