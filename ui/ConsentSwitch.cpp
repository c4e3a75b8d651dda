/*
 * Keeps the flag and the picture in step by sending taps through the same setter that other code
 * uses to preset the switch.
 */
#include "ui/ConsentSwitch.h"

#include "runtime/GameObject.h"
#include "runtime/Image.h"
#include "runtime/RectTransform.h"
#include "runtime/Sprite.h"

void ConsentSwitch::SetOn(bool value) {
    on = value;
    if (auto* image = gameObject->GetComponent<rt::Image>())
        image->SetSprite(rt::Sprite::FromAsset(on ? ON_PICTURE : OFF_PICTURE, transform->SizeDelta()));
}

void ConsentSwitch::OnPointerClick(rt::PointerEventData& /*eventData*/) {
    SetOn(!on);
}
