#pragma once

#include <functional>

// What the board asks of the in-game HUD: touch catchers, the action buttons, the auto-complete button, the
// mode label, the status bars and the solution layout.
class IBoardHud {
public:
    virtual ~IBoardHud() = default;

    virtual void SetSolutionLayout(bool isSet) = 0;
    // Action buttons interactable or not.
    virtual void VisibleButtonsAction(bool visible) = 0;
    virtual void VisibleButtonComplete(bool visible) = 0;
    virtual void UpdateGameModeLabel() = 0;
    virtual void SetStatusBars(bool moveAndTime, bool score) = 0;
    // The partial catcher that keeps the HUD buttons quiet while a card is dragged.
    virtual void SetTriggerLess(bool visible) = 0;
    // The full-screen catcher; a tap on it runs onTap (when given).
    virtual void SetTriggerFull(bool visible, std::function<void()> onTap) = 0;
    // Both catchers down.
    virtual void HideTriggers() = 0;
};
