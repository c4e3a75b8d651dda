/*
 * Shows one message at a time by filling a fixed set of buttons from the given models and
 * switching objects on and off. Each show starts with hide, so buttons the new message does not
 * use stay inactive.
 */
#include "ui/DialogWindowsBase.h"

#include "runtime/GameObject.h"
#include "runtime/Text.h"

void DialogWindowsBase::show(const std::string& message_text, const std::vector<DialogButtonModel>& buttons) {
    hide();
    // Example: a button of message 1 shows message 2, which raises shown to 2. The closing
    // callback that runs next still holds 1, so message 2 stays open.
    const unsigned current = ++shown;
    if (message != nullptr) {
        message->SetText(message_text);
    }
    const auto closeThis = [this, current] {
        if (shown == current) {
            hide();
        }
    };
    // Models beyond the available buttons are dropped.
    const std::size_t count = std::min(buttons.size(), dialogButtons.size());
    for (std::size_t i = 0; i < count; ++i) {
        DialogButton* button = dialogButtons[i].Get();
        if (button == nullptr) {
            continue;
        }
        const DialogButtonModel& model = buttons[i];
        const bool hasAction = static_cast<bool>(model.action);
        // Without an action, closeThis fills both slots; running it twice is harmless because
        // hiding a hidden dialog changes nothing.
        button->SetUp(model.title, hasAction, hasAction ? model.action : std::function<void()>(closeThis), closeThis);
        button->gameObject->SetActive(true);
    }
    if (container != nullptr) {
        container->SetActive(true);
    }
}

void DialogWindowsBase::hide() {
    if (container != nullptr) {
        container->SetActive(false);
    }
    for (auto& button : dialogButtons) {
        if (DialogButton* b = button.Get()) {
            b->gameObject->SetActive(false);
        }
    }
}

bool DialogWindowsBase::IsShown() const {
    return container != nullptr && container->ActiveSelf();
}
