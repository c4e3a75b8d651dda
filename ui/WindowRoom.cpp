/*
 * Each late update turns the covered strip's top edge from screen pixels into the parent's units
 * and makes it the holder's lower offset.
 */
#include "ui/WindowRoom.h"

#include "runtime/GameObject.h"

#include <algorithm>

void WindowRoom::LateUpdate() {
    rt::RectTransform* parent = transform->Parent();
    if (parent == nullptr || !coveredTop) {
        return;
    }
    const rt::Rect room = parent->GetRect();
    if (room.height <= 0) {
        return;
    }
    // The strip is measured on the screen; the holder's offsets are in its parent's units.
    const float roomBottom = parent->TransformPoint({room.x, room.y, 0}).y;
    const float roomTop = parent->TransformPoint({room.x, room.y + room.height, 0}).y;
    const float perUnit = (roomTop - roomBottom) / room.height;
    if (perUnit <= 0) {
        return;
    }
    // With the room's bottom at 0 and half a pixel per unit, a strip of 100 pixels gives 200
    // units. The clamp keeps the offset inside the parent.
    const float bottom = std::clamp((coveredTop() - roomBottom) / perUnit, 0.0f, room.height);
    if (transform->OffsetMin().y != bottom) {
        transform->SetOffsetMin({transform->OffsetMin().x, bottom});
    }
}
