#pragma once

#include <functional>

// What the game asks of the HUD: the status bars, the auto-complete button, the touch catchers and the layouts.
class IHUDController {
public:
    virtual ~IHUDController() = default;

    virtual void ResetStatusBars() = 0;
    virtual void SetMove(int move) = 0;
    virtual void SetTime(int time) = 0;
    virtual void SetScore(int score) = 0;
    virtual void VisibleButtonComplete(bool visible) = 0;
    // Shows the full-screen or the partial touch catcher; a tap on it runs `action` (may be empty).
    virtual void setTrigger(bool isFull, std::function<void()> action) = 0;
    // Takes the touch catchers down again.
    virtual void HideTrigger() = 0;
    virtual void VisibleLayout(bool visible) = 0;
    virtual void SetSolutionLayout(bool isSet) = 0;
};
