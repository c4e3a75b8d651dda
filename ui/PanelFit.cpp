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
    const bool landscape = room.width > room.height;
    const float top = landscape ? landscapeTopShare * room.height : 0.0f;
    const float bottom = landscape ? landscapeBottomShare * room.height : 0.0f;
    const float height = room.height - top - bottom;
    const float scale = std::min({1.0f, (room.width - 2 * margin) / size.x, (height - 2 * margin) / size.y});
    if (transform->LocalScale().x != scale) {
        transform->SetLocalScale({scale, scale, 1.0f});
    }
    if (landscapeTopShare <= 0 && landscapeBottomShare <= 0) {
        return;
    }
    const rt::Vector2 centre{transform->AnchoredPosition().x, (bottom - top) / 2};
    if (transform->AnchoredPosition().y != centre.y) {
        transform->SetAnchoredPosition(centre);
    }
}
