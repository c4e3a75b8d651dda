/*
 * Keeps the action given to SetUp and runs it when a pointer click arrives through Click. Without
 * an action a click does nothing.
 */
#include "ui/PopUpButton.h"

#include "runtime/GameObject.h"
#include "runtime/Text.h"

rt::Text* PopUpButton::Label() const {
    return gameObject->GetComponentInChildren<rt::Text>(true);
}

void PopUpButton::SetUp(const std::string& title_name, bool isInteractable, std::function<void()> click_action) {
    interactable = isInteractable;
    action = std::move(click_action);
    if (rt::Text* label = Label()) {
        label->SetText(title_name);
        label->SetColor(interactable ? colorSelected : DISABLED_COLOR);
    }
}

void PopUpButton::SetActive(bool active) {
    gameObject->SetActive(active);
}

void PopUpButton::Click() {
    if (action) {
        // Runs a copy, because the action may call SetUp on this same button and replace `action`
        // while it is still running.
        const auto run = action;
        run();
    }
}

void PopUpButton::OnPointerClick(rt::PointerEventData& /*eventData*/) {
    Click();
}
