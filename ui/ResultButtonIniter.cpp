/*
 * Draws one button from its data and runs its callback on a click. The pointer handlers only tint
 * the image while it is pressed; a click goes through OnClick, which also restores white.
 */
#include "ui/ResultButtonIniter.h"

#include "runtime/Image.h"
#include "runtime/Text.h"

void ResultButtonIniter::Show() {
    if (!data) {
        return;
    }
    if (text != nullptr) {
        text->SetText(data->Name());
    }
    if (image != nullptr) {
        const int color = data->Color();
        // A skin number outside the list keeps the current sprite; with three skins, 3 and -1 are
        // both ignored.
        if (color >= 0 && color < static_cast<int>(skin.size())) {
            image->SetSprite(skin[static_cast<std::size_t>(color)]);
        }
        image->SetColor(rt::Color::White());
    }
}

void ResultButtonIniter::OnClick(bool /*showAds*/) {
    if (image != nullptr) {
        image->SetColor(rt::Color::White());
    }
    if (data && data->Callback()) {
        // A copy: the callback may close or rebuild the window that holds this button.
        const auto callback = data->Callback();
        callback();
    }
}

void ResultButtonIniter::OnPointerDown(rt::PointerEventData& /*eventData*/) {
    if (image != nullptr) {
        image->SetColor(PRESSED_TINT);
    }
}

void ResultButtonIniter::OnPointerUp(rt::PointerEventData& /*eventData*/) {
    if (image != nullptr) {
        image->SetColor(rt::Color::White());
    }
}

void ResultButtonIniter::OnPointerClick(rt::PointerEventData& /*eventData*/) {
    OnClick(false);
}
