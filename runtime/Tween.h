#pragma once

#include "runtime/Component.h"
#include "runtime/Event.h"
#include "runtime/Vector3.h"

namespace rt {

class GameObject;

// Moves an object to a local point over a duration, on scaled time. One move at a time per object: a new
// MoveLocal replaces the running one (its onComplete is not raised).
class Tween : public Component {
public:
    enum class Ease { Linear, EaseOutCubic, EaseInOutCubic };

    static Tween* MoveLocal(GameObject* object, Vector3 to, float duration, Ease ease = Ease::EaseOutCubic);
    // Stops the object's move where it is.
    static void Cancel(GameObject* object);
    static bool IsMoving(const GameObject* object);

    Event<> onComplete;

    void Update() override;

private:
    Vector3 from_;
    Vector3 to_;
    float duration_ = 0;
    float elapsed_ = 0;
    Ease ease_ = Ease::Linear;
    bool running_ = false;
};

} // namespace rt
