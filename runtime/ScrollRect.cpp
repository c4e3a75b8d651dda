/*
 * Turns drag and wheel input into the content's anchored y, where 0 is the top and MaxOffset the
 * bottom. Dragging, the wheel, the normalized setter and the glide all move it through SetOffset,
 * which clamps and raises the event. Dragging also records a speed, which LateUpdate uses and
 * decays once the drag has ended.
 */
#include "runtime/ScrollRect.h"

#include "runtime/GameObject.h"
#include "runtime/Time.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {
constexpr float STOP_SPEED = 1.0f;
}

float ScrollRect::MaxOffset() const
{
    const GameObject* c = content.Get();
    const GameObject* v = viewport.Get() != nullptr ? viewport.Get() : gameObject;
    if (c == nullptr) {
        return 0;
    }
    // Content 900 high in a viewport of 300 can move 600; content that fits can't move.
    return std::max(0.0f, c->Transform().GetRect().height - v->Transform().GetRect().height);
}

float ScrollRect::ScreenToLocal(float screenDelta) const
{
    const GameObject* c = content.Get();
    // The parent's scale applies, as the anchored position is in its space: 30 pixels at scale 2
    // move 15 units.
    const float scale = c != nullptr && c->Parent() != nullptr ? c->Parent()->Transform().LossyScale().y : 1.0f;
    return scale != 0 ? screenDelta / scale : screenDelta;
}

void ScrollRect::SetOffset(float offset)
{
    GameObject* c = content.Get();
    if (c == nullptr) {
        return;
    }
    const float clamped = std::clamp(offset, 0.0f, MaxOffset());
    const Vector2 p = c->Transform().AnchoredPosition();
    if (clamped != p.y) {
        c->Transform().SetAnchoredPosition({p.x, clamped});
        onValueChanged.Invoke(VerticalNormalizedPosition());
    }
    // Hitting either end stops a glide.
    if (clamped != offset) {
        velocity_ = 0;
    }
}

float ScrollRect::VerticalNormalizedPosition() const
{
    const float max = MaxOffset();
    const GameObject* c = content.Get();
    if (c == nullptr || max <= 0) {
        return 1;
    }
    // An offset of 150 out of 600 gives 0.75.
    return 1 - c->Transform().AnchoredPosition().y / max;
}

void ScrollRect::SetVerticalNormalizedPosition(float value)
{
    SetOffset((1 - std::clamp(value, 0.0f, 1.0f)) * MaxOffset());
}

void ScrollRect::OnBeginDrag(PointerEventData& /*eventData*/)
{
    dragging_ = true;
    velocity_ = 0;
}

void ScrollRect::OnDrag(PointerEventData& eventData)
{
    if (content.Get() == nullptr) {
        return;
    }
    const float delta = ScreenToLocal(eventData.delta.y);
    SetOffset(content->Transform().AnchoredPosition().y + delta);
    const float dt = Time::UnscaledDeltaTime();
    // With a zero frame time there is no speed to measure, so the division is skipped.
    if (dt > 0) {
        velocity_ = delta / dt;
    }
    lastDragTime_ = Time::UnscaledTime();
}

void ScrollRect::OnEndDrag(PointerEventData& /*eventData*/)
{
    dragging_ = false;
    if (!inertia || Time::UnscaledTime() - lastDragTime_ > HOLD_SECONDS) {
        velocity_ = 0;
    }
}

void ScrollRect::OnScroll(PointerEventData& eventData)
{
    if (content.Get() != nullptr) {
        // Wheel up shows what is above: the content moves down.
        SetOffset(content->Transform().AnchoredPosition().y - eventData.scrollDelta.y * scrollSensitivity);
    }
}

void ScrollRect::LateUpdate()
{
    if (dragging_ || velocity_ == 0 || content.Get() == nullptr) {
        return;
    }
    const float dt = Time::UnscaledDeltaTime();
    // The power makes the decay independent of frame rate: at 0.135, a speed of 1000 is 135 after
    // one second.
    velocity_ *= std::pow(decelerationRate, dt);
    if (std::fabs(velocity_) < STOP_SPEED) {
        velocity_ = 0;
        return;
    }
    SetOffset(content->Transform().AnchoredPosition().y + velocity_ * dt);
}

} // namespace rt
