/*
 * Turns the button's sound type into a shared effect on the press itself, not on the release; None
 * stays silent.
 */
#include "services/SoundButton.h"

#include "services/Sound.h"

void SoundButton::OnPointerDown(rt::PointerEventData&) {
    switch (buttonSoundType) {
    case ButtonSoundType::Click:
        Sound::ButtonClick();
        break;
    case ButtonSoundType::Hint:
        Sound::HintCard();
        break;
    case ButtonSoundType::Undo:
        Sound::UndoCard();
        break;
    case ButtonSoundType::None:
        break;
    }
}
