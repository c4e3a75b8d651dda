#pragma once

#include "runtime/Component.h"
#include "runtime/IPointerDownHandler.h"

// Plays a button's sound when it is pressed.
class SoundButton : public rt::Component, public rt::IPointerDownHandler {
public:
    enum class ButtonSoundType : int { None = 0, Click = 1, Hint = 2, Undo = 3 };

    ButtonSoundType buttonSoundType = ButtonSoundType::None;

    void OnPointerDown(rt::PointerEventData& eventData) override;
};
