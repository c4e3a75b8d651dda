#pragma once

#include "runtime/Component.h"
#include "runtime/Routine.h"

namespace rt {
class GameObject;
} // namespace rt

// The short win pop-up before the card dance: it forgets the finished match, plays its effect and closes itself
// after four seconds, which runs the callback it was shown with.
class WinWindowsScreen : public rt::Component {
public:
    static constexpr float SHOW_TIME = 4.0f;

    rt::GameObject* winEffect = nullptr;
    bool isAnimating = false;
    float timer = 0.0f;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    rt::Routine CloseLater();
};
