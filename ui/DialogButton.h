#pragma once

#include "runtime/Color.h"
#include "runtime/Component.h"
#include "runtime/IPointerClickHandler.h"

#include <functional>
#include <string>

namespace rt {
class Text;
} // namespace rt

// A button of the message dialog: a click runs its action, then its second action (which closes the dialog). A
// button without an action of its own is greyed out; a click on it still closes the dialog.
class DialogButton : public rt::Component, public rt::IPointerClickHandler {
public:
    static constexpr rt::Color DISABLED_COLOR{0.5f, 0.5f, 0.5f, 1.0f};

    rt::Text* title = nullptr;
    std::function<void()> action;
    std::function<void()> second_action;

    void SetUp(const std::string& titleName, bool isInteractable, std::function<void()> clickAction,
               std::function<void()> secondAction);
    bool Interactable() const { return interactable; }
    void Click();

    void OnPointerClick(rt::PointerEventData& eventData) override;

private:
    bool interactable = true;
};
