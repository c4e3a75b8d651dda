#pragma once

#include "runtime/Component.h"
#include "runtime/Ref.h"
#include "ui/DialogButton.h"
#include "ui/DialogButtonModel.h"

#include <string>
#include <vector>

namespace rt {
class GameObject;
class Text;
} // namespace rt

// The message dialog's object: a message and up to three buttons. Not on the pop-up stack.
class DialogWindowsBase : public rt::Component {
public:
    rt::GameObject* container = nullptr;
    rt::Text* message = nullptr;
    std::vector<rt::Ref<DialogButton>> dialogButtons;

    void show(const std::string& message_text, const std::vector<DialogButtonModel>& buttons);
    void hide();
    bool IsShown() const;

private:
    // Counts the messages shown, so that a button whose action showed the next message does not close it.
    unsigned shown = 0;
};
