/*
 * Stores a dialog's texts and button records in Init and puts them on the screen in Build, so Init
 * has to come first.
 */
#include "ui/DialogWindowScreen.h"

#include "runtime/Text.h"

void DialogWindowScreen::Init(std::string head, std::string info, std::vector<ResultButtonData> buttonRecords) {
    headData = std::move(head);
    infoData = std::move(info);
    buttonData = std::move(buttonRecords);
    // The previous dialog's buttons go now, because Build assigns a new list over the one that
    // tracks them.
    WindowButtons::Destroy(buttons);
}

void DialogWindowScreen::Build() {
    if (headText != nullptr) {
        headText->SetText(headData);
    }
    if (infoText != nullptr) {
        infoText->SetText(infoData);
    }
    buttons = WindowButtons::Make(buttonPref, buttonsRT, buttonData, BUTTON_PREFIX);
}
