#pragma once

#include "runtime/GameObject.h"
#include "runtime/Ref.h"
#include "runtime/Vector2.h"

namespace rt {

// What a pointer handler learns about the pointer. Positions are screen pixels, origin lower-left.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;
    Vector2 scrollDelta;
    // The topmost touchable object under the pointer when the event was sent.
    Ref<GameObject> pointerCurrentRaycast;
    // The object that took the press (the nearest with a down or click handler).
    Ref<GameObject> pointerPress;
    // The object under the pointer when it went down, handler or not.
    Ref<GameObject> rawPointerPress;
    // The object that receives the drag events (the nearest with a drag handler).
    Ref<GameObject> pointerDrag;
    bool dragging = false;
    bool eligibleForClick = false;
    int clickCount = 0;
    bool used = false;

    void Use() { used = true; }
};

} // namespace rt
