/*
 * Fills a fixed set of button objects from a list of models and shows the menu. Showing goes
 * through hide first, so entries left from a longer earlier list do not stay visible. The
 * orientation only picks the minimum height, applied in Awake, before showing and on each Update.
 */
#include "ui/PopUpWindow.h"

#include "runtime/GameObject.h"
#include "runtime/LayoutElement.h"
#include "ui/DeviceShape.h"

void PopUpWindow::show(const ButtonModel& button) {
    show(std::vector<ButtonModel>{button});
}

void PopUpWindow::show(const std::vector<ButtonModel>& buttons) {
    hide();
    // Models beyond the available buttons are dropped, and a null entry uses up the model at its
    // index.
    const std::size_t count = std::min(buttons.size(), popUpButtons.size());
    for (std::size_t i = 0; i < count; ++i) {
        PopUpButton* entry = popUpButtons[i].Get();
        if (entry == nullptr) {
            continue;
        }
        const ButtonModel& model = buttons[i];
        const bool hasAction = static_cast<bool>(model.getAction());
        // A model without an action gets hide as its click; one with an action gets only that.
        entry->SetUp(model.getTitle(), hasAction, hasAction ? model.getAction() : [this] { hide(); });
        entry->SetActive(true);
    }
    ApplyOrientation(DeviceShape::IsVertical());
    gameObject->SetActive(true);
}

void PopUpWindow::hide() {
    gameObject->SetActive(false);
    for (auto& entry : popUpButtons) {
        if (PopUpButton* b = entry.Get()) {
            b->SetActive(false);
        }
    }
}

bool PopUpWindow::isOpened() const {
    if (popUpButtons.empty() || !popUpButtons.front()) {
        return false;
    }
    return popUpButtons.front()->gameObject->ActiveSelf();
}

void PopUpWindow::Awake() {
    ApplyOrientation(DeviceShape::IsVertical());
}

void PopUpWindow::Update() {
    // Follows turns of the device while the menu is open; a hidden menu catches up when it is next shown.
    ApplyOrientation(DeviceShape::IsVertical());
}

void PopUpWindow::ApplyOrientation(bool vertical) {
    const float wanted = vertical ? portraitYoffset : lanscapeYoffset;
    // Written only on a change, since this runs every frame.
    if (height != nullptr && height->minHeight != wanted) {
        height->minHeight = wanted;
    }
}
