#include "ui/PanelFit.h"

#include "runtime/GameObject.h"

#include <algorithm>

void PanelFit::LateUpdate() {
    rt::RectTransform* parent = transform->Parent();
    if (parent == nullptr) {
        return;
    }
    const rt::Rect room = parent->GetRect();
    const rt::Vector2 size = transform->SizeDelta();
    if (size.x <= 0 || size.y <= 0) {
        return;
    }
    const float scale = std::min({1.0f, (room.width - 2 * margin) / size.x, (room.height - 2 * margin) / size.y});
    if (transform->LocalScale().x != scale) {
        transform->SetLocalScale({scale, scale, 1.0f});
    }
}
