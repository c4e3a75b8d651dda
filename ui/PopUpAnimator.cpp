/*
 * Runs a stack of windows in which only the top one moves. Show pushes a window at its start
 * offset and begins the slide in; CloseLastWindow begins the slide out, and Update moves the
 * window each frame and removes it when the way out ends. A single set of time, running and
 * direction fields serves the whole stack, so two slides cannot overlap. DestroyLastWindow is
 * where each window leaves the stack and its callback runs.
 */
#include "ui/PopUpAnimator.h"

#include "runtime/GameObject.h"
#include "runtime/Time.h"

#include <algorithm>

// The offset is measured from the resting place at zero, so FromLeft gives {-2000, 0}. A zero
// offset also tells CloseLastWindow that there is no way to slide out.
rt::Vector2 PopUpAnimator::StartOffset(Direction direction) {
    switch (direction) {
    case Direction::FromLeft: return {-START_OFFSET, 0.0f};
    case Direction::FromRight: return {START_OFFSET, 0.0f};
    case Direction::FromDown: return {0.0f, -START_OFFSET};
    case Direction::FromUp: return {0.0f, START_OFFSET};
    case Direction::Central:
    case Direction::None: break;
    }
    return {0.0f, 0.0f};
}

void PopUpAnimator::Show(rt::GameObject* origin, Direction direction, std::function<void()> func) {
    // A slide still under way is ended by removing its window at once, which also runs that
    // window's callback.
    if (isAnimating) {
        DestroyLastWindow();
        isAnimating = false;
    }
    PopUpData data(origin, StartOffset(direction), std::move(func));
    data.SetInitPositionTransform();
    window.push_back(std::move(data));
    windowsCount = static_cast<int>(window.size());
    // A central window is already at its resting place and needs no slide.
    if (direction != Direction::Central) {
        animationTime = 0.0f;
        isAnimating = true;
        isForvard = true;
    }
    UpdateTouchShield();
}

// Compares names, not pointers, so two objects with the same name count as the same window.
bool PopUpAnimator::IsPresentWindowInPopUp(const rt::GameObject* origin) const {
    if (origin == nullptr) {
        return false;
    }
    return std::any_of(window.begin(), window.end(), [origin](const PopUpData& d) {
        const rt::GameObject* o = d.Obj();
        return o != nullptr && o->Name() == origin->Name();
    });
}

void PopUpAnimator::CloseLastWindow() {
    if (window.empty()) {
        return;
    }
    if (isAnimating) {
        DestroyLastWindow();
        isAnimating = false;
    }
    // Finishing the running slide may have taken the last window off the stack.
    if (window.empty()) {
        return;
    }
    const rt::Vector2 start = window.back().Position();
    if (start.x == 0.0f && start.y == 0.0f) {
        DestroyLastWindow();
        return;
    }
    animationTime = 0.0f;
    isAnimating = true;
    isForvard = false;
    UpdateTouchShield();
}

void PopUpAnimator::DestroyLastWindow() {
    if (window.empty()) {
        return;
    }
    // Taken off the stack before its callback runs: the callback often opens the next window (the result after
    // the win pop-up), which must stay on the stack.
    PopUpData data = std::move(window.back());
    window.pop_back();
    windowsCount = static_cast<int>(window.size());
    // The window is only hidden, not destroyed, so it can be shown again.
    if (rt::GameObject* o = data.Obj()) {
        o->SetActive(false);
    }
    // Done before the callback, so that a window opened there has the last say on the shield.
    UpdateTouchShield();
    if (data.Callback()) {
        data.Callback()();
    }
}

void PopUpAnimator::UpdateTouchShield() {
    if (rt::GameObject* shield = touchShield.Get()) {
        shield->SetActive(isAnimating && !window.empty());
    }
}

void PopUpAnimator::Update() {
    if (!isAnimating) {
        return;
    }
    animationTime += rt::Time::DeltaTime() * SPEED;
    // Ends on the frame that reaches 1, also when it lands on 1 exactly (it does at 10, 20 or 25 frames a second):
    // another frame would slide, and on the way out remove, the window below.
    if (animationTime >= 1.0f) {
        animationTime = 1.0f;
        isAnimating = false;
    }
    if (window.empty()) {
        isAnimating = false;
        UpdateTouchShield();
        return;
    }
    const PopUpData& top = window.back();
    const float t = std::clamp(animationTime, 0.0f, 1.0f);
    const rt::Vector2 start = top.Position();
    // With a start of -2000 and t at 0.25, x is -1500 on the way in and -500 on the way out.
    const rt::Vector2 position = isForvard ? rt::Vector2{start.x - start.x * t, start.y - start.y * t}
                                           : rt::Vector2{start.x * t, start.y * t};
    if (rt::RectTransform* r = top.RT()) {
        r->SetLocalPosition({position.x, position.y, 0.0f});
    }
    // The exact comparison works because the time was set to 1 above. The running flag is already
    // cleared, so a callback that calls Show starts a fresh slide, and `top` must not be used
    // after this call.
    if (!isForvard && animationTime == 1.0f) {
        DestroyLastWindow();
    }
    UpdateTouchShield();
}
