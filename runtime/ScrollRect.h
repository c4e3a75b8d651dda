#pragma once

#include "runtime/Component.h"
#include "runtime/Event.h"
#include "runtime/IBeginDragHandler.h"
#include "runtime/IDragHandler.h"
#include "runtime/IEndDragHandler.h"
#include "runtime/IScrollHandler.h"
#include "runtime/Ref.h"

namespace rt {

class GameObject;

// A vertical scroll list: dragging (or the mouse wheel) moves `content` inside `viewport` (which should carry a
// RectMask2D), clamped so the content's top never leaves the viewport's top and its bottom never rises above the
// viewport's bottom. The content is expected to be anchored at the viewport's top. After a drag it glides on and
// slows down by `decelerationRate` per second; a finger held still for `HOLD_SECONDS` before it lifts has no speed
// left, and the list stays where it was let go.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler, public IScrollHandler {
public:
    Ref<GameObject> content;
    Ref<GameObject> viewport;
    bool inertia = true;
    float decelerationRate = 0.135f;
    static constexpr double HOLD_SECONDS = 0.1;
    // Canvas units per wheel step.
    float scrollSensitivity = 30.0f;
    // 1 at the top, 0 at the bottom.
    Event<float> onValueChanged;

    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    float Velocity() const { return velocity_; }

    void LateUpdate() override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

private:
    float MaxOffset() const;
    float ScreenToLocal(float screenDelta) const;
    void SetOffset(float offset);

    bool dragging_ = false;
    float velocity_ = 0;
    double lastDragTime_ = 0;
};

} // namespace rt
