#pragma once

#include "runtime/Component.h"
#include "runtime/Ref.h"
#include "ui/ButtonModel.h"
#include "ui/PopUpButton.h"

#include <vector>

namespace rt {
class GameObject;
class LayoutElement;
} // namespace rt

// The HUD's small pop-up menu: a column of entries filled from button models, with a minimum height that follows
// the device's orientation.
class PopUpWindow : public rt::Component {
public:
    float portraitYoffset = 0.0f;
    float lanscapeYoffset = 0.0f;
    rt::GameObject* hidePanelButton = nullptr;
    rt::GameObject* hidePanelButton2 = nullptr;
    rt::LayoutElement* height = nullptr;
    std::vector<rt::Ref<PopUpButton>> popUpButtons;

    void show(const ButtonModel& button);
    void show(const std::vector<ButtonModel>& buttons);
    void hide();
    bool isOpened() const;

    void Awake() override;
    void Update() override;

private:
    void ApplyOrientation(bool vertical);
};
