#pragma once

#include "runtime/Component.h"
#include "runtime/GameObject.h"
#include "runtime/Ref.h"
#include "runtime/Vector3.h"

#include <functional>
#include <memory>

// Pulls a card every frame towards a point in its destination's coordinates with a critically damped
// smoothing, and reports the arrival; while the card is dragged it follows the finger instead.
class CardMove : public rt::Component {
public:
    enum class MoveType : int { None = 0, Clicked = 1, Drag = 2 };

    // One glide.
    struct MovingObj {
        int id = 0;
        rt::Ref<rt::GameObject> target;
        rt::Ref<rt::GameObject> destination;
        rt::Vector3 velocity;
        rt::Vector3 offset;
        std::function<void()> onFinish;
    };

    static constexpr float FOLLOW_SPEED = 0.05f;

    rt::Ref<rt::GameObject> followContTransform;
    std::shared_ptr<MovingObj> mov;
    bool isUpdate = false;
    rt::Ref<rt::GameObject> followTransform;
    float followSpeed = FOLLOW_SPEED;
    rt::Vector3 followVelocity;
    rt::Vector3 startPosition;
    MoveType moveType = MoveType::None;
    // The card's shadow, shown only while the card is lifted: gliding or dragged.
    rt::Ref<rt::GameObject> shadow;

    // Replaces the glide under way (whose callback then never runs).
    void Move(int id, rt::GameObject* selectedCard, rt::GameObject* destinationCard, rt::Vector2 offset,
              std::function<void()> onFinish);
    void MoveDragCard(bool move);
    void TriggerFinish(const std::shared_ptr<MovingObj>& mo);

    void Update() override;
    void LateUpdate() override;

    // One step of a critically damped approach of `current` to `target` (smoothing time in seconds).
    static rt::Vector3 SmoothDamp(rt::Vector3 current, rt::Vector3 target, rt::Vector3& velocity,
                                  float smoothTime, float deltaTime);
};
