/*
 * Keeps one shared builder and turns each kind of message into a list of button models, which the
 * private Show hands to the dialog's base object. Instance makes the dialog on demand, while Awake
 * and OnDestroy keep the shared reference in step with the component's life. Without a base object
 * the queries answer false and the show and hide calls do nothing.
 */
#include "ui/DialogWindowsBuilder.h"

#include "runtime/GameObject.h"

#include <algorithm>
#include "ui/ResourcesContainer.h"

DialogWindowsBuilder* DialogWindowsBuilder::Instance() {
    if (!instance) {
        rt::GameObject* made = ResourcesContainer::Dialog().Instantiate(nullptr);
        if (made != nullptr) {
            instance = made->GetComponentInChildren<DialogWindowsBuilder>(true);
        }
    }
    return instance.Get();
}

void DialogWindowsBuilder::Awake() {
    // The first builder to register keeps the role; a later one leaves the reference alone.
    if (!instance) {
        instance = this;
    }
}

void DialogWindowsBuilder::OnDestroy() {
    // The check keeps a second builder's destruction from clearing the reference to the registered
    // one.
    if (instance.Get() == this) {
        instance = nullptr;
    }
}

bool DialogWindowsBuilder::IsShown() const {
    const DialogWindowsBase* base = dialogBase.Get();
    return base != nullptr && base->IsShown();
}

bool DialogWindowsBuilder::AsksChoice() const {
    const DialogWindowsBase* base = dialogBase.Get();
    if (base == nullptr) {
        return false;
    }
    // Counts the buttons active now, so a hidden dialog gives 0. A lone "OK" gives 1 and answers
    // false; "OK" with "Cancel" gives 2 and answers true.
    const auto live = std::count_if(base->dialogButtons.begin(), base->dialogButtons.end(),
                                    [](const rt::Ref<DialogButton>& button) {
                                        return button && button->gameObject->ActiveSelf();
                                    });
    return live > 1;
}

void DialogWindowsBuilder::Hide() {
    if (DialogWindowsBase* base = dialogBase.Get()) {
        base->hide();
    }
}

void DialogWindowsBuilder::Show(const std::string& message, std::vector<DialogButtonModel> buttons) {
    if (DialogWindowsBase* base = dialogBase.Get()) {
        base->show(message, buttons);
    }
}

void DialogWindowsBuilder::ShowSimpleMessage(const std::string& message) {
    // An empty list leaves every button inactive, so the message stays until Hide is called or
    // another message takes its place.
    Show(message, {});
}

void DialogWindowsBuilder::ShowSimpleOkMessage(const std::string& message) {
    // "OK" gets closing as its own action so that it is shown as a live button, not a greyed-out one.
    Show(message, {{"OK", [this] {
                        if (DialogWindowsBase* base = dialogBase.Get()) {
                            base->hide();
                        }
                    }}});
}

void DialogWindowsBuilder::ShowTwoButtonsWindow(const std::string& message, const std::string& btn1_name,
                                                Action btn1_action, const std::string& btn2_name, Action btn2_action) {
    // Either action may be empty: the base object then greys that button out and lets a click on
    // it just close the dialog.
    Show(message, {{btn1_name, std::move(btn1_action)}, {btn2_name, std::move(btn2_action)}});
}

void DialogWindowsBuilder::ShowOkCancelMessage(const std::string& message, Action on_ok_action,
                                               Action on_cancel_action) {
    Show(message, {{"OK", std::move(on_ok_action)}, {"Cancel", std::move(on_cancel_action)}});
}

void DialogWindowsBuilder::ShowLaterMessage(const std::string& message, Action on_ok_action, Action on_cancel_action,
                                            Action on_later_action) {
    // The order matters when the base object has fewer than three buttons, as models are dropped
    // from the end, "Later" first.
    Show(message,
         {{"OK", std::move(on_ok_action)}, {"Cancel", std::move(on_cancel_action)}, {"Later", std::move(on_later_action)}});
}
