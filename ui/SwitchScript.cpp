/*
 * Drives a two-state switch by sliding its knob between mirrored positions and swapping the
 * background picture. Bind comes first, since it supplies the parts and measures the travel; Init
 * then shows a state at once, while SwitchTo only sets a target that Update approaches frame by
 * frame. One number from 0 (off) to 1 (on) holds the progress, and the knob's place is worked out
 * from it.
 */
#include "ui/SwitchScript.h"

#include "runtime/GameObject.h"
#include "runtime/Image.h"
#include "runtime/Time.h"

#include <cmath>

void SwitchScript::Bind(rt::Image* back, rt::GameObject* knob, std::shared_ptr<rt::Sprite> on,
                        std::shared_ptr<rt::Sprite> off) {
    buttonBackImage = back;
    switcherRT = knob;
    backOnSprite = std::move(on);
    backOffSprite = std::move(off);
    // The sign is dropped, so the knob may be laid out at either end. It must be at an end and not
    // mid-slide, because this distance becomes the full travel.
    switchOnPosition = knob != nullptr ? std::fabs(knob->Transform().AnchoredPosition().x) : 0.0f;
    currentNormalizeAnimationPosition = 0.0f;
    isAnimate = false;
    isSwitchOn = false;
}

void SwitchScript::Init(bool isOn) {
    isSwitchOn = isOn;
    isAnimate = false;
    currentNormalizeAnimationPosition = isOn ? 1.0f : 0.0f;
    ApplyBack(isOn);
    ApplyPosition();
}

void SwitchScript::SwitchTo(bool isOn) {
    if (isSwitchOn == isOn) {
        return;
    }
    // The state changes at once and the progress is kept, so a reversal at 0.6 runs back from 0.6.
    isSwitchOn = isOn;
    isAnimate = true;
}

void SwitchScript::Update() {
    if (!isAnimate) {
        return;
    }
    // Unscaled: the switches sit on windows that may cover a paused table.
    const float step = rt::Time::UnscaledDeltaTime() * SPEED;
    currentNormalizeAnimationPosition += isSwitchOn ? step : -step;
    if (currentNormalizeAnimationPosition >= 1.0f || currentNormalizeAnimationPosition <= 0.0f) {
        // Clamps the overshoot, such as 1.04, to the exact end. The background changes only now,
        // so the old one stays during the slide.
        currentNormalizeAnimationPosition = currentNormalizeAnimationPosition >= 1.0f ? 1.0f : 0.0f;
        ApplyBack(isSwitchOn);
        isAnimate = false;
    }
    ApplyPosition();
}

void SwitchScript::ApplyPosition() {
    if (rt::GameObject* knob = switcherRT.Get()) {
        const rt::Vector2 at = knob->Transform().AnchoredPosition();
        // Maps progress to x around the centre: with a distance of 40, 0 gives -40, 0.5 gives 0
        // and 1 gives 40. The height is left alone.
        knob->Transform().SetAnchoredPosition(
            {switchOnPosition * 2.0f * currentNormalizeAnimationPosition - switchOnPosition, at.y});
    }
}

void SwitchScript::ApplyBack(bool on) {
    if (rt::Image* back = buttonBackImage.Get()) {
        back->SetSprite(on ? backOnSprite : backOffSprite);
    }
}
