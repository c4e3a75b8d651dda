#pragma once

#include "runtime/Component.h"
#include "runtime/Ref.h"
#include "ui/DialogWindowsBase.h"

#include <functional>
#include <string>

// Raises the message dialog from anywhere in the game: a message with no button, "OK", two buttons, "OK" and
// "Cancel", or "OK", "Cancel" and "Later". The dialog is made from the shared dialog template on first use.
class DialogWindowsBuilder : public rt::Component {
public:
    using Action = std::function<void()>;

    rt::Ref<DialogWindowsBase> dialogBase;

    static DialogWindowsBuilder* Instance();
    // The builder if the dialog has been made, without making it.
    static DialogWindowsBuilder* Existing() { return instance.Get(); }

    bool IsShown() const;
    // More than one button: the message waits for the player's choice.
    bool AsksChoice() const;
    void Hide();

    void ShowSimpleMessage(const std::string& message);
    void ShowSimpleOkMessage(const std::string& message);
    void ShowTwoButtonsWindow(const std::string& message, const std::string& btn1_name, Action btn1_action,
                              const std::string& btn2_name, Action btn2_action);
    void ShowOkCancelMessage(const std::string& message, Action on_ok_action, Action on_cancel_action);
    void ShowLaterMessage(const std::string& message, Action on_ok_action, Action on_cancel_action,
                          Action on_later_action);

    void Awake() override;
    void OnDestroy() override;

private:
    void Show(const std::string& message, std::vector<DialogButtonModel> buttons);

    static inline rt::Ref<DialogWindowsBuilder> instance;
};
