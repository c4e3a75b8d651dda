/*
 * Each frame, after the ordinary updates, rescales the panel to the room its parent offers and,
 * when a band is given, also moves it to the middle of that band. The band comes in screen pixels
 * and is turned into the parent's units first.
 */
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
    // A panel with no size would make the divisions below meaningless.
    if (size.x <= 0 || size.y <= 0) {
        return;
    }
    float top = 0.0f;
    float bottom = 0.0f;
    if (room.width > room.height && landscapeBand) {
        const auto [low, high] = landscapeBand();
        const float roomBottom = parent->TransformPoint({room.x, room.y, 0}).y;
        const float roomTop = parent->TransformPoint({room.x, room.y + room.height, 0}).y;
        const float perUnit = room.height > 0 ? (roomTop - roomBottom) / room.height : 0.0f;
        if (high > low && perUnit > 0) {
            // Bottom is limited first and top to what remains, so the two never exceed the room.
            // With a room 1000 tall at one pixel per unit, starting at 0, a band from 200 to 900
            // gives bottom 200 and top 100.
            bottom = std::clamp((low - roomBottom) / perUnit, 0.0f, room.height);
            top = std::clamp((roomTop - high) / perUnit, 0.0f, room.height - bottom);
        }
    }
    const float height = room.height - top - bottom;
    // The 1 in the list prevents enlarging. Those 700 units with a margin of 40 leave 620, so a
    // panel 1000 tall is scaled to 0.62 if the width allows it.
    const float scale = std::min({1.0f, (room.width - 2 * margin) / size.x, (height - 2 * margin) / size.y});
    if (transform->LocalScale().x != scale) {
        transform->SetLocalScale({scale, scale, 1.0f});
    }
    if (!landscapeBand) {
        return;
    }
    // Half the difference of the two strips is the band's middle measured from the room's: (200 -
    // 100) / 2 moves the panel up by 50.
    const rt::Vector2 centre{transform->AnchoredPosition().x, (bottom - top) / 2};
    if (transform->AnchoredPosition().y != centre.y) {
        transform->SetAnchoredPosition(centre);
    }
}
