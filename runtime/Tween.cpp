/*
 * Moves an object along an eased line. MoveLocal reuses or adds the object's single Tween and
 * records the move, then Update advances it each call until it ends and raises onComplete.
 */
#include "runtime/Tween.h"

#include "runtime/GameObject.h"
#include "runtime/Time.h"

#include <algorithm>

namespace rt {

namespace {
float Eased(Tween::Ease ease, float t)
{
    switch (ease) {
    case Tween::Ease::Linear:
        return t;
    case Tween::Ease::EaseOutCubic:
        return 1 - (1 - t) * (1 - t) * (1 - t);
    case Tween::Ease::EaseInOutCubic:
        // Two mirrored cubic halves meeting at 0.5: t = 0.25 gives 0.0625 and t = 0.75 gives
        // 0.9375.
        return t < 0.5f ? 4 * t * t * t : 1 - (-2 * t + 2) * (-2 * t + 2) * (-2 * t + 2) / 2;
    }
    return t;
}
} // namespace

Tween* Tween::MoveLocal(GameObject* object, Vector3 to, float duration, Ease ease)
{
    Tween* tween = object->GetComponent<Tween>();
    if (tween == nullptr) {
        tween = object->AddComponent<Tween>();
    }
    // Drops the previous move's listeners, so callers add theirs to the returned tween.
    tween->onComplete.RemoveAllListeners();
    tween->from_ = object->Transform().LocalPosition();
    tween->to_ = to;
    tween->duration_ = duration;
    tween->elapsed_ = 0;
    tween->ease_ = ease;
    tween->running_ = true;
    if (duration <= 0) {
        tween->Update();
    }
    return tween;
}

void Tween::Cancel(GameObject* object)
{
    if (Tween* tween = object->GetComponent<Tween>()) {
        tween->running_ = false;
    }
}

bool Tween::IsMoving(const GameObject* object)
{
    const Tween* tween = object->GetComponent<Tween>();
    return tween != nullptr && tween->running_;
}

void Tween::Update()
{
    if (!running_) {
        return;
    }
    elapsed_ += Time::DeltaTime();
    const float t = duration_ <= 0 ? 1.0f : std::min(1.0f, elapsed_ / duration_);
    transform->SetLocalPosition(Vector3::Lerp(from_, to_, Eased(ease_, t)));
    if (t >= 1.0f) {
        // Cleared before the listeners run, so they see IsMoving as false and a move they start is
        // not switched off afterwards.
        running_ = false;
        onComplete.Invoke();
    }
}

} // namespace rt
