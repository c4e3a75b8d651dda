#pragma once

#include "runtime/Color.h"
#include "runtime/Component.h"
#include "runtime/IPointerClickHandler.h"

#include <functional>
#include <string>

namespace rt {
class Text;
} // namespace rt

// An entry of the HUD's pop-up menu; its label is the text among its children.
class PopUpButton : public rt::Component, public rt::IPointerClickHandler {
public:
    static constexpr rt::Color DISABLED_COLOR{0.5f, 0.5f, 0.5f, 1.0f};

    rt::Color colorSelected = rt::Color::White();
    std::function<void()> action;

    void SetUp(const std::string& title_name, bool interactable, std::function<void()> click_action);
    void SetActive(bool active);
    bool Interactable() const { return interactable; }
    rt::Text* Label() const;
    void Click();

    void OnPointerClick(rt::PointerEventData& eventData) override;

private:
    bool interactable = true;
};
