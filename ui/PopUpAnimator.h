#pragma once

#include "runtime/Component.h"
#include "runtime/Ref.h"
#include "runtime/Vector2.h"
#include "ui/PopUpData.h"

#include <functional>
#include <vector>

// The stack of open windows and their slides: a window slides in from its side over 0.4 s, and the top one
// slides back out (or goes at once, when it was shown in the centre) when it is closed.
class PopUpAnimator : public rt::Component {
public:
    enum class Direction { None = 0, FromLeft = 1, FromRight = 2, FromDown = 3, FromUp = 4, Central = 5 };

    static constexpr float SPEED = 2.5f;
    static constexpr float START_OFFSET = 2000.0f;

    static rt::Vector2 StartOffset(Direction direction);

    void Show(rt::GameObject* origin, Direction direction, std::function<void()> func);
    bool IsPresentWindowInPopUp(const rt::GameObject* origin) const;
    void CloseLastWindow();
    void DestroyLastWindow();

    void Update() override;

    const std::vector<PopUpData>& Windows() const { return window; }
    int WindowsCount() const { return windowsCount; }
    bool IsAnimating() const { return isAnimating; }
    bool IsForvard() const { return isForvard; }
    float AnimationTime() const { return animationTime; }
    rt::GameObject* TopWindow() const { return window.empty() ? nullptr : window.back().Obj(); }

    // A screen-wide catcher under the windows, on only while one slides: the part of the screen a window has not
    // reached yet, or has already left, must not pass a touch to the table under it. May be none.
    rt::Ref<rt::GameObject> touchShield;

private:
    void UpdateTouchShield();

    std::vector<PopUpData> window;
    int windowsCount = 0;
    bool isAnimating = false;
    bool isForvard = false;
    float animationTime = 0.0f;
};
