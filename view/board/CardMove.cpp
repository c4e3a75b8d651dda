/*
 * Drives a card's position through moveType. Move stores a glide and sets Clicked, Update then
 * steps the card towards the destination, and on arrival TriggerFinish runs the callback and
 * returns to None. Drag overrides the glide, and LateUpdate derives the shadow's visibility from
 * the same state.
 */
#include "view/board/CardMove.h"

#include "runtime/Input.h"
#include "runtime/Time.h"
#include "view/board/SmoothMovementManager.h"

#include <algorithm>
#include <cmath>

namespace {
// The shortest smoothing time taken, so a zero setting cannot divide by zero.
constexpr float MIN_SMOOTH_TIME = 0.0001f;
} // namespace

void CardMove::Move(int id, rt::GameObject* selectedCard, rt::GameObject* destinationCard, rt::Vector2 offset,
                    std::function<void()> onFinish) {
    auto glide = std::make_shared<MovingObj>();
    glide->id = id;
    glide->target = selectedCard;
    glide->destination = destinationCard;
    glide->offset = rt::Vector3(offset.x, offset.y, 0);
    glide->onFinish = std::move(onFinish);
    mov = std::move(glide);
    isUpdate = true;
    startPosition = transform->Position();
    moveType = MoveType::Clicked;
}

void CardMove::MoveDragCard(bool move) {
    // Either value ends a glide under way without running its callback.
    moveType = move ? MoveType::Drag : MoveType::None;
}

void CardMove::TriggerFinish(const std::shared_ptr<MovingObj>& mo) {
    if (mo && mo->onFinish) {
        mo->onFinish();
    }
    moveType = MoveType::None;
}

rt::Vector3 CardMove::SmoothDamp(rt::Vector3 current, rt::Vector3 target, rt::Vector3& velocity,
                                 float smoothTime, float deltaTime) {
    // Decay approximates exp(-x). With a smoothing time of 0.1 s and a frame of 0.02 s, omega is
    // 20, x is 0.4 and decay about 0.67. A card at rest 100 units away then ends the step about
    // 93.8 units away, so it starts gently and gains speed through velocity.
    const float omega = 2.0f / std::max(MIN_SMOOTH_TIME, smoothTime);
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const rt::Vector3 change = current - target;
    const rt::Vector3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    rt::Vector3 next = target + (change + temp) * decay;
    // Never overshoot: a critically damped approach ends on the target.
    const rt::Vector3 toTarget = target - current;
    const rt::Vector3 past = next - target;
    // A positive dot product means the step went past the target: from 0 towards 10, a step to 12
    // gives 10 * 2 = 20, so the card is set to 10 and its speed dropped.
    if (toTarget.x * past.x + toTarget.y * past.y + toTarget.z * past.z > 0) {
        next = target;
        velocity = rt::Vector3{};
    }
    return next;
}

void CardMove::Update() {
    if (moveType == MoveType::Drag) {
        const rt::Vector2 pointer = rt::Input::PointerPosition();
        transform->SetPosition(rt::Vector3(pointer.x, pointer.y, 0));
        return;
    }
    if (moveType != MoveType::Clicked || !mov) {
        return;
    }
    // This copy keeps the glide alive until the step ends, even if mov is replaced during the
    // callback.
    const std::shared_ptr<MovingObj> glide = mov;
    rt::GameObject* destination = glide->destination.Get();
    // With the destination gone the card stops where it is and the callback does not run.
    if (destination == nullptr) {
        moveType = MoveType::None;
        return;
    }
    // Worked out anew on each step, so the card also reaches a destination that is itself moving.
    const rt::Vector3 target = destination->Transform().TransformPoint(glide->offset);
    SmoothMovementManager* speeds = SmoothMovementManager::instance;
    const float smoothTime =
        speeds != nullptr ? speeds->smoothTimeMove : SmoothMovementManager::START_SMOOTH_TIME;
    const float arrival = speeds != nullptr ? speeds->distMove : SmoothMovementManager::DIST_MOVE;
    const rt::Vector3 next =
        SmoothDamp(transform->Position(), target, glide->velocity, smoothTime, rt::Time::DeltaTime());
    transform->SetPosition(next);
    if (rt::Vector3::Distance(next, target) < arrival) {
        // Placed exactly before the callback, which therefore finds the card at its final
        // position.
        transform->SetPosition(target);
        TriggerFinish(glide);
    }
}

void CardMove::LateUpdate() {
    if (rt::GameObject* lifted = shadow.Get()) {
        const bool moving = moveType != MoveType::None;
        if (lifted->ActiveSelf() != moving) {
            lifted->SetActive(moving);
        }
    }
}
