/*
 * Each late update measures the parent's rectangle, picks the portrait or landscape shape for it
 * and scales the panel to fit. Enabling does the same, but sets the size and picture again even
 * when the shape has not changed.
 */
#include "ui/ScreenFrame.h"

#include "runtime/GameObject.h"
#include "runtime/Image.h"

#include <algorithm>

void ScreenFrame::OnEnable() { Apply(true); }

void ScreenFrame::LateUpdate() { Apply(false); }

void ScreenFrame::Apply(bool force) {
    rt::RectTransform* parent = transform->Parent();
    if (parent == nullptr) {
        return;
    }
    const rt::Rect room = parent->GetRect();
    if (room.width <= 0 || room.height <= 0) {
        return;
    }
    const bool nowPortrait = room.height >= room.width;
    const rt::Vector2 size = nowPortrait ? portraitSize : landscapeSize;
    if (force || !applied || nowPortrait != portrait) {
        portrait = nowPortrait;
        applied = true;
        transform->SetSizeDelta(size);
        if (auto* image = gameObject->GetComponent<rt::Image>()) {
            image->SetSprite(portrait ? portraitPicture : landscapePicture);
        }
        if (onShapeChanged) {
            onShapeChanged(portrait);
        }
    }
    // A 1120 by 1000 panel with margin 40 in a 1200 by 900 room gets min(1, 1120/1120, 820/1000) =
    // 0.82. The 1 keeps a large room from enlarging the panel.
    const float scale =
        std::min({1.0f, (room.width - 2 * margin) / size.x, (room.height - 2 * margin) / size.y});
    if (transform->LocalScale().x != scale) {
        transform->SetLocalScale({scale, scale, 1.0f});
    }
}
