/*
 * Holds a label and two callbacks that are replaced for each message, and runs them in order on a
 * click. The interactable flag only picks the label's colour here; Click does not consult it, so a
 * greyed-out button still runs its callbacks.
 */
#include "ui/DialogButton.h"

#include "runtime/Text.h"

void DialogButton::SetUp(const std::string& titleName, bool isInteractable, std::function<void()> clickAction,
                         std::function<void()> secondAction) {
    interactable = isInteractable;
    action = std::move(clickAction);
    second_action = std::move(secondAction);
    if (title != nullptr) {
        title->SetText(titleName);
        title->SetColor(interactable ? rt::Color::White() : DISABLED_COLOR);
    }
}

void DialogButton::Click() {
    // Copies: the action may set this button up again for the next message.
    const auto first = action;
    const auto second = second_action;
    if (first) {
        first();
    }
    if (second) {
        second();
    }
}

void DialogButton::OnPointerClick(rt::PointerEventData& /*eventData*/) {
    Click();
}
